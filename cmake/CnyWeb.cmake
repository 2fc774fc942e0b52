# The browser build: WebAssembly through emscripten, against the libraries scripts/build-web-deps
# built (the web preset points CMAKE_PREFIX_PATH at them). Included only by emscripten builds.

# The game throws and catches (emscripten leaves catching off unless asked). That library's
# coroutine types are the experimental ones, which the compiler flags as deprecated on every use,
# and it flags std::filesystem::u8path, deprecated by C++20, which the game uses on purpose (its
# paths are UTF-8 on every platform).
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine
                    -Wno-deprecated-declarations)
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1)

# Test programs run under node, on the machine's real files (fixtures, assets), and end with
# their result as the exit code.
set(CNY_TEST_LINK_OPTIONS -sNODERAWFS=1 -sEXIT_RUNTIME=1)

if(NOT CMAKE_PREFIX_PATH)
  message(FATAL_ERROR "The browser build needs the WebAssembly libraries: run `make web`, or set "
                      "CNY_WEB_PREFIX to the prefix scripts/build-web-deps built.")
endif()
