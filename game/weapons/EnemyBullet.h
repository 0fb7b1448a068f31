#pragma once
#include "engine/core/Math.h"
#include "game/weapons/Bullet.h"

namespace eng {
class Collider2D;
struct Collision2D;
}  // namespace eng

namespace game {

class BulletsPool;
class SineBullet;
class SplitBullet;

// A bullet of enemies, turrets and bosses: hurts only the player, may weave and split on a wall.
// Its modes last for one flight: back in the pool it is a plain bullet again.
class EnemyBullet : public Bullet {
public:
    bool IsSineBullet() const { return _isSine; }
    void SetIsSineBullet(bool sine);
    bool IsSplitBullet() const { return _isSplit; }
    void SetIsSplitBullet(bool split);

    // Stops the body and weaves along `direction` from where the bullet is.
    void AddSineEffect(eng::Vector3 direction);
    void AddSplitEffect(BulletsPool* bullets, int bulletsToSplit);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;

private:
    eng::Ref<SineBullet> _sineBullet;
    eng::Ref<SplitBullet> _splitBullet;
    eng::Ref<eng::Collider2D> _bulletCollider;
    bool _isSine = false;
    bool _isSplit = false;
};

}  // namespace game
