# The way into a run, headless: a first start passes the tutorial's stand-in on to the hub and stores
# "TutorialDone"; the map of levels plays its level 3 s after it opens; a boss level holds its boss.
include("${CMAKE_CURRENT_LIST_DIR}/RunCavebound.cmake")

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

run_cavebound(--headless --frames 420 --data-dir "${WORK}")
expect_in_order("scene 6 loaded" "scene 1 loaded")
file(READ "${WORK}/settings.json" settings)
string(FIND "${settings}" "\"TutorialDone\": 1" done)
if(done EQUAL -1)
  message(FATAL_ERROR "the tutorial's end did not store TutorialDone:\n${settings}")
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
