# run_cnyplay(OUTPUT COMMAND args... [WORKING_DIRECTORY dir]): runs a command that starts the
# game, and fails the test unless it exits 0; both its streams go to the variable OUTPUT.
function(run_cnyplay output)
  cmake_parse_arguments(ARG "" "WORKING_DIRECTORY" "COMMAND" ${ARGN})
  if(NOT ARG_WORKING_DIRECTORY)
    set(ARG_WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")
  endif()
  execute_process(
    COMMAND ${ARG_COMMAND}
    WORKING_DIRECTORY "${ARG_WORKING_DIRECTORY}"
    RESULT_VARIABLE result
    OUTPUT_VARIABLE printed
    ERROR_VARIABLE printed)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "cnyplay failed with ${result}: ${printed}")
  endif()
  set(${output} "${printed}" PARENT_SCOPE)
endfunction()
