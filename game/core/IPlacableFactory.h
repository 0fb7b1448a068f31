#pragma once
#include "engine/core/Math.h"

namespace eng {
class Transform;
class GameObject;
}  // namespace eng

namespace game {

class LevelsConfig;
class EffectsPool;
class BulletsPool;
class Enemy;

// What places a level's enemies.
class IPlacableFactory {
public:
    virtual ~IPlacableFactory() = default;
    virtual void Load(LevelsConfig& config) = 0;
    virtual Enemy* Create(int enemyIndex, eng::Vector2 at, eng::Transform* playerTransform, EffectsPool& effectsPool,
                          BulletsPool& arrowsPool) = 0;
};

}  // namespace game
