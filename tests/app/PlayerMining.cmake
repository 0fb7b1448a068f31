# The player, with only the pickaxe, picks it with its key and walks into a wall of the seeded cave and
# breaks stones: the cave dumped after 600 frames of walking holds more floor than the one dumped after
# the first frame.
include("${CMAKE_CURRENT_LIST_DIR}/RunCavebound.cmake")

function(dump_map frames file)
  run_cavebound(--headless --scene 2 --seed 5 --frames ${frames} --data-dir "${WORK}"
                --dump-map "${WORK}/${file}" --input "-1,0,10" --keys "1,0.25")
  if(NOT EXISTS "${WORK}/${file}")
    message(FATAL_ERROR "no map was dumped after ${frames} frames\n${out}\n${err}")
  endif()
endfunction()

function(count_floor file outvar)
  file(READ "${WORK}/${file}" text)
  string(REGEX REPLACE "[^.]" "" floor "${text}")
  string(LENGTH "${floor}" n)
  set(${outvar} ${n} PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
use_unarmed_miner()
dump_map(1 start.txt)
dump_map(600 mined.txt)
count_floor(start.txt before)
count_floor(mined.txt after)
message(STATUS "floor cells: ${before} at the start, ${after} after walking into a wall")
if(NOT after GREATER before)
  message(FATAL_ERROR "the pickaxe broke no stone: ${before} floor cells before, ${after} after")
endif()
