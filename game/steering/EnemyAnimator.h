#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {
class Animator;
}

namespace game {

// The enemy's side of its animation controller (on the same object): the run flag, the melee attack
// and the death. Without a controller every call does nothing but the death's change of layer.
class EnemyAnimator : public eng::Component {
public:
    static constexpr const char* RunKey = "Run";
    static constexpr const char* DeathKey = "Dead";
    static constexpr const char* MeleeAttackKey = "Attack";
    // The layer a dead body moves to, so that bullets and the living pass through it.
    static constexpr const char* DeadLayer = "TransparentObjects";

    eng::Animator* Aniamator() const { return _animator.Get(); }

    void Run(bool run);
    // Runs while the velocity is not zero.
    void Run(eng::Vector2 direction);
    void MeleeAttack();
    void Dead();

protected:
    void Awake() override;

private:
    eng::Ref<eng::Animator> _animator;  // on this same object
};

}  // namespace game
