#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {
class Animator;
}

namespace game {

// The whip swing: plays its attack and keeps the direction it started in for the whole swing, even
// while the character turns, then switches itself off. What it hurts is what its object carries.
class Whip : public eng::Component {
public:
    static constexpr const char* AttackTrigger = "Attack";

    struct Settings {
        float SwingTime = 0.5f;
        eng::Animator* Animator = nullptr;  // null: the object's own
    };

    explicit Whip(Settings settings);

    eng::Vector3 LockedRotation() const { return _lockedRotation; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    eng::Routine SwitchOffLater();

    Settings _settings;
    eng::Ref<eng::Animator> _animator;
    eng::Vector3 _lockedRotation{};
};

}  // namespace game
