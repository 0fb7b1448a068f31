#pragma once
#include "engine/core/Math.h"
#include "game/level/BossTransition.h"
#include "game/level/LevelTransition.h"
#include "game/level/SecretLevelExit.h"
#include "game/level/SecretLevelTransition.h"
#include "game/level/ShopTransition.h"

namespace eng {
class Scene;
}

namespace game {

// The sorting order of the exits: over the floor, under the stones (the secret entrance hides under one).
constexpr int ExitSortingOrder = -10;

// The cave level's exit, hidden until the last enemy is gone.
LevelTransition& AddLevelTransition(eng::Scene& scene, const LevelTransition::Settings& settings);
// The secret entrance, hidden until the cave places it under a stone.
SecretLevelTransition& AddSecretLevelTransition(eng::Scene& scene, const SecretLevelTransition::Settings& settings);
// The secret room's exit; the room moves it to one of its escape points.
SecretLevelExit& AddSecretLevelExit(eng::Scene& scene, const SecretLevelExit::Settings& settings, eng::Vector2 position);
// The boss level's exit, hidden until the boss is gone.
BossTransition& AddBossTransition(eng::Scene& scene, const BossTransition::Settings& settings, eng::Vector2 position);
// The shop level's door, open from the start.
ShopTransition& AddShopTransition(eng::Scene& scene, const ShopTransition::Settings& settings, eng::Vector2 position);

}  // namespace game
