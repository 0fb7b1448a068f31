# Copies of the shipped assets, each with one fault: the program stops before its first scene with a
# non-zero exit and a message naming the file and the field.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

# bad_copy(name file how from to expected...): `how` is REPLACE (the regex `from` becomes `to`),
# TRUNCATE (the first `from` bytes are kept), EMPTY, WRITE (the file holds just `from`) or FIFO (a named
# pipe stands in its place). Every expected text must be in the message.
function(bad_copy name file how from to)
  set(assets "${WORK}/${name}/assets")
  file(REMOVE_RECURSE "${WORK}/${name}")
  file(COPY "${SOURCE_ASSETS}/" DESTINATION "${assets}")
  file(READ "${assets}/${file}" text)
  if(how STREQUAL "REPLACE")
    string(REGEX REPLACE "${from}" "${to}" changed "${text}")
    if(changed STREQUAL text)
      message(FATAL_ERROR "${name}: '${from}' is not in ${file}")
    endif()
  elseif(how STREQUAL "TRUNCATE")
    string(SUBSTRING "${text}" 0 ${from} changed)
  elseif(how STREQUAL "WRITE")
    set(changed "${from}")
  else()
    set(changed "")
  endif()
  if(how STREQUAL "FIFO")
    file(REMOVE "${assets}/${file}")
    execute_process(COMMAND mkfifo "${assets}/${file}" RESULT_VARIABLE made)
    if(NOT made EQUAL 0)
      message(FATAL_ERROR "${name}: cannot make a named pipe")
    endif()
  else()
    file(WRITE "${assets}/${file}" "${changed}")
  endif()

  set(ENV{CAVEBOUND_ASSETS_DIR} "${assets}")
  # A start that blocks or runs away on the bad copy is a fault too: it ends by the timeout.
  execute_process(COMMAND "${EXE}" --headless --frames 5 --data-dir "${WORK}/${name}/data"
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 60)
  if(rc EQUAL 0)
    message(FATAL_ERROR "${name}: the program started on bad data\n${out}\n${err}")
  endif()
  string(FIND "${out}" "loaded" loaded)
  if(NOT loaded EQUAL -1)
    message(FATAL_ERROR "${name}: a scene was built before the data was checked\n${out}\n${err}")
  endif()
  if(err MATCHES "bad_alloc|what\\(\\)")
    message(FATAL_ERROR "${name}: the message names no field:\n${err}")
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

bad_copy(truncated_animation animations/Player.json TRUNCATE 200 ""
  "animations/Player.json: not valid JSON")
bad_copy(zero_frame_duration animations/Player.json REPLACE "\"frameDuration\": 0.4" "\"frameDuration\": 0"
  "animations/Player.json: field 'clips[0].frameDuration': must be above 0")
bad_copy(animation_without_sprite animations/Player.json REPLACE "Miner_idle_1" "Miner_idle_9"
  "animations/Player.json: field 'clips[0].frames[1]': no sprite named \"Miner_idle_9\"")
bad_copy(empty_sprite_sheet sprites/crystal.txt EMPTY "" ""
  "sprites/crystal.txt: defines no sprite")
bad_copy(renamed_physics_layer config/physics_layers.json REPLACE "\"PlayerBullet\"" "\"PlayerShot\""
  "config/physics_layers.json: field 'Layers': no layer named \"PlayerBullet\"")
bad_copy(attack_speed_zero weapons/templates/Pistol.json REPLACE "\"AttackSpeed\": 0.5" "\"AttackSpeed\": 0"
  "weapons/templates/Pistol.json: field 'AttackSpeed': must be above 0, not 0\n")
bad_copy(negative_bullets weapons/Pistol.json REPLACE "\"MaxBullets\": 60" "\"MaxBullets\": -5"
  "weapons/Pistol.json: field 'MaxBullets': must be at least 0, not -5")
bad_copy(bullet_speed_beyond_float weapons/templates/Pistol.json REPLACE "\"MaxBulletSpeed\": 9" "\"MaxBulletSpeed\": 1e39"
  "weapons/templates/Pistol.json: field 'Gun.MaxBulletSpeed': number out of range")
bad_copy(bullet_speed_too_high weapons/templates/Pistol.json REPLACE "\"MaxBulletSpeed\": 9" "\"MaxBulletSpeed\": 500"
  "weapons/templates/Pistol.json: field 'Gun.MaxBulletSpeed': must be above 0 and at most 100, not 500\n")
bad_copy(chance_above_one levels/Cave1.json REPLACE "\"_crystallSpawnChance\": 0.1" "\"_crystallSpawnChance\": 1.5"
  "levels/Cave1.json: field '_crystallSpawnChance': must be from 0 to 1, not 1.5")
bad_copy(build_index_without_scene levels/Cave1.json REPLACE "\"_levelBuildId\": 2" "\"_levelBuildId\": 42"
  "levels/Cave1.json: field '_levelBuildId': no scene of the build has index 42")
bad_copy(level_too_big levels/Cave1.json REPLACE "\"_levelSize\": [0-9]+" "\"_levelSize\": 800"
  "levels/Cave1.json: field '_levelSize': must be from 5 to 200, not 800")
bad_copy(negative_hit_points characters/RunData.json REPLACE "\"CurrentHP\": 10" "\"CurrentHP\": -3"
  "characters/RunData.json: field 'CurrentHP': must be from 1 to 10, not -3")
bad_copy(character_nothing_else_reads characters/Miner.json REPLACE "\"MaxHP\": 10" "\"MaxHP\": -1"
  "characters/Miner.json: field 'MaxHP': must be at least 1, not -1")
bad_copy(truncated_translation localization/ru.json TRUNCATE 40 ""
  "localization/ru.json: not valid JSON")
bad_copy(unknown_theme levels/Cave2.json REPLACE "theme_caves" "theme_nowhere"
  "levels/Cave2.json: field 'Theme': no sound clip named \"theme_nowhere\"")
bad_copy(caster_without_spells enemies/CaveTecnoGoblin.json REPLACE "\"SkillNames\": \\[[^]]*\\]" "\"SkillNames\": []"
  "enemies/CaveTecnoGoblin.json: field 'Behaviour.SkillNames': needs at least one spell")
bad_copy(too_many_traps levels/Cave3.json REPLACE "\"Count\": 3" "\"Count\": 40"
  "levels/Cave3.json: field '_traps[0].Count': must be from 0 to 16, not 40")
bad_copy(unknown_trap levels/Cave3.json REPLACE "\"WallTurret\"" "\"WallCannon\""
  "levels/Cave3.json: field '_traps[1].Template': unknown template \"WallCannon\"")
bad_copy(spikes_that_never_rise animations/traps/SpikeTrap.json REPLACE "\"SwitchOn\"" "\"SwitchUp\""
  "enemies/traps/SpikeTrap.json: field 'Animation': has no event \"SwitchOn\"")
bad_copy(negative_store_price shop/items/Potion.json REPLACE "\"Cost\": 12" "\"Cost\": -12"
  "shop/items/Potion.json: field 'Cost': must be from 0 to 1000000, not -12")
bad_copy(store_price_beyond_the_discount shop/items/Potion.json REPLACE "\"Cost\": 12" "\"Cost\": 900000000"
  "shop/items/Potion.json: field 'Cost': must be from 0 to 1000000, not 900000000")
bad_copy(weapon_price_beyond_the_discount weapons/Pistol.json REPLACE "\"CostInShop\": 30" "\"CostInShop\": 2000000000"
  "weapons/Pistol.json: field 'CostInShop': must be from 0 to 1000000, not 2000000000")
bad_copy(store_point_without_item shop/Merchant.json REPLACE ", \"shop/items/Weapon\"\\]" "]"
  "shop/Merchant.json: field 'StoreItems': needs an item template for every store point: 4 points, 3 templates")
bad_copy(stand_off_the_shop_floor shop/Merchant.json REPLACE "\\[8, 3\\]" "[8, 30]"
  "shop/Merchant.json: field 'StorePoints[3]': lies outside the floor of levels/arenas/Shop")
bad_copy(free_ability abilities/MinerAbility.json REPLACE "\"ReloadValue\": 10" "\"ReloadValue\": 0"
  "abilities/MinerAbility.json: field 'ReloadValue': must be at least 1, not 0")
bad_copy(ability_icon_missing abilities/CowboyAbility.json REPLACE "ability_whip" "ability_lasso"
  "abilities/CowboyAbility.json: field 'AbilityIcon': no sprite named \"ability_lasso\"")
bad_copy(fire_field_without_flames effects/FireField.json REPLACE "\"Elements\": \\[" "\"Elements\": [], \"Unused\": ["
  "effects/FireField.json: field 'Elements': needs at least one flame")
bad_copy(explosion_on_unknown_layer effects/Explosion.json REPLACE "\"Walls\"" "\"Wall\""
  "effects/Explosion.json: field 'DamageLayers[1]': no layer named \"Wall\"")
bad_copy(character_with_negative_price characters/Cowboy.json REPLACE "\"CostInShop\": 150" "\"CostInShop\": -5"
  "characters/Cowboy.json: field 'CostInShop': must be at least 0, not -5")
bad_copy(unlock_with_negative_price weapons/ClusterPistol.json REPLACE "\"CreditsCost\": 10" "\"CreditsCost\": -1"
  "weapons/ClusterPistol.json: field 'CreditsCost': must be at least 0, not -1")
bad_copy(save_key_too_short config/save_keys.json REPLACE "\"KEY\": \"[^\"]*\"" "\"KEY\": \"c2hvcnQ=\""
  "config/save_keys.json: field 'KEY': must be Base64 text of 44 characters, not 8")
bad_copy(character_without_texts characters/Cowboy.json REPLACE "\"SkinName\": \"Cowboy\"" "\"SkinName\": \"Outlaw\""
  "characters/CharactersDatabase.json: field 'Characters[2]': no 'en' text for the key \"OutlawName\"")
bad_copy(hub_without_a_place_for_every_figure hub/Hub.json REPLACE ", \\[6, 4\\]\\]" "]"
  "hub/Hub.json: field 'FigurePoints': holds 2 points for the 3 characters of the database")

# Points, colours and sounds are bounded: a muzzle beyond what a float holds, or far beyond its gun,
# would abort the physics on the first shot; a song repeated or slowed without end would fill the memory.
bad_copy(point_beyond_float weapons/templates/Pistol.json REPLACE "\"Muzzle\": \\[0.5, 0.1\\]" "\"Muzzle\": [1e39, 0.1]"
  "weapons/templates/Pistol.json: field 'Gun.Muzzle': x must be from -10 to 10, not 1e+39")
bad_copy(point_far_off weapons/templates/Pistol.json REPLACE "\"Muzzle\": \\[0.5, 0.1\\]" "\"Muzzle\": [0.5, 3e38]"
  "weapons/templates/Pistol.json: field 'Gun.Muzzle': y must be from -10 to 10, not 3e+38")
bad_copy(colour_out_of_range weapons/templates/LaserGun.json REPLACE "\\[0.35, 0.85, 1.0, 0.9\\]" "[0.35, 0.85, 1.0, 90]"
  "weapons/templates/LaserGun.json: field 'Gun.Lazer.Color': alpha must be from 0 to 1, not 90")
bad_copy(map_step_far_off levels/LevelsMap.json REPLACE "\\[-7, -3\\]" "[-7, 1e30]"
  "levels/LevelsMap.json: field '_levelsSteps[0]': y must be from -1000 to 1000, not 1e+30")
bad_copy(song_repeated_for_ever sounds/clips.json REPLACE "\"repeat\": 32," "\"repeat\": 2000000000,"
  "sounds/clips.json: field 'clips.theme_caves.voices[2].repeat': would make the voice last 1e+09 s; a clip may last at most 180 s")
bad_copy(song_of_a_slow_beat sounds/clips.json REPLACE "\"beat\": 0.25," "\"beat\": 1000000,"
  "sounds/clips.json: field 'clips.theme_caves.beat': must be above 0 and at most 10, not 1e+06")
bad_copy(song_of_long_notes sounds/clips.json REPLACE "C8:0.5 -:1.5" "C8:0.5 -:100000"
  "sounds/clips.json: field 'clips.theme_caves.voices[2].notes': would make the voice last 25000.125 s")

# The translation table nests its elements at most 64 deep; 50,000 would overflow the stack.
string(REPEAT "<b>" 50000 deep_open)
string(REPEAT "</b>" 50000 deep_close)
bad_copy(markup_nested_too_deep localization/Localization.xml REPLACE "<En>Play</En>" "<En>${deep_open}Play${deep_close}</En>"
  "localization/Localization.xml: field 'line 4': elements nested deeper than 64 levels")

# Every field the game needs is required, and the fault is blamed on the file that holds it.
bad_copy(character_of_nothing characters/Miner.json WRITE "{}" ""
  "characters/Miner.json: field 'MaxHP': missing (an integer is required)")
bad_copy(character_of_no_hit_points characters/Cowboy.json REPLACE "\"CurrentHP\": 10" "\"CurrentHP\": 0"
  "characters/Cowboy.json: field 'CurrentHP': must be from 1 to 10, not 0")
bad_copy(character_without_weapons characters/Cowboy.json REPLACE "\"Weapons\": \\[[^]]*\\]," ""
  "characters/Cowboy.json: field 'Weapons': missing")
bad_copy(level_of_a_build_index_alone levels/Cave2.json WRITE "{\"_levelBuildId\": 2}" ""
  "levels/Cave2.json: field 'Palette': missing")
bad_copy(level_without_theme levels/Cave2.json REPLACE "\"Theme\": \"theme_caves\"," ""
  "levels/Cave2.json: field 'Theme': missing")
bad_copy(level_without_build_index levels/Cave1.json REPLACE "\"_levelBuildId\": 2," ""
  "levels/Cave1.json: field '_levelBuildId': missing")
bad_copy(level_on_the_final_scene levels/Cave1.json REPLACE "\"_levelBuildId\": 2," "\"_levelBuildId\": 7,"
  "levels/LevelsConfig.json: field '_levels[0]': levels/Cave1.json: field '_levelBuildId': scene 7 is no level scene")
bad_copy(level_without_enemy_counts levels/Cave1.json REPLACE "\"_maxEnemiesCount\": \\[[^]]*\\]," ""
  "levels/Cave1.json: field '_maxEnemiesCount': missing")

# A pipe in place of a data file would block the start for ever.
bad_copy(pattern_is_a_pipe patterns/Fan.txt FIFO "" ""
  "patterns/Fan.txt is not a regular file")
bad_copy(pattern_cell_far_off patterns/Fan.txt REPLACE "^0" "3e30"
  "patterns/Fan.json: field '_patternFile': patterns/Fan.txt: row 1 field 1 must be from -10 to 10, not 3e+30")
bad_copy(explosion_beyond_its_cave effects/Explosion.json REPLACE "\"Radius\": [0-9.]+" "\"Radius\": 3e38"
  "effects/Explosion.json: field 'Radius': must be above 0 and at most 10, not 3e+38")
bad_copy(enemy_seeing_for_ever enemies/CaveBrute.json REPLACE "\"DetectionRange\": [0-9.]+" "\"DetectionRange\": 1e30"
  "enemies/CaveBrute.json: field 'DetectionRange': must be above 0 and at most 50, not 1e+30")
