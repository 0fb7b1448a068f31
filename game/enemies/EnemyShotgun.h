#pragma once
#include "engine/core/Component.h"
#include "game/enemies/IEnemyWeapon.h"

namespace game {

class BulletsPool;
class FerrowPattern;

// Fires a bullet pattern: each non-zero cell is one bullet, started that many direction-lengths from
// the gun along its column's direction in a fan around the shot direction.
class EnemyShotgun : public eng::Component, public IEnemyWeapon {
public:
    explicit EnemyShotgun(FerrowPattern* pattern = nullptr) : _ferrowPattern(pattern) {}

    // Keeps the pool and rebuilds the pattern's grid.
    void Init(BulletsPool* bullets) override;
    void Shoot(eng::Vector2 shotDirection) override;

    FerrowPattern* Pattern() const { return _ferrowPattern; }

private:
    FerrowPattern* _ferrowPattern;  // a shared data asset: lives as long as the program
    BulletsPool* _pool = nullptr;   // a scene pool: outlives every enemy
};

}  // namespace game
