# Runs the program headless the way docs/running.md does: in an empty data folder it reaches the tutorial,
# and once "TutorialDone" = 1 is stored it goes to the hub.
include("${CMAKE_CURRENT_LIST_DIR}/RunCavebound.cmake")

function(run_headless expect)
  run_cavebound(--headless --frames 10 --data-dir "${WORK}")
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
