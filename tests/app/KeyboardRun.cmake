# A run started from the keyboard alone, headless, as scripts/keyboard-run plays it in a window: from a
# fresh data folder Enter passes the tutorial and starts a run from the hub; in the first cave (seed
# 1: its exit shows at once) E takes the chest's weapon, E again the exit; Right picks a card and
# Enter goes on to the map of levels. Also the pad's buttons for the same steps.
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
foreach(keys "Enter,1|Space,2.5|E,9|E,10|Right,13|Enter,14" "PadA,1|PadA,2.5|PadA,9|PadA,10|PadRight,13|PadA,14")
  file(REMOVE_RECURSE "${WORK}")
  file(MAKE_DIRECTORY "${WORK}")
  string(REPLACE "|" "\\;" presses "${keys}")
  run_cavebound(--headless --seed 1 --frames 1000 --data-dir "${WORK}" --keys "${presses}")
  expect_in_order("scene 6 loaded" "scene 1 loaded" "level map" "level 0 started" "exit shown" "weapon taken "
                  "exit used" "card chosen " "level map")
  string(FIND "${err}" "error" error)
  if(NOT error EQUAL -1)
    message(FATAL_ERROR "the keyboard run logged errors (${keys}):\n${err}")
  endif()
endforeach()
