# Game code reaches windows, sound, the network and XML only through the engine's interfaces.
# Linking alone cannot hold that line: Debian puts the SDL2, OpenAL, curl and XML headers in
# /usr/include, where any target finds them. So each guarded library gets, first on its include
# path, folders in which every one of those headers is a one-line #error saying where it belongs.
#
# Two folders: "media" (SDL2 and its libraries, OpenAL, libsndfile, curl) and "xml" (the XML
# libraries). The engine core gets the first only, since its XML reader wraps the XML library;
# game libraries get both; backends and the composition root get none.

set(CNY_HEADER_GUARDS_DIR "${CMAKE_BINARY_DIR}/backend_only_headers")

# Writes `header` (a name as written between <>) into the guard folder `kind`, refusing it with
# `reason`.
function(cny_write_header_guard kind header reason)
  file(CONFIGURE OUTPUT "${CNY_HEADER_GUARDS_DIR}/${kind}/${header}"
       CONTENT "#error \"<${header}> ${reason}\"\n" @ONLY)
endfunction()

function(cny_write_header_guards)
  set(media_reason "is for src/platform/backend/ and src/app/run_modes.cpp only; game code uses \
the engine's interfaces in src/platform/")
  set(xml_reason "is for the engine's XML reader only; game code reads XML through \
platform/xml.h")

  # The headers every program names, whether or not this machine has them installed.
  set(media_headers SDL.h SDL2/SDL.h SDL_ttf.h SDL2/SDL_ttf.h SDL_image.h SDL2/SDL_image.h
                    AL/al.h AL/alc.h AL/alext.h sndfile.h curl/curl.h curl/easy.h curl/multi.h)
  set(xml_headers expat.h expat_external.h pugixml.hpp pugiconfig.hpp)
  # And every header of those libraries that is installed, so none slips through by its own name.
  set(roots /usr/include /usr/local/include ${CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES})
  list(REMOVE_DUPLICATES roots)
  foreach(root ${roots})
    file(GLOB installed RELATIVE "${root}" "${root}/SDL2/*.h" "${root}/AL/*.h" "${root}/curl/*.h")
    list(APPEND media_headers ${installed})
    # SDL's own build files name its headers without the folder.
    file(GLOB sdl_headers RELATIVE "${root}/SDL2" "${root}/SDL2/*.h")
    list(APPEND media_headers ${sdl_headers})
  endforeach()
  list(REMOVE_DUPLICATES media_headers)

  foreach(header ${media_headers})
    cny_write_header_guard(media "${header}" "${media_reason}")
  endforeach()
  foreach(header ${xml_headers})
    cny_write_header_guard(xml "${header}" "${xml_reason}")
  endforeach()
endfunction()
cny_write_header_guards()

# cny_guard_headers(TARGET KINDS...): puts the guard folders of KINDS (media, xml) before every
# other folder on TARGET's include path.
function(cny_guard_headers target)
  foreach(kind ${ARGN})
    target_include_directories(${target} BEFORE PRIVATE "${CNY_HEADER_GUARDS_DIR}/${kind}")
  endforeach()
endfunction()
