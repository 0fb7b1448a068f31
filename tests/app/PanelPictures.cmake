# The README's pictures of the card panel and the map of levels, off screen: in the first cave of
# seed 1 the exit shows at once, and the taps of the input reach the card panel, a card, the
# next-level button and the map.
include("${CMAKE_CURRENT_LIST_DIR}/RunCavebound.cmake")

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})

set(taps "0,0,0.5\;0,0,2.5@1130,520\;0,0,0.5@640,350\;0,0,10@640,642")
foreach(shot "card_panel|200|exit used" "level_map|300|level map")
  string(REPLACE "|" ";" parts "${shot}")
  list(GET parts 0 name)
  list(GET parts 1 frames)
  list(GET parts 2 expected)
  run_cavebound(--headless --scene 2 --seed 1 --frames ${frames} --input "${taps}" --data-dir "${WORK}/${name}"
                --screenshot "${WORK}/${name}.png")
  string(FIND "${out}" "exit shown" shown)
  if(shown EQUAL -1)
    message(FATAL_ERROR "the first cave of seed 1 has enemies now: pick another seed in README.md\n${out}")
  endif()
  string(FIND "${out}" "${expected}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "${name}: the taps did not lead to \"${expected}\"\n${out}\n${err}")
  endif()
  if(NOT EXISTS "${WORK}/${name}.png")
    message(FATAL_ERROR "${name}: no picture written\n${out}\n${err}")
  endif()
endforeach()
string(FIND "${out}" "card chosen " chosen)
if(chosen EQUAL -1)
  message(FATAL_ERROR "the map was reached without a card chosen\n${out}")
endif()
