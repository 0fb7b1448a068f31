# The order of the game's folders, bottom first: a folder includes its own headers and those of the
# folders before it, never those after it. docs/architecture.md says what each layer holds.
set(GAME_LAYERS core frame weapons player loot steering enemies skills level bosses ui hub wiring scenes)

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
  # an enemy bullet hurts the player's health, found on what it hits
  "game/weapons/EnemyBullet.cpp -> game/player/PlayerHealth.h"
  # the player bullet's template has the active abilities injected (the bullet keeps them, unused so far)
  "game/weapons/WeaponPrefabs.cpp -> game/skills/ActiveAbilities.h"
  # the run data reads the chosen bonuses and the ability record, which check themselves against the skills
  "game/player/PlayerData.cpp -> game/skills/ActiveAbility.h"
  "game/player/PlayerData.cpp -> game/skills/Bonus.h"
  # the player root holds the skills and the count of enemies left for the level, and applies the bonuses
  "game/player/Player.cpp -> game/enemies/EnemiesCounter.h"
  "game/player/Player.cpp -> game/skills/PlayerSkills.h"
  "game/player/Player.cpp -> game/skills/Bonus.h"
  # the interaction zone takes loot items, shows the interact button, and asks the map and the count of enemies before an exit opens
  "game/player/PlayerInteractionZone.cpp -> game/loot/LootItem.h"
  "game/player/PlayerInteractionZone.cpp -> game/ui/InteractButton.h"
  "game/player/PlayerInteractionZone.cpp -> game/enemies/EnemiesCounter.h"
  "game/player/PlayerInteractionZone.cpp -> game/level/MapGenerator.h"
  # the pointer to the level's exit, which the player root shows when the hole opens
  "game/player/HolePointer.cpp -> game/level/LevelTransition.h"
  # the player's death opens the death panel; money shows the floating credits
  "game/player/PlayerDeath.cpp -> game/ui/DeathPanel.h"
  "game/player/PlayersMoney.cpp -> game/ui/CreditsFloatingPanel.h"
  # the summoner places its enemies through the level's spawner (its blood effects and bullets)
  "game/enemies/EnemiesSummoner.cpp -> game/level/EnemySpawner.h"
  # damage to an enemy charges the active ability, injected as the enemy's template is built
  "game/enemies/Enemy.cpp -> game/skills/ActiveAbilities.h"
  "game/enemies/EnemyPrefabs.cpp -> game/skills/ActiveAbilities.h"
  # dropped loot bounces off stones
  "game/loot/BaseWeaponLootItem.cpp -> game/level/Stone.h"
  "game/loot/LootItem.cpp -> game/level/Stone.h"
)
