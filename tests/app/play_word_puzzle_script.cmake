# Plays the word puzzle through cnyplay's input script and checks the progress file the run left.
# SCRIPT, DATA_DIR: the input script and a data folder made afresh for the run.
# PROGRESS (optional): a progress file the run starts from.
# EXPECTED: texts the progress file must hold afterwards, separated by "|" (the texts hold ";").
# OUTPUT_HAS (optional): a text the run's log must hold.
# FRAMES (optional, 300 by default): how long the run lasts.
# SCENE (optional, CS_WordPuzzle by default): the scene the run starts in.
file(REMOVE_RECURSE "${DATA_DIR}")
file(MAKE_DIRECTORY "${DATA_DIR}")
if(PROGRESS)
  file(COPY_FILE "${PROGRESS}" "${DATA_DIR}/save.dat")
endif()
if(NOT FRAMES)
  set(FRAMES 300)
endif()
if(NOT SCENE)
  set(SCENE CS_WordPuzzle)
endif()
include("${CMAKE_CURRENT_LIST_DIR}/run_cnyplay.cmake")
run_cnyplay(output COMMAND "${CNYPLAY}" --headless --scene ${SCENE} --data-dir "${DATA_DIR}"
                           --frames ${FRAMES} --input "${SCRIPT}")
if(OUTPUT_HAS)
  string(FIND "${output}" "${OUTPUT_HAS}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "The run did not say \"${OUTPUT_HAS}\": ${output}")
  endif()
endif()
if(NOT EXISTS "${DATA_DIR}/save.dat")
  message(FATAL_ERROR "The run wrote no progress file")
endif()
# Searched as hex text: an empty tile's letter is the character with code 0, where plain reads stop.
file(READ "${DATA_DIR}/save.dat" progress HEX)
set(left "${EXPECTED}")
while(NOT left STREQUAL "")
  string(FIND "${left}" "|" bar)
  if(bar EQUAL -1)
    set(expected "${left}")
    set(left "")
  else()
    string(SUBSTRING "${left}" 0 ${bar} expected)
    math(EXPR rest "${bar} + 1")
    string(SUBSTRING "${left}" ${rest} -1 left)
  endif()
  string(HEX "${expected}" expectedHex)
  string(FIND "${progress}" "${expectedHex}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "The progress file lacks ${expected}")
  endif()
endwhile()
