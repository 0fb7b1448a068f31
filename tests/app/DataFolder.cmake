# The real program with data folders it cannot use: it stops at once with a message a person can act on
# and a non-zero exit, blocks on nothing and leaves nothing behind.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

# refused(name dir expected...): the program run on `dir` ends within the timeout, non-zero, before its
# first scene, with every expected text in its message.
function(refused name dir)
  execute_process(COMMAND "${EXE}" --headless --frames 5 --data-dir "${dir}"
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 60)
  if(rc EQUAL 0 OR NOT rc MATCHES "^[0-9]+$")
    message(FATAL_ERROR "${name}: expected a non-zero exit, got '${rc}'\n${out}\n${err}")
  endif()
  if(out MATCHES "loaded")
    message(FATAL_ERROR "${name}: a scene was built\n${out}")
  endif()
  foreach(expected ${ARGN})
    string(FIND "${err}" "${expected}" found)
    if(found EQUAL -1)
      message(FATAL_ERROR "${name}: expected '${expected}' in the message, got:\n${err}")
    endif()
  endforeach()
  string(STRIP "${err}" err)
  message(STATUS "${name}: exit ${rc}: ${err}")
endfunction()

# A file where the folder should be, and on the way to it.
file(WRITE "${WORK}/file" "not a folder")
refused(folder_is_a_file "${WORK}/file"
  "the data folder ${WORK}/file is a file, not a folder: move it away, or give another folder with --data-dir")
refused(folder_below_a_file "${WORK}/file/cavebound" "cannot make the data folder ${WORK}/file/cavebound")

# Pipes in place of the files the game keeps: an open of one would wait for a writer for ever.
foreach(name settings.json analytics.jsonl characters.json)
  set(dir "${WORK}/pipe-${name}")
  file(MAKE_DIRECTORY "${dir}")
  execute_process(COMMAND mkfifo "${dir}/${name}")
  refused(pipe_as_${name} "${dir}" "${dir}/${name} is a named pipe, not a regular file" "move it away")
endforeach()

# A device, and a folder in place of the settings.
set(dir "${WORK}/device")
file(MAKE_DIRECTORY "${dir}")
file(CREATE_LINK /dev/zero "${dir}/settings.json" SYMBOLIC)
refused(device_as_settings "${dir}" "${dir}/settings.json is a device, not a regular file")

# A full disk and a read-only folder, each on a small file system of its own (a user and mount
# namespace stands in for a real disk; without one these two cases are skipped).
execute_process(COMMAND unshare -rm true RESULT_VARIABLE userns OUTPUT_QUIET ERROR_QUIET)
if(NOT userns EQUAL 0)
  message(STATUS "full disk, read-only folder: skipped, no user namespaces here")
  return()
endif()
foreach(case full readonly)
  set(dir "${WORK}/${case}")
  file(MAKE_DIRECTORY "${dir}")
  if(case STREQUAL "full")
    set(prepare "mount -t tmpfs -o size=64k tmpfs '${dir}' && (head -c 1048576 /dev/zero > '${dir}/filler' 2>/dev/null; true)")
    set(expected "the disk of the data folder ${dir} is full" "free some space")
  else()
    set(prepare "mount -t tmpfs tmpfs '${dir}' && mount -o remount,ro '${dir}'")
    set(expected "the data folder ${dir} cannot be written" "make it writable")
  endif()
  execute_process(COMMAND unshare -rm sh -c "${prepare} && \"$0\" --headless --frames 5 --data-dir '${dir}'; rc=$?; ls -A '${dir}' >&2; exit $rc" "${EXE}"
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 60)
  if(rc EQUAL 0 OR out MATCHES "loaded")
    message(FATAL_ERROR "${case}: the program started\n${out}\n${err}")
  endif()
  foreach(text ${expected})
    string(FIND "${err}" "${text}" found)
    if(found EQUAL -1)
      message(FATAL_ERROR "${case}: expected '${text}' in:\n${err}")
    endif()
  endforeach()
  if(err MATCHES "probe")
    message(FATAL_ERROR "${case}: a probe file was left behind:\n${err}")
  endif()
  string(STRIP "${err}" err)
  message(STATUS "${case}: exit ${rc}: ${err}")
endforeach()
