# The pause key through the program's scripted keys: every level scene pauses and resumes, and a
# fight paused in the snow cave logs nothing until it is resumed, after which it goes on.
include("${CMAKE_CURRENT_LIST_DIR}/RunCavebound.cmake")

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

# The cave, the shop, a boss level and the secret room.
foreach(scene 2 4 5 10)
  run_cavebound(--headless --scene ${scene} --frames 300 --data-dir "${WORK}/${scene}" --keys "P,2\;P,4")
  string(FIND "${out}" "scene ${scene} loaded" loaded)
  string(FIND "${out}" "paused" paused)
  string(FIND "${out}" "resumed" resumed)
  if(loaded EQUAL -1 OR paused LESS loaded OR resumed LESS paused)
    message(FATAL_ERROR "scene ${scene}: expected 'paused' then 'resumed' after the load:\n${out}\n${err}")
  endif()
endforeach()

# The walk of docs/running.md into a room of snow enemies, whose pistol kills change the count; paused from
# 7 s of the run, in the middle of the fight, to 12 s, then on to 20 s. Escape pauses as P does.
run_cavebound(--headless --scene 8 --seed 15 --frames 1200 --data-dir "${WORK}/fight" --input "-0.85,0.5,6\;0,0,30"
              --keys "Escape,7\;P,12")
string(FIND "${out}" "paused\n" paused)
string(FIND "${out}" "resumed\n" resumed)
if(paused EQUAL -1 OR resumed LESS paused)
  message(FATAL_ERROR "the fight was not paused and resumed:\n${out}\n${err}")
endif()
math(EXPR from "${paused} + 7")
math(EXPR length "${resumed} - ${from}")
string(SUBSTRING "${out}" ${from} ${length} during)
if(NOT during STREQUAL "")
  message(FATAL_ERROR "the game went on while paused:\n${during}")
endif()
string(SUBSTRING "${out}" ${resumed} -1 after)
string(FIND "${after}" "enemies left" fought)
if(fought EQUAL -1)
  message(FATAL_ERROR "the fight did not go on after the resume:\n${out}")
endif()
