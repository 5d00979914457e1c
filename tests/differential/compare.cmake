# SPDX-License-Identifier: MIT
# cmake -DEVAL=vexa_eval [-DEMULATOR=...] -DINPUT=... -DEXPECTED=... -DOUTPUT=... -P compare.cmake
# vexa_eval's exit status is 1 here (the input holds errors on purpose); only its output counts.
execute_process(COMMAND ${EMULATOR} ${EVAL} --tsv --regional us
                INPUT_FILE ${INPUT} OUTPUT_FILE ${OUTPUT} RESULT_VARIABLE rc)
if(NOT rc MATCHES "^[01]$")
  message(FATAL_ERROR "vexa_eval ended with ${rc}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT} ${EXPECTED} RESULT_VARIABLE differs)
if(differs)
  find_program(DIFF diff)
  if(DIFF)
    execute_process(COMMAND ${DIFF} ${EXPECTED} ${OUTPUT} OUTPUT_VARIABLE lines)
    string(SUBSTRING "${lines}" 0 4000 lines)
    message("${lines}")
  endif()
  message(FATAL_ERROR "${OUTPUT} differs from ${EXPECTED}")
endif()
