# Packs the build as `make package` does, into WORK, and runs Debian's package checker over the
# .deb at its strictest (informational and pedantic tags too): any tag it reports fails.
# CPACK: cpack; CPACK_CONFIG: the build's CPackConfig.cmake; LINTIAN: the checker; WORK: a scratch folder.
file(REMOVE_RECURSE "${WORK}")
execute_process(COMMAND "${CPACK}" --config "${CPACK_CONFIG}" -B "${WORK}"
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(GLOB packages "${WORK}/*.deb")
if(NOT code EQUAL 0 OR NOT packages)
  message(FATAL_ERROR "packing failed (${code}):\n${out}${err}")
endif()
execute_process(COMMAND "${LINTIAN}" -I --pedantic --tag-display-limit 0 ${packages}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
# Tags are lines "X: package: tag ..." (E error, W warning, I information, P pedantic, X
# experimental, O overridden).
string(REGEX MATCHALL "(^|\n)[EWIPXO]: [^\n]*" tags "${out}")
if(NOT code EQUAL 0 OR tags)
  message(FATAL_ERROR "lintian (${code}) on ${packages}:\n${out}${err}")
endif()
