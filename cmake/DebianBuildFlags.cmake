# Debian's hardening flags, as dpkg-buildflags gives them with every hardening feature on, for the
# optimised native builds (the ones `make package` packs): a stack protector, fortified C library
# calls, format checks, read-only relocations bound at start. The build type keeps choosing the
# optimisation and debug information, and source paths stay as they are. Sanitizer, fuzz, debug
# and browser builds keep their own flags (fortifying needs optimisation; sanitizers replace it).
option(CNY_DEBIAN_BUILD_FLAGS "Build with dpkg-buildflags' hardening flags" ON)
find_program(CNY_DPKG_BUILDFLAGS dpkg-buildflags)

function(cny_debian_flags kind result)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
            ${CNY_DPKG_BUILDFLAGS} --get ${kind}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  list(FILTER flags EXCLUDE REGEX "^-O|^-g$|^-ffile-prefix-map=")
  set(${result} ${flags} PARENT_SCOPE)
endfunction()

if(CNY_DEBIAN_BUILD_FLAGS AND CNY_DPKG_BUILDFLAGS AND NOT EMSCRIPTEN AND NOT CNY_SANITIZE
   AND NOT CNY_FUZZ AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
  cny_debian_flags(CPPFLAGS cny_preprocessor_flags)
  cny_debian_flags(CXXFLAGS cny_compiler_flags)
  cny_debian_flags(LDFLAGS cny_linker_flags)
  add_compile_options(${cny_preprocessor_flags} ${cny_compiler_flags})
  add_link_options(${cny_linker_flags})
  set(CNY_HARDENED ON)
else()
  set(CNY_HARDENED OFF)
endif()
