# A run started from the keyboard alone, headless, as scripts/keyboard-run plays it in a window: from a
# fresh data folder the movement keys play the tutorial (the README's walk, held key by key) into the
# hub; the next start, with seed 1, goes straight to the hub, where Space starts a run; in the first
# cave (its exit shows at once) E takes the chest's weapon, E again the exit; Right picks a card and
# Enter goes on to the map of levels. Also the pad's d-pad and buttons for the same steps.
include("${CMAKE_CURRENT_LIST_DIR}/RunCavebound.cmake")

function(expect_in_order)
  set(from 0)
  foreach(line ${ARGN})
    string(SUBSTRING "${out}" ${from} -1 rest)
    string(FIND "${rest}" "${line}" found)
    if(found EQUAL -1)
      message(FATAL_ERROR "expected '${line}' (in this order: ${ARGN}) in:\n${out}\n${err}")
    endif()
    math(EXPR from "${from} + ${found}")
  endforeach()
endfunction()

# Presses are separated by '|' here, as ';' would split the list; the program takes ';'.
set(walk "D,0,2|S,2,0.5|D,2.5,2.125|S,4.625,0.65|D,6.775,0.5|W,7.275,1|A,9.775,0.5|W,10.275,1|W,22.775,3|D,25.775,7|S,32.775,2.2")
string(REPLACE "D," "PadRight," padWalk "${walk}")
string(REPLACE "S," "PadDown," padWalk "${padWalk}")
string(REPLACE "W," "PadUp," padWalk "${padWalk}")
string(REPLACE "A," "PadLeft," padWalk "${padWalk}")
foreach(variant "${walk}#Space,2.5|E,9|E,10|Right,13|Enter,14" "${padWalk}#PadA,2.5|PadA,9|PadA,10|PadRight,13|PadA,14")
  string(REPLACE "#" ";" parts "${variant}")
  list(GET parts 0 tutorialKeys)
  list(GET parts 1 keys)
  file(REMOVE_RECURSE "${WORK}")
  file(MAKE_DIRECTORY "${WORK}")
  string(REPLACE "|" "\\;" presses "${tutorialKeys}")
  run_cavebound(--headless --frames 2300 --data-dir "${WORK}" --keys "${presses}")
  expect_in_order("scene 6 loaded" "tutorial step 3" "tutorial done" "scene 1 loaded")
  string(REPLACE "|" "\\;" presses "${keys}")
  run_cavebound(--headless --seed 1 --frames 1000 --data-dir "${WORK}" --keys "${presses}")
  expect_in_order("scene 1 loaded" "level map" "level 0 started" "exit shown" "weapon taken "
                  "exit used" "card chosen " "level map")
  string(FIND "${err}" "error" error)
  if(NOT error EQUAL -1)
    message(FATAL_ERROR "the keyboard run logged errors (${keys}):\n${err}")
  endif()
endforeach()
