# The way into a run, headless: a first start plays the tutorial by the movement input alone (the
# walk of docs/running.md: onto the pickaxe, beside each crystal, waiting for the slimes, along the walls onto the
# way out), stores "TutorialDone" and arrives at the hub, and the next start goes straight to the hub;
# the map of levels plays its level 3 s after it opens; a boss level holds its boss.
include("${CMAKE_CURRENT_LIST_DIR}/RunCavebound.cmake")

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

set(walk "1,0,2\;0,-1,0.5\;1,0,2.125\;0,-1,0.65\;0,0,1.5\;1,0,0.5\;0,1,1\;0,0,1.5\;-1,0,0.5\;0,1,1\;0,0,1.5\;0,0,10\;0,1,3\;1,0,7\;0,-1,2.2\;0,0,2")
run_cavebound(--headless --frames 2700 --data-dir "${WORK}" --input "${walk}")
expect_in_order("scene 0 loaded" "tutorial step 0" "scene 6 loaded" "tutorial step 1" "dropped credits" "tutorial step 2"
                "enemies left 1/3" "tutorial step 3" "enemies left 0/3" "tutorial done" "scene 1 loaded")
file(READ "${WORK}/settings.json" settings)
string(FIND "${settings}" "\"TutorialDone\": 1" done)
if(done EQUAL -1)
  message(FATAL_ERROR "the tutorial's end did not store TutorialDone:\n${settings}")
endif()
run_cavebound(--headless --frames 5 --data-dir "${WORK}")
expect_in_order("scene 0 loaded" "scene 1 loaded")
string(FIND "${out}" "scene 6 loaded" again)
if(NOT again EQUAL -1)
  message(FATAL_ERROR "the next start went through the tutorial again:\n${out}")
endif()

run_cavebound(--headless --scene 3 --frames 200 --data-dir "${WORK}")
expect_in_order("level map" "scene 3 loaded" "level 1 started" "scene 2 loaded")
# Started at the map, the program plays a run with the starting character, whose figure the map shows.
string(FIND "${out}${err}" "no chosen character" unchosen)
if(NOT unchosen EQUAL -1)
  message(FATAL_ERROR "a start at the map of levels left the run without a character:\n${out}\n${err}")
endif()

# A boss level holds its boss, whose hits the log follows; its exit waits for its death.
run_cavebound(--headless --scene 5 --frames 600 --data-dir "${WORK}")
expect_in_order("scene 5 loaded" "boss DrillBoss hp 59/60")
string(FIND "${out}" "is not built yet" standIn)
if(NOT standIn EQUAL -1)
  message(FATAL_ERROR "a boss level still stands in for its boss:\n${out}")
endif()
