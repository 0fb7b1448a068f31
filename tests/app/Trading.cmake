# The chest and the shop in the real scenes, headless, played through scripted input: walking, and
# taps on the interact button (its middle is at pixel 1130,520 of the 1280 x 720 screen).
include("${CMAKE_CURRENT_LIST_DIR}/RunCavebound.cmake")

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

# use_assets_with(name file regex replacement [file regex replacement]...): later runs read a copy of
# the assets (SOURCE_ASSETS) in WORK/name in which each file has its regex replaced.
function(use_assets_with name)
  set(copy "${WORK}/${name}")
  file(COPY "${SOURCE_ASSETS}/" DESTINATION "${copy}")
  set(edits ${ARGN})
  while(edits)
    list(POP_FRONT edits file regex replacement)
    file(READ "${copy}/${file}" text)
    string(REGEX REPLACE "${regex}" "${replacement}" edited "${text}")
    if(edited STREQUAL text)
      message(FATAL_ERROR "the copy's ${file} has no '${regex}' to replace")
    endif()
    file(WRITE "${copy}/${file}" "${edited}")
  endwhile()
  set(ENV{CAVEBOUND_ASSETS_DIR} "${copy}")
endfunction()

# expect_lines_in_order(what lines...): each line is in the run's log, after the one before it.
function(expect_lines_in_order what)
  set(rest "${out}")
  foreach(line ${ARGN})
    string(FIND "${rest}" "${line}\n" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${what}: expected '${line}' (after the lines before it) in the run's log:\n${out}\n${err}")
    endif()
    string(LENGTH "${line}" length)
    math(EXPR at "${at} + ${length}")
    string(SUBSTRING "${rest}" ${at} -1 rest)
  endforeach()
endfunction()

set(tap "0,0,0.3@1130,520")

# A cave: a Miner who carries a pistol and a shotgun starts in the one-room cave of seed 286, on whose
# start cell the chest stands. It opens at his touch and throws a weapon to his left; a step there and
# a tap take it, and the pistol in hand is thrown down in its place.
use_assets_with(cave characters/Miner.json "\"weapons/Pistol\"" "\"weapons/Pistol\", \"weapons/Shotgun\"")
run_cavebound(--headless --scene 2 --seed 286 --frames 200 --data-dir "${WORK}/cave-data"
  --input "0,0,0.8\;-1,0,0.3\;${tap}\;0,0,0.5")
string(REGEX MATCH "weapon taken [A-Za-z0-9_]+" taken "${out}")
expect_lines_in_order("the cave's chest" "chest opened" "${taken}" "weapon dropped Pistol")
if(taken MATCHES "Pistol|Shotgun")
  message(FATAL_ERROR "the chest gave a weapon the player carries: ${taken}\n${out}")
endif()

# The shop: a Miner with 200 coins, 5 of 10 hit points and a pistol of 20 bullets (of 60) walks to
# the potion, the ammunition and the two weapons, buying each with a tap and taking each bought weapon
# with another; the second takes the place of the pistol in hand.
use_assets_with(shop
  characters/Miner.json "\"CurrentHP\": 10" "\"CurrentHP\": 5"
  characters/Miner.json "\"Coins\": 0" "\"Coins\": 200"
  weapons/Pistol.json "\"MaxBullets\": 60" "\"MaxBullets\": 20")
run_cavebound(--headless --scene 4 --seed 1 --frames 700 --data-dir "${WORK}/shop-data"
  --input "-1,0,1.5\;0,1,1.5\;${tap}\;1,0,1\;${tap}\;1,0,1\;${tap}\;${tap}\;1,0,1\;${tap}\;${tap}\;0,0,1")
string(REGEX MATCHALL "bought [A-Za-z0-9_]+ for [0-9]+" bought "${out}")
list(LENGTH bought purchases)
if(NOT purchases EQUAL 4)
  message(FATAL_ERROR "four purchases, not ${purchases}:\n${out}\n${err}")
endif()
list(GET bought 2 first_weapon)
list(GET bought 3 second_weapon)
string(REGEX REPLACE "bought ([A-Za-z0-9_]+) for.*" "\\1" first_name "${first_weapon}")
string(REGEX REPLACE "bought ([A-Za-z0-9_]+) for.*" "\\1" second_name "${second_weapon}")
# Shipped prices: a potion 12, ammunition 8; half the pistol's 60 bullets are added.
expect_lines_in_order("the shop" "took heal 1" "bought potion for 12" "took ammo 30" "bought ammo for 8"
  "${first_weapon}" "weapon taken ${first_name}" "${second_weapon}" "weapon taken ${second_name}"
  "weapon dropped Pistol")
message(STATUS "the chest gave '${taken}'; the shop sold: ${bought}")
