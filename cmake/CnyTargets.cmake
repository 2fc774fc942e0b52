# cny_library(NAME SOURCES ... LINKS ...): one library per src/ folder, headers beside sources,
# included as "folder/header.h".
function(cny_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}/src")
  target_link_libraries(${name} PUBLIC ${ARG_LINKS})
endfunction()

# cny_test(NAME SOURCES ... LINKS ...): one GoogleTest executable, registered with CTest.
function(cny_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${name} PRIVATE "${CMAKE_SOURCE_DIR}/tests")
  target_compile_definitions(${name} PRIVATE
    CNY_TEST_FIXTURES_DIR="${CMAKE_SOURCE_DIR}/tests/fixtures"
    CNY_TEST_ASSETS_DIR="${CMAKE_SOURCE_DIR}/assets")
  # Parameterised cases are named by index: their values print as raw bytes.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                       PROPERTIES LABELS "${ARG_LABELS}")
endfunction()
