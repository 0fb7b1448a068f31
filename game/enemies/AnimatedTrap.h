#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Animator;
}

namespace game {

// Plays a trap's activation animation (the trigger "Activate" of the controller on its object) when
// something calls Activate, such as the trap's own clock.
class AnimatedTrap : public eng::Component {
public:
    static constexpr const char* ActivateKey = "Activate";

    void Activate();

protected:
    void Start() override;

private:
    eng::Ref<eng::Animator> _animator;
};

}  // namespace game
