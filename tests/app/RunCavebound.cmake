# run_cavebound(args...): runs the program with the given arguments and stops the test when it fails.
# Leaves its standard output in `out` and its standard error in `err` in the caller's scope.
function(run_cavebound)
  execute_process(COMMAND "${EXE}" ${ARGN}
    OUTPUT_VARIABLE output ERROR_VARIABLE error RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cavebound ${ARGN} exited with ${rc}\n${output}\n${error}")
  endif()
  set(out "${output}" PARENT_SCOPE)
  set(err "${error}" PARENT_SCOPE)
endfunction()

# use_unarmed_miner(): later runs read a copy of the assets (SOURCE_ASSETS) in which the starting
# character carries no gun, so the pickaxe is its only weapon (the runs pick it with the key 1, as
# nothing is selected on its own without a gun): for runs about mining or about the enemies winning.
function(use_unarmed_miner)
  file(REMOVE_RECURSE "${WORK}/assets")
  file(COPY "${SOURCE_ASSETS}/" DESTINATION "${WORK}/assets")
  file(READ "${WORK}/assets/characters/Miner.json" miner)
  string(REGEX REPLACE "\"Weapons\": \\[[^]]*\\]" "\"Weapons\": []" miner "${miner}")
  file(WRITE "${WORK}/assets/characters/Miner.json" "${miner}")
  set(ENV{CAVEBOUND_ASSETS_DIR} "${WORK}/assets")
endfunction()

# expect_in_order(lines...): each line is found in the run's standard output (`out`), after the one
# before it.
function(expect_in_order)
  set(from 0)
  foreach(line ${ARGN})
    string(SUBSTRING "${out}" ${from} -1 rest)
    string(FIND "${rest}" "${line}" found)
    if(found EQUAL -1)
      message(FATAL_ERROR "expected '${line}' (in this order: ${ARGN}) in:\n${out}\n${err}")
    endif()
    math(EXPR from "${from} + ${found}")
  endforeach()
endfunction()
