#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Animator;
}

namespace game {

// The marauders' king's side of its animation controller: walking, shooting, single blasts and the
// death. After the death only the death shows.
class MarodeurBossAnimator : public eng::Component {
public:
    static constexpr const char* MovingKey = "Moving";
    static constexpr const char* ShootingKey = "Shooting";
    static constexpr const char* SingleShotKey = "SingleShot";
    static constexpr const char* DeathKey = "Dead";

    void Run(bool run);
    void Shoot(bool shooting);
    void SingleShot();
    void Death();

    bool IsDead() const { return _dead; }

protected:
    void Start() override;

private:
    eng::Animator* Controller();

    eng::Ref<eng::Animator> _animator;
    bool _dead = false;
};

}  // namespace game
