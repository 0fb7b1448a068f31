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
