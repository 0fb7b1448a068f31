#include "game/weapons/SplitBullet.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "game/weapons/Bullet.h"
#include "game/weapons/BulletsPool.h"

namespace game {

void SplitBullet::Init(BulletsPool* bulletsPool, int bulletsToSplit) {
    _bulletsPool = bulletsPool;
    _bulletsToSplit = bulletsToSplit;
}

void SplitBullet::Split(eng::Vector2 direction) {
    BulletsPool* pool = _bulletsPool.Get();
    if (!pool || _bulletsToSplit <= 0) return;
    eng::Vector2 own = GetTransform().Position();
    for (int i = 0; i < _bulletsToSplit; ++i) {
        int degrees = (i * 360) / _bulletsToSplit;
        float a = static_cast<float>(degrees) * eng::Deg2Rad;
        float c = std::cos(a), s = std::sin(a);
        eng::Vector2 v{direction.x * c - direction.y * s, direction.x * s + direction.y * c};
        eng::Vector2 at{own.x + v.x * _spawnOffset.x, own.y + v.y * _spawnOffset.y};
        Bullet* fragment = pool->GetArrow(at, {0, 0, 0});
        // An exhausted pool has said so; the fragments already out fly on.
        if (!fragment) return;
        fragment->Shoot(v, FragmentDamage, FragmentSpeed, BulletType::RoundExtraBig);
    }
}

}  // namespace game
