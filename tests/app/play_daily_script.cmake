# Plays the day's board of DATE through cnyplay's input script, headless, to its complete screen,
# and checks what the run said and the daily record it left.
# SCRIPT, DATE, DATA_DIR: the input script, the day the run takes as today, a folder made afresh.
# RECORD (optional): a daily record the run starts from.
# OUTPUT_HAS: a text the run's log must hold. RECORD_HAS: a text the record must hold afterwards.
file(REMOVE_RECURSE "${DATA_DIR}")
file(MAKE_DIRECTORY "${DATA_DIR}")
if(RECORD)
  file(COPY_FILE "${RECORD}" "${DATA_DIR}/daily.json")
endif()
include("${CMAKE_CURRENT_LIST_DIR}/run_cnyplay.cmake")
run_cnyplay(output COMMAND "${CNYPLAY}" --headless --scene CS_Daily --date "${DATE}"
                           --data-dir "${DATA_DIR}" --frames 420 --input "${SCRIPT}")
string(FIND "${output}" "${OUTPUT_HAS}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "The run did not say \"${OUTPUT_HAS}\": ${output}")
endif()
file(READ "${DATA_DIR}/daily.json" record)
string(FIND "${record}" "${RECORD_HAS}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "The daily record does not hold \"${RECORD_HAS}\": ${record}")
endif()
