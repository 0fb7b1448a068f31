# A run started from the keyboard alone, headless, as scripts/keyboard-run plays it in a window: from a
# fresh data folder Enter passes the tutorial, the hub's miner is chosen and walked into a run by keys;
# in the first cave (seed 12: its exit shows at once) E takes the chest's weapon, E again the exit; Right picks a card and
# Enter goes on to the map of levels. Also the pad's buttons for the same steps.
include("${CMAKE_CURRENT_LIST_DIR}/RunCavebound.cmake")

# Presses are separated by '|' here, as ';' would split the list; the program takes ';'.
# In the hub Confirm opens the first figure's panel (the miner's) and Confirm again selects him; the
# held movement keys walk him below the figures' row to the way into the caves, where E starts the run.
set(hub "1|Space,2.5|Space,3|S,3.2,1.1|D,4.4,2.5|S,7,0.9|E,8.1")
set(pad_hub "1|PadA,2.5|PadA,3|PadDown,3.2,1.1|PadRight,4.4,2.5|PadDown,7,0.9|PadA,8.1")
foreach(keys "Enter,${hub}|E,13|E,14|Right,17|Enter,18" "PadA,${pad_hub}|PadA,13|PadA,14|PadRight,17|PadA,18")
  file(REMOVE_RECURSE "${WORK}")
  file(MAKE_DIRECTORY "${WORK}")
  string(REPLACE "|" "\\;" presses "${keys}")
  run_cavebound(--headless --seed 12 --frames 1300 --data-dir "${WORK}" --keys "${presses}")
  expect_in_order("scene 6 loaded" "scene 1 loaded" "character selected Miner" "level map" "level 0 started"
                  "exit shown" "weapon taken " "exit used" "card chosen " "level map")
  # A first start has no save files yet: the hub says so and goes on; nothing else may go wrong.
  string(REGEX REPLACE "error: Cannot load file at [^\n]*File does not exist!\n" "" err "${err}")
  string(FIND "${err}" "error" error)
  if(NOT error EQUAL -1)
    message(FATAL_ERROR "the keyboard run logged errors (${keys}):\n${err}")
  endif()
endforeach()
