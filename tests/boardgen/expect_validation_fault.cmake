# Runs boardgen validate on one board and passes only if it exits 1 and names the expected fault.
execute_process(
  COMMAND "${BOARDGEN}" validate --catalogue "${CATALOGUE}" "${BOARD}"
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 1)
  message(FATAL_ERROR "expected exit code 1, got ${code}\n${out}${err}")
endif()
string(FIND "${out}" "${EXPECTED}" found)
if(found EQUAL -1)
  message(FATAL_ERROR "expected a line with \"${EXPECTED}\", got\n${out}${err}")
endif()
message(STATUS "${out}")
