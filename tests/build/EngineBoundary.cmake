# The engine-boundary check of the build: silent on the real engine, and on a small engine folder
# that includes game headers (by name and by a relative path) it fails naming just those files.
set(check "${SOURCE}/cmake/CheckEngineBoundary.cmake")

execute_process(COMMAND ${CMAKE_COMMAND} -DENGINE_DIR=${SOURCE}/engine -DGAME_DIR=${SOURCE}/game -DROOT=${SOURCE}
                        -P "${check}"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the real engine fails its boundary check:\n${out}${err}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -DENGINE_DIR=${FIXTURE}/engine -DGAME_DIR=${FIXTURE}/game -DROOT=${FIXTURE}
                        -P "${check}"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(text "${out}${err}")
if(rc EQUAL 0)
  message(FATAL_ERROR "an engine that includes the game passed the boundary check")
endif()
foreach(named "engine/render/ByName.cpp: #include \"game/level/Stone.h\"" "engine/ui/ByPath.h: #include \"../../game/frame/Pools.h\"")
  string(FIND "${text}" "${named}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the check does not name ${named}:\n${text}")
  endif()
endforeach()
string(FIND "${text}" "Fine.h" at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "the check blames a file that includes no game header:\n${text}")
endif()
