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

# A script's background job starts with SIGINT ignored, and an ignored signal that arrives before the
# program has set up its handling is dropped by the kernel. The program blocks both signals before any
# of its code runs, so such a signal waits for it: sent as soon as the block shows in /proc (before the
# options are read and the data is checked), and a little later, it still ends the run with 130.
function(stop_early delay)
  execute_process(
    COMMAND bash -c [[
      trap '' INT
      "$1" --headless --frames 100000000 --data-dir "$2" 2>"$2/early.txt" >/dev/null &
      pid=$!
      # A lost signal would leave the program running: it is ended after a minute (the test then fails).
      ( sleep 60; kill -KILL $pid ) >/dev/null 2>&1 &
      watchdog=$!
      # The program itself, past the loader, once SIGINT (bit 2 of the mask) is blocked.
      for i in $(seq 100000); do
        blocked=0
        while read -r key value; do [ "$key" = SigBlk: ] && blocked=$(( 0x$value & 2 )); done < /proc/$pid/status
        [ "$blocked" != 0 ] && break
      done
      sleep "$3"
      kill -INT $pid
      wait $pid
      rc=$?
      kill $watchdog 2>/dev/null
      echo $rc
    ]] bash "${EXE}" "${WORK}" ${delay}
    OUTPUT_VARIABLE rc OUTPUT_STRIP_TRAILING_WHITESPACE)
  file(READ "${WORK}/early.txt" err)
  message(STATUS "SIGINT ignored at the start, sent ${delay} s after the block: exit ${rc}")
  if(NOT rc EQUAL 130 OR NOT err MATCHES "SIGINT, stopping")
    message(FATAL_ERROR "an early SIGINT to a program started with it ignored: exit ${rc}, expected 130\n${err}")
  endif()
endfunction()

stop_early(0)
stop_early(0.01)
stop_early(0.1)
