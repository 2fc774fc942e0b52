# Installs the build into a fresh prefix, moves the prefix elsewhere, and runs the moved cnyplay
# from an unrelated folder without CNY_ASSETS_DIR: it must find the data installed beside it (not
# the source tree's) and run cleanly. Also checks every installed file a desktop needs is there.
# BUILD_DIR: the build tree; WORK: a scratch folder.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/elsewhere")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${WORK}/installed"
                RESULT_VARIABLE code OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "install failed (${code}): ${err}")
endif()
file(RENAME "${WORK}/installed" "${WORK}/moved")
set(prefix "${WORK}/moved")

foreach(expected
    games/cnyplay games/boardgen
    share/cnyplay/puzzle/catalogue.json share/cnyplay/quiz/cny_songs.xml
    share/cnyplay/sounds/click.wav share/cnyplay/Resources/Images/icons/cnyplay_128.png
    share/applications/com.brisvale.cnyplay.desktop share/metainfo/com.brisvale.cnyplay.metainfo.xml
    share/icons/hicolor/16x16/apps/com.brisvale.cnyplay.png
    share/icons/hicolor/24x24/apps/com.brisvale.cnyplay.png
    share/icons/hicolor/32x32/apps/com.brisvale.cnyplay.png
    share/icons/hicolor/48x48/apps/com.brisvale.cnyplay.png
    share/icons/hicolor/64x64/apps/com.brisvale.cnyplay.png
    share/icons/hicolor/128x128/apps/com.brisvale.cnyplay.png
    share/icons/hicolor/256x256/apps/com.brisvale.cnyplay.png
    share/icons/hicolor/512x512/apps/com.brisvale.cnyplay.png
    share/icons/hicolor/scalable/apps/com.brisvale.cnyplay.svg
    share/man/man6/cnyplay.6.gz share/man/man1/boardgen.1.gz
    share/doc/cnyplay/copyright share/doc/cnyplay/changelog.gz)
  if(NOT EXISTS "${prefix}/${expected}")
    message(FATAL_ERROR "the install lacks ${expected}")
  endif()
endforeach()
file(GLOB_RECURSE generator_sources "${prefix}/share/cnyplay/*.cpp")
if(generator_sources)
  message(FATAL_ERROR "the install carries generator sources: ${generator_sources}")
endif()

execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=CNY_ASSETS_DIR
          "${prefix}/games/cnyplay" --headless --frames 5 --data-dir "${WORK}/data"
  WORKING_DIRECTORY "${WORK}/elsewhere"
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the installed cnyplay exited with ${code}\n${out}${err}")
endif()
if(NOT err MATCHES "Game data: ${prefix}/share/cnyplay")
  message(FATAL_ERROR "the installed cnyplay did not use its installed data:\n${err}")
endif()
if(err MATCHES "\\[(warning|error)\\]")
  message(FATAL_ERROR "the installed cnyplay complained:\n${err}")
endif()

# The moved boardgen works on the installed boards too, and its usage names them.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=CNY_ASSETS_DIR "${prefix}/games/boardgen" --help
  WORKING_DIRECTORY "${WORK}/elsewhere"
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0 OR NOT out MATCHES "${prefix}/share/cnyplay/Resources/Boards/")
  message(FATAL_ERROR "the installed boardgen does not name the installed boards (${code}):\n${out}${err}")
endif()
