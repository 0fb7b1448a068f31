#include "game/enemies/EnemyFactory.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/enemies/Enemy.h"
#include "game/frame/LevelsConfig.h"

namespace game {

void EnemyFactory::Load(LevelsConfig& config) {
    if (LevelSettings* level = config.TryCurrentLevelSettings()) {
        _enemyPrefabs = &level->Enemies();
    } else {
        eng::Log::Error("enemy factory: level " + std::to_string(config.CurrentLevel) +
                        " is past the end of the chain of levels; no enemy templates");
        _enemyPrefabs = nullptr;
    }
}

Enemy* EnemyFactory::Create(int enemyIndex, eng::Vector2 at, eng::Transform*, EffectsPool& effectsPool,
                            BulletsPool& arrowsPool) {
    if (!_enemyPrefabs || enemyIndex < 0 || enemyIndex >= static_cast<int>(_enemyPrefabs->size())) {
        eng::Log::Error("enemy factory: no enemy template " + std::to_string(enemyIndex));
        return nullptr;
    }
    return Create((*_enemyPrefabs)[enemyIndex], at, effectsPool, arrowsPool);
}

Enemy* EnemyFactory::Create(const eng::Prefab& enemy, eng::Vector2 at, EffectsPool& bloodEffects,
                            BulletsPool& arrowsPool) {
    eng::GameObject& copy = _diContainer->Instantiate(enemy, at, eng::Vector3{}, nullptr);
    auto* unit = copy.GetComponent<Enemy>();
    if (!unit) {
        eng::Log::Error("enemy template \"" + enemy.Name + "\" has no Enemy");
        copy.GetScene().Destroy(copy);
        return nullptr;
    }
    unit->Initialize(bloodEffects, arrowsPool);
    return unit;
}

}  // namespace game
