# Records a scenario's play with --record, then replays the recording headless the way its
# own "replay:" line says, from a fresh copy of the same saved files, and holds the replay's
# closing dump against the dump the recorded run wrote at its end, and the saved files of
# the two runs against each other: all must be equal.
#   cmake -DOUT=DIR -DDUMP=NAME.json -P checkReplay.cmake -- GAME ARGS...
# GAME ARGS... is the recorded run; it writes NAME.json into DIR with its last command.
include(${CMAKE_CURRENT_LIST_DIR}/../commandAfterSeparator.cmake)
list(GET command 0 game)

set(recording "${OUT}/recording.txt")
file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}/recorded" "${OUT}/replayed")
execute_process(COMMAND ${command} --documents "${OUT}/recorded" --screenshot-dir "${OUT}" --record "${recording}"
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the recorded run exited ${code}\nstdout:\n${out}\nstderr:\n${err}")
endif()

file(STRINGS "${recording}" replay_line REGEX "^# replay: ")
list(LENGTH replay_line count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "the recording says how to replay it ${count} times, not once")
endif()
string(REGEX REPLACE "^# replay: build/wyldmere " "" replay_args "${replay_line}")
separate_arguments(replay_args UNIX_COMMAND "${replay_args}")
list(TRANSFORM replay_args REPLACE "^COPY$" "${OUT}/replayed")
execute_process(COMMAND ${game} ${replay_args} --screenshot-dir "${OUT}"
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the replay exited ${code}\nstdout:\n${out}\nstderr:\n${err}")
endif()

file(STRINGS "${recording}" closing REGEX "^dump ")
string(REGEX REPLACE "^dump " "" replay_dump "${closing}")
file(READ "${OUT}/${DUMP}" recorded)
file(READ "${OUT}/${replay_dump}" replayed)
if(NOT recorded STREQUAL replayed)
  message(FATAL_ERROR "the replay ends elsewhere than the recorded run: compare ${OUT}/${DUMP} with "
                      "${OUT}/${replay_dump} (the recording is ${recording})")
endif()

file(GLOB recorded_files RELATIVE "${OUT}/recorded" "${OUT}/recorded/*")
file(GLOB replayed_files RELATIVE "${OUT}/replayed" "${OUT}/replayed/*")
if(NOT recorded_files STREQUAL replayed_files)
  message(FATAL_ERROR "the runs saved different files: ${recorded_files} and ${replayed_files}")
endif()
foreach(name ${recorded_files})
  file(READ "${OUT}/recorded/${name}" a)
  file(READ "${OUT}/replayed/${name}" b)
  if(NOT a STREQUAL b)
    message(FATAL_ERROR "the runs saved different ${name}")
  endif()
endforeach()
