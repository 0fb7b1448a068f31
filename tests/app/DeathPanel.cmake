# Headless walks into the enemies of the real cave scene: in a walk that ends with the player dead, the
# level's own death panel opens once, 2 s later, and the line of a level without one never shows.
include("${CMAKE_CURRENT_LIST_DIR}/RunCavebound.cmake")

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
# The shipped first caves are gentle enough that the miner's pistol wins these walks; without a gun the
# enemies win them.
use_unarmed_miner()

# Caves and walks among which the enemies win at least once; the first lost fight is enough.
# Each walk: the seed, then the steps of --input with "/" between them.
set(walks "2|0,-1,6/-1,0,6/0,1,8" "4|-1,0,6/0,-1,6/1,0,8" "4|0,1,6/1,0,6/0,-1,8" "2|-1,0,6/0,-1,6/1,0,8"
          "4|0,-1,6/-1,0,6/0,1,8" "2|1,0,6/0,1,6/-1,0,8")
set(deaths 0)
foreach(walk ${walks})
  string(REPLACE "|" ";" parts "${walk}")
  list(GET parts 0 seed)
  list(GET parts 1 walked)
  string(REPLACE "/" "\\;" steps "${walked}")
  run_cavebound(--headless --scene 2 --seed ${seed} --frames 3600 --input "${steps}" --data-dir "${WORK}/${seed}")
  string(FIND "${out}" "death panel would open" standIn)
  if(NOT standIn EQUAL -1)
    message(FATAL_ERROR "seed ${seed}: the level has a death panel, yet the stand-in line was logged:\n${out}")
  endif()
  string(FIND "${out}" "player dead" died)
  if(died EQUAL -1)
    string(FIND "${out}" "death panel" early)
    if(NOT early EQUAL -1)
      message(FATAL_ERROR "seed ${seed}: the death panel opened without a death:\n${out}")
    endif()
    continue()
  endif()
  string(SUBSTRING "${out}" ${died} -1 after)
  string(REGEX MATCHALL "death panel" panels "${after}")
  list(LENGTH panels opened)
  if(NOT opened EQUAL 1)
    message(FATAL_ERROR "seed ${seed}: the death panel opened ${opened} times after the death:\n${out}")
  endif()
  message(STATUS "seed ${seed}, walk ${walked}: player dead, then the death panel")
  set(deaths 1)
  break()
endforeach()
if(NOT deaths)
  message(FATAL_ERROR "the enemies won none of the walks: nothing showed the death panel")
endif()
