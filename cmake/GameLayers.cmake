# The order of the game's folders, bottom first: a folder includes its own headers and those of the
# folders before it, never those after it. docs/architecture.md says what each layer holds.
set(GAME_LAYERS core frame weapons player steering enemies loot skills level bosses ui hub wiring scenes)

# Includes that still run up the order, each with the reason it is not yet turned around.
set(GAME_LAYER_EXCEPTIONS
  # the scene switcher resets the run data when a new run starts
  "game/frame/SceneSwitcher.cpp -> game/player/PlayerDataManager.h"
  # guns draw ammunition from their holder's inventory and aim through the player's weapon holder, which holds the guns
  "game/weapons/BulletModifiers.cpp -> game/player/Inventory.h"
  "game/weapons/BulletModifiers.cpp -> game/player/PlayerWeaponHolder.h"
  "game/weapons/Gun.cpp -> game/player/Inventory.h"
  "game/weapons/Gun.cpp -> game/player/PlayerWeaponHolder.h"
  "game/weapons/GunFieldOfView.cpp -> game/player/Inventory.h"
  "game/weapons/GunFieldOfView.cpp -> game/player/PlayerWeaponHolder.h"
  "game/weapons/VampireBullet.cpp -> game/player/Inventory.h"
  # an enemy bullet hurts the player's health, which flashes with the weapons' hit animation
  "game/weapons/EnemyBullet.cpp -> game/player/PlayerHealth.h"
  # a player bullet charges the active ability, which throws weapons' explosions
  "game/weapons/PlayerBullet.h -> game/skills/ActiveAbilities.h"
  # weapon templates are built from the weapon records, which the loot and the trade share
  "game/weapons/WeaponPrefabs.cpp -> game/loot/WeaponLoot.h"
  "game/weapons/WeaponTemplate.cpp -> game/loot/WeaponLoot.h"
  # the run data and the inventory carry weapon records, bonuses and the ability record
  "game/player/Inventory.cpp -> game/loot/WeaponLoot.h"
  "game/player/Player.cpp -> game/loot/WeaponLoot.h"
  "game/player/PlayerData.h -> game/loot/WeaponLoot.h"
  "game/player/PlayerData.h -> game/skills/ActiveAbility.h"
  "game/player/PlayerData.h -> game/skills/Bonus.h"
  # the player root holds the skills and the count of enemies left for the level
  "game/player/Player.cpp -> game/enemies/EnemiesCounter.h"
  "game/player/Player.cpp -> game/skills/PlayerSkills.h"
  "game/player/Player.h -> game/enemies/EnemiesCounter.h"
  "game/player/Player.h -> game/skills/PlayerSkills.h"
  # the interaction zone takes loot items, shows the interact button, and asks the map and the count of enemies before an exit opens
  "game/player/PlayerInteractionZone.cpp -> game/loot/LootItem.h"
  "game/player/PlayerInteractionZone.cpp -> game/ui/InteractButton.h"
  "game/player/PlayerInteractionZone.h -> game/enemies/EnemiesCounter.h"
  "game/player/PlayerInteractionZone.h -> game/level/MapGenerator.h"
  "game/player/PlayerInteractionZone.h -> game/ui/InteractButton.h"
  # the hole pointer points at the level's exit
  "game/player/HolePointer.cpp -> game/level/LevelTransition.h"
  "game/player/HolePointer.h -> game/level/LevelTransition.h"
  # the player's death opens the death panel; money shows the floating credits
  "game/player/PlayerDeath.cpp -> game/ui/DeathPanel.h"
  "game/player/PlayerDeath.h -> game/ui/DeathPanel.h"
  "game/player/PlayersMoney.cpp -> game/ui/CreditsFloatingPanel.h"
  # the steering agent drives the enemy's animator
  "game/steering/Movement.cpp -> game/enemies/EnemyAnimator.h"
  "game/steering/SteeringAgent.cpp -> game/enemies/EnemyAnimator.h"
  # an enemy carries its drop table
  "game/enemies/Enemy.cpp -> game/loot/EnemyLoot.h"
  "game/enemies/EnemyPrefabs.cpp -> game/loot/EnemyLoot.h"
  "game/enemies/EnemyTemplate.h -> game/loot/EnemyLoot.h"
  # the last death opens the level's exit; the summoner places through the level's spawner
  "game/enemies/EnemiesCounter.cpp -> game/level/LevelTransition.h"
  "game/enemies/EnemiesSummoner.h -> game/level/EnemySpawner.h"
  # damage to an enemy charges the active ability
  "game/enemies/Enemy.h -> game/skills/ActiveAbilities.h"
  # dropped loot bounces off stones
  "game/loot/BaseWeaponLootItem.cpp -> game/level/Stone.h"
  "game/loot/LootItem.cpp -> game/level/Stone.h"
)
