# A fight through a generated cave on keys alone, headless, as scripts/keyboard-fight plays it in a
# window: Cave3 on seed 24 (reached by a copy of the assets whose run stands at its place in the chain)
# holds seven enemies together down and to the left of the start. Held keys walk the miner left to the
# main room's wall, then down and left until they come; his pistol fires by itself. A step down brings
# him in sight of the last ones; once all seven are dead the exit opens under him, E takes it, and
# Right and Enter pick a card on the way to the map of levels. The player lives through it.
include("${CMAKE_CURRENT_LIST_DIR}/RunCavebound.cmake")

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(COPY "${SOURCE_ASSETS}/" DESTINATION "${WORK}/assets")
file(READ "${WORK}/assets/levels/LevelsConfig.json" config)
string(REGEX MATCHALL "\"levels/[^\"]*\"" chain "${config}")
list(FIND chain "\"levels/Cave3\"" position)
if(position EQUAL -1)
  message(FATAL_ERROR "levels/Cave3 is not in the chain of levels:\n${config}")
endif()
string(REGEX REPLACE "\"CurrentLevel\": [0-9]+" "\"CurrentLevel\": ${position}" config "${config}")
file(WRITE "${WORK}/assets/levels/LevelsConfig.json" "${config}")
set(ENV{CAVEBOUND_ASSETS_DIR} "${WORK}/assets")

# Presses are separated by '|' here, as ';' would split the list; the program takes ';'.
set(keys "A,1,9.5|A,11,9|S,11,9|S,35,2|E,44|Right,48|Enter,49")
string(REPLACE "|" "\\;" presses "${keys}")
run_cavebound(--headless --scene 2 --seed 24 --frames 3300 --data-dir "${WORK}/data" --keys "${presses}")

# The count as the level starts: the last line before the scene's load.
string(FIND "${out}" "scene 2 loaded" loaded)
string(SUBSTRING "${out}" 0 ${loaded} before)
string(REGEX MATCHALL "enemies left [0-9]+/[0-9]+" starting "${before}")
list(POP_BACK starting first)
if(NOT first STREQUAL "enemies left 7/7")
  message(FATAL_ERROR "Cave3 on seed 24 should start with seven enemies, not '${first}':\n${out}")
endif()
expect_in_order("scene 2 loaded" "enemies left 6/7" "enemies left 1/7" "enemies left 0/7" "exit shown" "exit used"
                "card chosen " "level map")
string(FIND "${out}" "player dead" died)
if(NOT died EQUAL -1)
  message(FATAL_ERROR "the enemies killed the player:\n${out}")
endif()
# A first start has no save files yet: the game says so and goes on; nothing else may go wrong.
string(REGEX REPLACE "error: Cannot load file at [^\n]*File does not exist!\n" "" err "${err}")
string(FIND "${err}" "error" error)
if(NOT error EQUAL -1)
  message(FATAL_ERROR "the fight logged errors:\n${err}")
endif()
