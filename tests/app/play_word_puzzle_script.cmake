# Plays level 1 of the word puzzle through cnyplay's input script and checks the progress file the
# run left: the level completed and the next one open.
file(REMOVE_RECURSE "${DATA_DIR}")
execute_process(
  COMMAND "${CNYPLAY}" --headless --scene CS_WordPuzzle --data-dir "${DATA_DIR}" --frames 300
          --input "${SCRIPT}"
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cnyplay failed with ${result}")
endif()
if(NOT EXISTS "${DATA_DIR}/save.dat")
  message(FATAL_ERROR "The run wrote no progress file")
endif()
# Searched as hex text: an empty tile's letter is the character with code 0, where plain reads stop.
file(READ "${DATA_DIR}/save.dat" progress HEX)
foreach(expected [=["completedLevels":["華語新年歌;0"]]=] [=["activeLevelIndex":1,]=])
  string(HEX "${expected}" expectedHex)
  string(FIND "${progress}" "${expectedHex}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "The progress file lacks ${expected}")
  endif()
endforeach()
