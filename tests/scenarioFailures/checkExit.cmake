# Runs the game and checks how it ended: its exit code and a pattern its output (standard
# output and error together) must contain.
#   cmake -DEXIT_CODE=N -DOUTPUT=REGEX -P checkExit.cmake -- GAME ARGS...
include(${CMAKE_CURRENT_LIST_DIR}/../commandAfterSeparator.cmake)
execute_process(COMMAND ${command} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT "${code}" STREQUAL "${EXIT_CODE}")
  message(FATAL_ERROR "exit code ${code}, expected ${EXIT_CODE}\nstdout:\n${out}\nstderr:\n${err}")
endif()
if(NOT "${out}${err}" MATCHES "${OUTPUT}")
  message(FATAL_ERROR "output does not match \"${OUTPUT}\"\nstdout:\n${out}\nstderr:\n${err}")
endif()
