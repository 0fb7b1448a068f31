# SIGINT and SIGTERM end the real program within a second, with 130 and 143, whatever it is doing:
# checking data, generating the largest cave allowed, or running frames.
file(REMOVE_RECURSE "${WORK}")
file(COPY "${SOURCE_ASSETS}/" DESTINATION "${WORK}/assets")
file(READ "${WORK}/assets/levels/Cave2.json" level)
string(REGEX REPLACE "\"_levelSize\": [0-9]+" "\"_levelSize\": 200" level "${level}")
file(WRITE "${WORK}/assets/levels/Cave2.json" "${level}")
set(ENV{CAVEBOUND_ASSETS_DIR} "${WORK}/assets")

# stop_after(signal seconds expected_exit_code)
function(stop_after signal seconds expected)
  execute_process(
    COMMAND bash -c [[
      timeout 60 "$1" --headless --scene 2 --frames 100000000 --data-dir "$2" 2>"$2/err.txt" >"$2/out.txt" &
      pid=$!
      # Counted from the first scene, not from the launch: a loaded machine may take long to get there.
      for i in $(seq 600); do grep -q "scene 0 loaded" "$2/out.txt" && break; sleep 0.05; done
      sleep "$3"
      sent=$(date +%s%N)
      kill -"$4" $pid
      wait $pid
      rc=$?
      echo "$rc $(( ($(date +%s%N) - sent) / 1000000 ))"
    ]] bash "${EXE}" "${WORK}" ${seconds} ${signal}
    OUTPUT_VARIABLE result OUTPUT_STRIP_TRAILING_WHITESPACE)
  separate_arguments(result)
  list(GET result 0 rc)
  list(GET result 1 ms)
  file(READ "${WORK}/err.txt" err)
  message(STATUS "SIG${signal} after ${seconds} s: exit ${rc} ${ms} ms after the signal")
  if(NOT rc EQUAL expected)
    message(FATAL_ERROR "SIG${signal} after ${seconds} s: exit ${rc}, expected ${expected}\n${err}")
  endif()
  # The program's own line: it ended itself rather than being killed by the signal.
  string(FIND "${err}" "SIG${signal}, stopping" said)
  if(said EQUAL -1)
    message(FATAL_ERROR "SIG${signal}: the program did not handle the signal\n${err}")
  endif()
  if(ms GREATER_EQUAL 1000)
    message(FATAL_ERROR "SIG${signal} after ${seconds} s: the program took ${ms} ms to end")
  endif()
endfunction()

stop_after(INT 0.3 130)
stop_after(TERM 1 143)
stop_after(INT 2 130)
stop_after(TERM 4 143)
