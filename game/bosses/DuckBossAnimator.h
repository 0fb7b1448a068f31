#pragma once
#include "game/steering/EnemyAnimator.h"

namespace game {

// The drill boss's side of its animation controller: the enemy's run flag, and the triggers of its
// jump, its bullet stream, its bazooka, its drilling and its death. The triggers are set whatever
// state the boss is in, after its death too.
class DuckBossAnimator : public EnemyAnimator {
public:
    static constexpr const char* JumpKey = "Jump";
    static constexpr const char* BulletFireKey = "BulletFire";
    static constexpr const char* BazookaKey = "Bazooka";
    static constexpr const char* ExplosionStartKey = "ExplosionStart";
    static constexpr const char* ExplosionEndKey = "ExplosionEnd";

    void Jump();
    void BulletFire();
    void EndBulletsFire();
    void Bazooka();
    void EndBazooka();
    void ExplosionStart();
    void ExplosionEnd();
    void Death();

    bool IsDead() const { return _dead; }

private:
    void Trigger(const char* name);
    void Reset(const char* name);

    bool _dead = false;
};

}  // namespace game
