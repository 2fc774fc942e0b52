# Plays level 1 of the word puzzle with no home folder at all (HOME and the XDG variables unset),
# from an empty working folder: play goes on, the log says progress is kept nowhere, and no file
# appears in the working folder or the root.
# CNYPLAY, SCRIPT: the game and its input script; WORK: a working folder made afresh.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(root_had_save FALSE)
if(EXISTS "/save.dat")
  set(root_had_save TRUE)
endif()
include("${CMAKE_CURRENT_LIST_DIR}/run_cnyplay.cmake")
run_cnyplay(output WORKING_DIRECTORY "${WORK}"
            COMMAND ${CMAKE_COMMAND} -E env --unset=HOME --unset=XDG_DATA_HOME
                    --unset=XDG_CONFIG_HOME "${CNYPLAY}" --headless --scene CS_WordPuzzle
                    --frames 300 --input "${SCRIPT}")
file(GLOB left_behind "${WORK}/*" "${WORK}/.*")
if(left_behind)
  message(FATAL_ERROR "The run wrote into its working folder: ${left_behind}")
endif()
if(NOT root_had_save AND EXISTS "/save.dat")
  message(FATAL_ERROR "The run wrote its progress to /save.dat")
endif()
foreach(told "keeps no log file" "preferences are kept for this run only")
  string(FIND "${output}" "${told}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "The run did not say \"${told}\": ${output}")
  endif()
endforeach()
