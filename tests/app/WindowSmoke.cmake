# The window side of the program without a display: a screenshot is drawn off screen and written as a
# PNG; a window run says in one line that there is no display and fails.
include("${CMAKE_CURRENT_LIST_DIR}/RunCavebound.cmake")

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
unset(ENV{SDL_VIDEODRIVER})

run_cavebound(--headless --screenshot "${WORK}/shot.png" --frames 5 --data-dir "${WORK}")
if(NOT EXISTS "${WORK}/shot.png")
  message(FATAL_ERROR "no screenshot written\n${out}\n${err}")
endif()
file(READ "${WORK}/shot.png" signature LIMIT 8 HEX)
if(NOT signature STREQUAL "89504e470d0a1a0a")
  message(FATAL_ERROR "the screenshot is not a PNG: ${signature}")
endif()

execute_process(COMMAND "${EXE}" --frames 5 --data-dir "${WORK}"
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(rc EQUAL 0)
  message(FATAL_ERROR "a window run without a display must fail\n${out}\n${err}")
endif()
string(STRIP "${err}" err)
string(FIND "${err}" "\n" newline)
string(FIND "${err}" "no display" found)
if(found EQUAL -1 OR NOT newline EQUAL -1)
  message(FATAL_ERROR "expected one line about the missing display, got:\n${err}")
endif()
