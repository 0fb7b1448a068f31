# Runs the program headless in an empty data folder and checks it reaches the tutorial.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(COMMAND "${EXE}" --headless --frames 10 --data-dir "${WORK}"
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cavebound exited with ${rc}\n${out}\n${err}")
endif()
string(FIND "${out}" "scene 6 loaded" found)
if(found EQUAL -1)
  message(FATAL_ERROR "expected 'scene 6 loaded' in:\n${out}\n${err}")
endif()
