#pragma once
#include <vector>

#include "engine/core/Prefab.h"
#include "engine/di/Container.h"
#include "game/core/IPlacableFactory.h"

namespace game {

// Makes enemies through the scene's container from the current level's templates.
class EnemyFactory final : public IPlacableFactory {
public:
    explicit EnemyFactory(eng::Container& container) : _diContainer(&container) {}

    // Keeps the current level's template list itself, not a copy.
    void Load(LevelsConfig& config) override;
    // The enemy's injection (and so its counting) runs before Initialize; null when the index is out of
    // range or the template has no Enemy.
    Enemy* Create(int enemyIndex, eng::Vector2 at, eng::Transform* playerTransform, EffectsPool& effectsPool,
                  BulletsPool& arrowsPool) override;
    Enemy* Create(const eng::Prefab& enemy, eng::Vector2 at, EffectsPool& bloodEffects, BulletsPool& arrowsPool);

    size_t TemplateCount() const { return _enemyPrefabs ? _enemyPrefabs->size() : 0; }

private:
    const std::vector<eng::Prefab>* _enemyPrefabs = nullptr;
    eng::Container* _diContainer;
};

}  // namespace game
