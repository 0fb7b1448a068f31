# The hub through the real program, driven only by taps, keys and movement (scripted input): a first
# start with credits buys the cowboy, selects him and walks into a run in which the player is the
# cowboy (dressed in his clips, his whip on Q); the next start of the program finds him unlocked. The
# contraband shop sells a weapon's unlock, which the next start reads back.
# On the 1280 x 720 screen the cowboy's figure is at pixel 571,277, and the panel's buy button (the
# select button takes its place) at 1040,635.
include("${CMAKE_CURRENT_LIST_DIR}/RunCavebound.cmake")

# expect_lines_in_order(what lines...): each line is in the run's log, after the one before it.
function(expect_lines_in_order what)
  set(rest "${out}\n${err}")
  foreach(line ${ARGN})
    string(FIND "${rest}" "${line}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${what}: expected '${line}' (after the lines before it) in the run's log:\n${out}\n${err}")
    endif()
    string(LENGTH "${line}" length)
    math(EXPR at "${at} + ${length}")
    string(SUBSTRING "${rest}" ${at} -1 rest)
  endforeach()
endfunction()

function(expect_not what line)
  string(FIND "${out}\n${err}" "${line}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "${what}: '${line}' in the run's log:\n${out}\n${err}")
  endif()
endfunction()

# The game's protected form of an integer setting (the SHA-256 names of the key and of "_" + key, the
# value masked and its check), from the salt and multiplier the build ships: two settings.json entries.
function(to_int32 value out)
  if(value GREATER_EQUAL 2147483648)
    math(EXPR value "${value} - 4294967296")
  endif()
  set(${out} ${value} PARENT_SCOPE)
endfunction()
function(protected_setting key value out)
  file(READ "${SOURCE_ASSETS}/config/safe_prefs.json" prefs)
  string(JSON salt GET "${prefs}" salt)
  string(JSON multiplier GET "${prefs}" multiplier)
  string(SHA256 name "${key}")
  string(TOUPPER "${name}" name)
  string(SHA256 check "_${key}")
  string(TOUPPER "${check}" check)
  math(EXPR masked "${value} ^ ${salt}")
  to_int32(${masked} masked)
  # The check: v ^= v >> 16 (arithmetic), v *= multiplier, twice, then v ^= v >> 16, in 32 bits.
  math(EXPR v "${value} & 0xFFFFFFFF")
  foreach(round 1 2 3)
    to_int32(${v} signed)
    math(EXPR v "(${v} ^ ((${signed} >> 16) & 0xFFFFFFFF)) & 0xFFFFFFFF")
    if(NOT round EQUAL 3)
      math(EXPR v "(${v} * ${multiplier}) & 0xFFFFFFFF")
    endif()
  endforeach()
  to_int32(${v} v)
  set(${out} "\"${name}\": ${masked}, \"${check}\": ${v}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${WORK}")
set(data "${WORK}/data")
file(MAKE_DIRECTORY "${data}")
protected_setting(Credits 200 credits)
file(WRITE "${data}/settings.json" "{\"TutorialDone\": 1, ${credits}}")

set(cowboy "571,277")
set(button "1040,635")
# Tap the cowboy, buy him, select him, walk right and down onto the way into the caves, and press E
# there; three seconds on the map, then Q in the first level.
run_cavebound(--headless --frames 760 --data-dir "${data}"
  --input "0,0,0.5\;0,0,1@${cowboy}\;0,0,0.5@${button}\;0,0,0.5@${button}\;1,0,0.5\;0,-1,2\;0,0,9"
  --keys "E,5.3\;Q,10.5")
string(FIND "${err}" "Cannot load file at ${data}/characters.json. File does not exist!" missing)
if(missing EQUAL -1)
  message(FATAL_ERROR "a first start did not say that characters.json is missing:\n${err}")
endif()
expect_lines_in_order("the first start"
  "scene 1 loaded"
  "Writing file for the first time!" "saved characters.json" "CHARACTERS DATA SAVED"
  "character bought Cowboy for 150"
  "dressed as Cowboy" "character selected Cowboy"
  "run started with Cowboy" "level map" "scene 3 loaded"
  "level 0 started" "dressed as Cowboy"
  "ability CowboyAbility\n")
if(NOT EXISTS "${data}/characters.json")
  message(FATAL_ERROR "no characters.json after the purchase")
endif()
file(SIZE "${data}/characters.json" size)
if(NOT size EQUAL 80)
  message(FATAL_ERROR "characters.json holds ${size} bytes, not the 80 of three encrypted flags")
endif()
file(READ "${data}/characters.json" bytes HEX)
string(FIND "${bytes}" "4f70656e6564" plain)  # "Opened" in the clear
if(NOT plain EQUAL -1)
  message(FATAL_ERROR "characters.json holds its text in the clear")
endif()
expect_not("the first start" "Opened")

# The next start: the cowboy is open (his panel offers the select button where the buy button was),
# with the 50 credits left, which would not buy him.
run_cavebound(--headless --frames 150 --data-dir "${data}"
  --input "0,0,0.5\;0,0,1@${cowboy}\;0,0,0.5@${button}\;0,0,0.5")
expect_lines_in_order("the next start" "loaded characters.json" "scene 1 loaded" "character selected Cowboy")
expect_not("the next start" "character bought")
expect_not("the next start" "Cannot load file at ${data}/characters.json")
message(STATUS "the cowboy bought, played and still open at the next start")

# The contraband shop: with exactly its price, the miner selected (his figure at 294,277) walks below
# the figures to the first stand and uses it with E; the next start reads the unlock back.
set(shop "${WORK}/shop")
file(MAKE_DIRECTORY "${shop}")
protected_setting(Credits 10 credits)
file(WRITE "${shop}/settings.json" "{\"TutorialDone\": 1, ${credits}}")
run_cavebound(--headless --frames 420 --data-dir "${shop}"
  --input "0,0,0.5\;0,0,0.5@294,277\;0,0,0.5@${button}\;0,-1,0.6\;1,0,4\;0,1,0.15\;0,0,1"
  --keys "E,6.6\;E,6.8")
expect_lines_in_order("the contraband shop" "character selected Miner" "Writing file for the first time!"
  "saved weapons.json" "WEAPONS DATA SAVED" "weapon unlocked ClusterPistol for 10")
string(REGEX MATCHALL "weapon unlocked" unlocks "${out}")
list(LENGTH unlocks count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "the second press bought again (${count} unlocks):\n${out}")
endif()
run_cavebound(--headless --frames 30 --data-dir "${shop}")
expect_lines_in_order("the start after the unlock" "loaded weapons.json" "loaded weapons.json" "scene 1 loaded")
