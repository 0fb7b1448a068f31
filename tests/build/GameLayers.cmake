# The order-of-layers check of the game: silent on the real game, and on a small game folder it fails
# naming just the includes that run up its order (a listed one too, when a header makes it), the folder
# the order leaves out and the exception that no longer happens; the architecture page writes the order.
set(check "${SOURCE}/cmake/CheckGameLayers.cmake")

# The architecture page writes the same order as the check reads.
include("${SOURCE}/cmake/GameLayers.cmake")
string(REPLACE ";" " < " order "${GAME_LAYERS}")
file(READ "${SOURCE}/docs/architecture.md" page)
string(FIND "${page}" "\n${order}\n" at)
if(at EQUAL -1)
  message(FATAL_ERROR "docs/architecture.md does not write the order of layers as the check reads it:\n${order}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -DGAME_DIR=${SOURCE}/game -DROOT=${SOURCE}
                        -DLAYERS_FILE=${SOURCE}/cmake/GameLayers.cmake -P "${check}"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the game fails its order of layers:\n${out}${err}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -DGAME_DIR=${FIXTURE}/game -DROOT=${FIXTURE}
                        -DLAYERS_FILE=${FIXTURE}/Layers.cmake -P "${check}"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(text "${out}${err}")
if(rc EQUAL 0)
  message(FATAL_ERROR "a game whose includes run up its order passed the check")
endif()
foreach(named "game/weapons/Gun.cpp: #include \"game/player/Hero.h\" (weapons is below player)"
              "game/weapons/Aim.h: #include \"../player/Hero.h\""
              "game/weapons/Listed.h: #include \"game/player/Hero.h\" (weapons is below player; a header is no exception)"
              "game/player/UsesTop.cpp: #include \"game/Game.h\" (player is below the top)"
              "does not name: extra"
              "no longer happen (remove them)"
              "game/core/Gone.h -> game/player/Hero.h")
  string(FIND "${text}" "${named}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the check does not name ${named}:\n${text}")
  endif()
endforeach()
foreach(innocent "Allowed.cpp:" "Hero.h:" "Flags.h" "game/Game.h:")
  string(FIND "${text}" "${innocent}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "the check blames ${innocent}, whose includes keep to the order:\n${text}")
  endif()
endforeach()
