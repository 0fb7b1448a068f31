# The active ability in the real snow scene, headless: the level starts charged, a tap on the ability
# button throws the dynamite, its fire field sets an enemy burning, and the fight charges it again.
include("${CMAKE_CURRENT_LIST_DIR}/RunCavebound.cmake")

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

# Seed 15 puts enemies six seconds' walk up and left of the start: walk there, tap the button (bottom
# right of the 1280 x 720 screen) while walking on, then stand.
run_cavebound(--headless --scene 8 --seed 15 --frames 900 --data-dir "${WORK}"
  --input "-0.85,0.5,6\;-0.5,0.3,0.3@1180,636\;0,0,15")
foreach(expected "ability charge 10/10\nability MinerAbility charged\n" "ability charge 0/10\nability MinerAbility\n"
                 "dynamite explodes at " "fire field burns Frost")
  string(FIND "${out}" "${expected}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "expected '${expected}' in the run's log:\n${out}\n${err}")
  endif()
endforeach()
string(REGEX MATCHALL "ability MinerAbility\n" casts "${out}")
list(LENGTH casts cast)
if(NOT cast EQUAL 1)
  message(FATAL_ERROR "one tap, one cast, not ${cast}:\n${out}")
endif()
# The pistol's hits after the cast charge the ability again, point by point.
string(FIND "${out}" "ability MinerAbility\n" cast_at)
string(SUBSTRING "${out}" ${cast_at} -1 after_cast)
string(REGEX MATCHALL "ability charge [0-9]+/10" charges "${after_cast}")
list(GET charges -1 last_charge)
if(last_charge STREQUAL "ability charge 0/10")
  message(FATAL_ERROR "the fight after the cast charged nothing:\n${out}")
endif()
message(STATUS "a tap threw the dynamite, its fire burned an enemy, and the fight charged it to '${last_charge}'")
