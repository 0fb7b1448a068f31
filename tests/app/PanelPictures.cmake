# The pictures of docs/pictures.md of the card panel and the map of levels, off screen: in the first cave of
# seed 228, one of the few with only a main room, the exit shows at once, and the taps of the input
# reach the card panel (the first tap of the interact button may take the weapon that the chest on the
# start cell threw into reach), a card, the next-level button and the map.
include("${CMAKE_CURRENT_LIST_DIR}/RunCavebound.cmake")

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})

set(taps "0,0,0.5\;0,0,0.1@1130,520\;0,0,2.4@1130,520\;0,0,0.5@640,350\;0,0,10@640,642")
foreach(shot "card_panel|200|exit used" "level_map|300|level map")
  string(REPLACE "|" ";" parts "${shot}")
  list(GET parts 0 name)
  list(GET parts 1 frames)
  list(GET parts 2 expected)
  run_cavebound(--headless --scene 2 --seed 228 --frames ${frames} --input "${taps}" --data-dir "${WORK}/${name}"
                --screenshot "${WORK}/${name}.png")
  string(FIND "${out}" "exit shown" shown)
  if(shown EQUAL -1)
    message(FATAL_ERROR "the first cave of seed 228 has enemies now: pick another seed in docs/pictures.md\n${out}")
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

# The picture of docs/pictures.md of a field in use: seed 286's right-hand card is the ring of shields, which the
# second level starts with, and the dynamite is thrown before the picture.
run_cavebound(--headless --scene 2 --seed 286 --frames 700 --data-dir "${WORK}/field" --screenshot "${WORK}/field.png"
              --input "0,0,0.5\;0,0,0.1@1130,520\;0,0,2.4@1130,520\;0,0,0.5@1000,350\;0,0,4.5@640,642\;-0.85,0.5,1.2\;-0.5,0.3,0.3@1180,636\;0,0,1.5")
foreach(expected "card chosen ShieldsFieldBuff" "shield field joins the fight" "ability MinerAbility\n")
  string(FIND "${out}" "${expected}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "the field picture's run did not log \"${expected}\": pick another seed or card in docs/pictures.md\n${out}\n${err}")
  endif()
endforeach()
