# The command line's outputs and refusals: an output that cannot be written is an error with a
# non-zero exit; bad values are refused before anything runs; --scene 0 loads the start scene once.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})

# expect_failure(name expected_text args...): the run exits non-zero and says `expected_text`.
function(expect_failure name expected)
  execute_process(COMMAND "${EXE}" ${ARGN} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(rc EQUAL 0)
    message(FATAL_ERROR "${name}: exited 0\n${out}\n${err}")
  endif()
  string(FIND "${err}" "${expected}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "${name}: expected '${expected}' on standard error, got:\n${err}")
  endif()
  message(STATUS "${name}: exit ${rc}")
endfunction()

set(data --data-dir "${WORK}/data")
expect_failure(dump_map_into_missing_folder "cannot write the cave map"
  --headless --scene 2 --frames 2 ${data} --dump-map "${WORK}/missing/map.txt")
expect_failure(dump_map_onto_full_disk "cannot write the cave map"
  --headless --scene 2 --frames 2 ${data} --dump-map /dev/full)
expect_failure(dump_map_without_cave "no cave is loaded"
  --headless --frames 2 ${data} --dump-map "${WORK}/map.txt")
expect_failure(screenshot_into_missing_folder "cannot write"
  --headless --frames 2 ${data} --screenshot "${WORK}/missing/shot.png")
expect_failure(screenshot_onto_full_disk "cannot write"
  --headless --frames 2 ${data} --screenshot /dev/full)
# An empty argument does not survive a CMake list, so this one is run as it stands.
execute_process(COMMAND "${EXE}" --headless --frames 2 --data-dir ""
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc WORKING_DIRECTORY "${WORK}")
string(FIND "${err}" "--data-dir needs a folder" found)
if(rc EQUAL 0 OR found EQUAL -1)
  message(FATAL_ERROR "--data-dir \"\": exit ${rc}\n${err}")
endif()
file(GLOB written "${WORK}/*.json")
if(written)
  message(FATAL_ERROR "--data-dir \"\" wrote into the current folder: ${written}")
endif()
expect_failure(input_nan "--input takes steps" --headless --frames 2 ${data} --input "nan,0,1")
expect_failure(input_infinite "--input takes steps" --headless --frames 2 ${data} --input "0,0,inf")

# The start scene once, not once a frame.
execute_process(COMMAND "${EXE}" --headless --scene 0 --frames 300 ${data}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
string(REGEX MATCHALL "scene 0 loaded" loads "${out}")
list(LENGTH loads count)
if(NOT rc EQUAL 0 OR NOT count EQUAL 1)
  message(FATAL_ERROR "--scene 0: exit ${rc}, the start scene loaded ${count} times\n${out}\n${err}")
endif()
