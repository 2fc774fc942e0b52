include(${CMAKE_CURRENT_LIST_DIR}/BackendHeaderGuards.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/LayerGuards.cmake)

# cny_library(NAME SOURCES ... LINKS ... PRIVATE_LINKS ... [BACKEND | CORE] [LAYER folder]): one
# library per src/ folder, headers beside sources, included as "folder/header.h". LINKS are what
# its headers include, PRIVATE_LINKS what only its sources do. A game library cannot include a
# backend's headers (SDL, OpenAL, curl, XML); BACKEND marks a backend or the composition root,
# which may, CORE the engine core, which may include the XML library only. Nor can a library
# include the game's folders beside or above its own (cmake/LayerGuards.cmake); its layer is the
# folder it is defined in unless LAYER names one.
function(cny_library name)
  cmake_parse_arguments(ARG "BACKEND;CORE" "LAYER" "SOURCES;LINKS;PRIVATE_LINKS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}/src")
  target_link_libraries(${name} PUBLIC ${ARG_LINKS} PRIVATE ${ARG_PRIVATE_LINKS})
  if(ARG_CORE)
    cny_guard_headers(${name} media)
  elseif(NOT ARG_BACKEND)
    cny_guard_headers(${name} media xml)
  endif()
  if(DEFINED ARG_LAYER)
    set(layer "${ARG_LAYER}")
  else()
    cny_layer_of("${CMAKE_CURRENT_SOURCE_DIR}" layer)
  endif()
  if(NOT layer STREQUAL "")
    cny_guard_layer(${name} ${layer})
  endif()
endfunction()

# cny_test(NAME SOURCES ... LINKS ...): one GoogleTest executable, registered with CTest.
function(cny_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${name} PRIVATE "${CMAKE_SOURCE_DIR}/tests")
  target_link_options(${name} PRIVATE ${CNY_TEST_LINK_OPTIONS})
  target_compile_definitions(${name} PRIVATE
    CNY_TEST_FIXTURES_DIR="${CMAKE_SOURCE_DIR}/tests/fixtures"
    CNY_TEST_ASSETS_DIR="${CMAKE_SOURCE_DIR}/assets")
  # Parameterised cases are named by index: their values print as raw bytes.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                       PROPERTIES LABELS "${ARG_LABELS}")
endfunction()

# cny_window_test(NAME [SCREEN WxH] COMMAND ... ENVIRONMENT ...): a test that needs a display, run
# inside its own virtual X server (of 1280x1024 unless SCREEN says). -noreset keeps the server up between the clients one test opens in turn:
# a resetting server refuses the next connection for a moment. xvfb-run picks a free display
# number racily, so window tests take turns. Skipped where xvfb-run is missing.
find_program(CNY_XVFB_RUN xvfb-run)
# SDL loads the X11 client libraries itself and unloads them when it quits; what they keep for
# the process is then reported as leaks of unknown modules that no suppression can name. Leak
# checking stays on for every test without a window.
if("address" IN_LIST CNY_SANITIZE)
  set(CNY_WINDOW_TEST_ASAN_OPTIONS "ASAN_OPTIONS=detect_leaks=0")
else()
  set(CNY_WINDOW_TEST_ASAN_OPTIONS "")
endif()
function(cny_window_test name)
  cmake_parse_arguments(ARG "" "SCREEN" "COMMAND;ENVIRONMENT" ${ARGN})
  if(NOT CNY_XVFB_RUN)
    return()
  endif()
  if(NOT ARG_SCREEN)
    set(ARG_SCREEN 1280x1024)
  endif()
  add_test(NAME ${name}
           COMMAND ${CNY_XVFB_RUN} -a -s "-screen 0 ${ARG_SCREEN}x24 -noreset" ${ARG_COMMAND})
  set(environment ${ARG_ENVIRONMENT} ${CNY_WINDOW_TEST_ASAN_OPTIONS})
  set_tests_properties(${name} PROPERTIES RESOURCE_LOCK virtual_display)
  if(environment)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}")
  endif()
endfunction()
