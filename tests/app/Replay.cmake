# The engine's shortcuts (objects with nothing to do, colliders that stand still, draws nothing shows,
# clips nobody plays, path-finding cells nothing touched) change nothing: the same seed and input give
# the same dumped cave and the same log with them (the default) and without them
# (CAVEBOUND_FULL_WORK=1, where the engine does all of that work every time).
include("${CMAKE_CURRENT_LIST_DIR}/RunCavebound.cmake")

# replay(name seed steps mode): runs the first cave level with the input steps (separated by '|', as
# ';' would split a CMake list); leaves the log and the cave in WORK.
function(replay name seed steps mode)
  string(REPLACE "|" "\\;" input "${steps}")
  set(data "${WORK}/${name}_${mode}")
  file(REMOVE_RECURSE "${data}")
  file(MAKE_DIRECTORY "${data}")
  set(map "${WORK}/${name}_${mode}.txt")
  if(mode STREQUAL "full")
    set(ENV{CAVEBOUND_FULL_WORK} 1)
  else()
    unset(ENV{CAVEBOUND_FULL_WORK})
  endif()
  run_cavebound(--headless --scene 2 --seed ${seed} --frames 600 --data-dir "${data}" --dump-map "${map}"
                --input "${input}" ${REPLAY_KEYS})
  unset(ENV{CAVEBOUND_FULL_WORK})
  # The log names the map file, which differs between the two runs.
  string(REPLACE "${map}" "MAP" log "${out}${err}")
  file(WRITE "${WORK}/${name}_${mode}.log" "${log}")
endfunction()

function(compare name seed input)
  replay(${name} ${seed} "${input}" fast)
  replay(${name} ${seed} "${input}" full)
  foreach(ext txt log)
    file(READ "${WORK}/${name}_fast.${ext}" fast)
    file(READ "${WORK}/${name}_full.${ext}" full)
    if(NOT fast STREQUAL full)
      message(FATAL_ERROR "seed ${seed}, input ${input}: the ${ext} files differ with and without the shortcuts:\n"
                          "${WORK}/${name}_fast.${ext}\n${WORK}/${name}_full.${ext}")
    endif()
  endforeach()
endfunction()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
# Armed, the player shoots the enemies as it goes: a zigzag through the cave; a diagonal dash and back.
compare(zigzag 1 "0,1,3|1,0,4|0,-1,3")
compare(dash 9 "1,1,2|-1,0.5,6")
# With the pickaxe only, picked with its key, into a wall and along it.
use_unarmed_miner()
set(REPLAY_KEYS --keys "1,0.25")
compare(wall 5 "-1,0,10")
unset(REPLAY_KEYS)

# That run must have mined, or its caves say nothing.
run_cavebound(--headless --scene 2 --seed 5 --frames 1 --data-dir "${WORK}/untouched" --dump-map "${WORK}/untouched.txt")
file(READ "${WORK}/untouched.txt" untouched)
file(READ "${WORK}/wall_fast.txt" mined)
if(untouched STREQUAL mined)
  message(FATAL_ERROR "walking into the wall mined nothing, so the replay compares untouched caves")
endif()
