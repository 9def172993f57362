# Runs the hidden-object packing tool into a folder of the build tree and compares every file
# it writes with the committed one, so that a hand edit of a generated table, or a change of
# the tool's tables that was not run, fails here and names the files.
#   cmake -DPYTHON=python3 -DTOOL=packHiddenObjectSheets.py -DSOURCE=REPOSITORY -DOUT=DIR -P THIS
file(REMOVE_RECURSE "${OUT}")
execute_process(COMMAND "${PYTHON}" "${TOOL}" --out "${OUT}" RESULT_VARIABLE code OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the tool failed (exit ${code}):\n${out}${err}")
endif()

file(GLOB_RECURSE written RELATIVE "${OUT}" "${OUT}/*")
if(NOT written)
  message(FATAL_ERROR "the tool wrote nothing into ${OUT}")
endif()
list(SORT written)
set(differing "")
foreach(path ${written})
  if(NOT EXISTS "${SOURCE}/${path}")
    list(APPEND differing "${path} (not committed)")
    continue()
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${OUT}/${path}" "${SOURCE}/${path}"
                  RESULT_VARIABLE same)
  if(NOT same EQUAL 0)
    list(APPEND differing "${path}")
  endif()
endforeach()
if(differing)
  list(JOIN differing "\n  " names)
  message(FATAL_ERROR "these files differ from what tools/sheetPacking/packHiddenObjectSheets.py writes "
                      "(the tool's output is in ${OUT}):\n  ${names}\n"
                      "Edit the tool's tables and run it again rather than editing the files.")
endif()
