# Turns the scdoc source SOURCE into the compressed roff page PAGE. The page
# is dated SOURCE_DATE_EPOCH, and gzip keeps no name or time, so that the
# same source always gives the same bytes.
set(roff "${PAGE}.roff")
set(ENV{SOURCE_DATE_EPOCH} "${SOURCE_DATE_EPOCH}")
execute_process(COMMAND "${SCDOC}" INPUT_FILE "${SOURCE}" OUTPUT_FILE "${roff}"
                ERROR_VARIABLE error RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  file(REMOVE "${roff}")
  message(FATAL_ERROR "scdoc cannot read ${SOURCE}: ${error}")
endif()
execute_process(COMMAND "${GZIP}" -9 -n -c "${roff}" OUTPUT_FILE "${PAGE}.part"
                COMMAND_ERROR_IS_FATAL ANY)
file(RENAME "${PAGE}.part" "${PAGE}")
file(REMOVE "${roff}")
