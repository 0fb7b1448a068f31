#pragma once
#include <string>
#include <vector>

#include "engine/core/Prefab.h"

namespace game {

// Template names of the enemies' shared scene objects.
namespace EnemyPrefabNames {
inline constexpr const char* BloodSplash = "BloodSplash";
}

// Registers the blood-splash template and one enemy template per file of assets/enemies (named
// after the file), and tells the freezing bullets how an enemy freezes. Safe to call again.
void RegisterEnemyPrefabs();
// The enemy template of that name as it is made on a boss level: its death drops no loot.
eng::Prefab BossLevelEnemyPrefab(const std::string& name);
// The names of the enemy templates found in assets/enemies, sorted.
std::vector<std::string> EnemyTemplateNames();
// Reads every enemy template now, so bad data stops the start naming the file and field.
void ValidateEnemyData();

}  // namespace game
