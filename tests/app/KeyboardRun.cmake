# A run started from the keyboard alone, headless, as scripts/keyboard-run plays it in a window: from a
# fresh data folder the movement keys play the tutorial (the walk of docs/running.md, held key by key) into the
# hub; the next start (seed 57) goes straight to the hub, where the miner is chosen and walked into a
# run by keys; in the first cave (one of the few with only a main room, so its exit shows at once) E
# takes the chest's weapon, E again the exit;
# Right picks a card and Enter goes on to the map of levels. Also the pad's d-pad and buttons for the
# same steps.
include("${CMAKE_CURRENT_LIST_DIR}/RunCavebound.cmake")

# Presses are separated by '|' here, as ';' would split the list; the program takes ';'.
set(walk "D,0,2|S,2,0.5|D,2.5,2.125|S,4.625,0.65|D,6.775,0.5|W,7.275,1|A,9.775,0.5|W,10.275,1|W,22.775,3|D,25.775,7|S,32.775,2.2")
string(REPLACE "D," "PadRight," padWalk "${walk}")
string(REPLACE "S," "PadDown," padWalk "${padWalk}")
string(REPLACE "W," "PadUp," padWalk "${padWalk}")
string(REPLACE "A," "PadLeft," padWalk "${padWalk}")
# In the hub Confirm opens the first figure's panel (the miner's) and Confirm again selects him; the
# held movement keys walk him below the figures' row to the way into the caves, where E starts the run.
set(hub "Space,2.5|Space,3|S,3.2,1.1|D,4.4,2.5|S,7,0.9|E,8.1")
set(pad_hub "PadA,2.5|PadA,3|PadDown,3.2,1.1|PadRight,4.4,2.5|PadDown,7,0.9|PadA,8.1")
foreach(variant "${walk}#${hub}|E,13|E,14|Right,17|Enter,18" "${padWalk}#${pad_hub}|PadA,13|PadA,14|PadRight,17|PadA,18")
  string(REPLACE "#" ";" parts "${variant}")
  list(GET parts 0 tutorialKeys)
  list(GET parts 1 keys)
  file(REMOVE_RECURSE "${WORK}")
  file(MAKE_DIRECTORY "${WORK}")
  string(REPLACE "|" "\\;" presses "${tutorialKeys}")
  run_cavebound(--headless --frames 2300 --data-dir "${WORK}" --keys "${presses}")
  expect_in_order("scene 6 loaded" "tutorial step 3" "tutorial done" "scene 1 loaded")
  string(REPLACE "|" "\\;" presses "${keys}")
  run_cavebound(--headless --seed 57 --frames 1300 --data-dir "${WORK}" --keys "${presses}")
  expect_in_order("scene 1 loaded" "character selected Miner" "level map" "level 0 started"
                  "exit shown" "weapon taken " "exit used" "card chosen " "level map")
  string(FIND "${out}" "scene 6 loaded" tutorial)
  if(NOT tutorial EQUAL -1)
    message(FATAL_ERROR "the second start played the tutorial again:\n${out}")
  endif()
  # The hub's save files do not exist before the first run: the hub says so and goes on; nothing
  # else may go wrong.
  string(REGEX REPLACE "error: Cannot load file at [^\n]*File does not exist!\n" "" err "${err}")
  string(FIND "${err}" "error" error)
  if(NOT error EQUAL -1)
    message(FATAL_ERROR "the keyboard run logged errors (${keys}):\n${err}")
  endif()
endforeach()
