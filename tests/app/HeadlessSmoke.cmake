# Runs the program headless the way the README does: in an empty data folder it reaches the tutorial,
# and once "TutorialDone" = 1 is stored it goes to the hub.
function(run_headless expect)
  execute_process(COMMAND "${EXE}" --headless --frames 10 --data-dir "${WORK}"
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cavebound exited with ${rc}\n${out}\n${err}")
  endif()
  string(FIND "${out}" "${expect}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "expected '${expect}' in:\n${out}\n${err}")
  endif()
endfunction()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
run_headless("scene 6 loaded")
file(WRITE "${WORK}/settings.json" "{\"TutorialDone\": 1}\n")
run_headless("scene 1 loaded")
