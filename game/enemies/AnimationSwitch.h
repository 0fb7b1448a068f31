#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
}

namespace game {

// Animation-event hooks that switch one object on and off, so that a clip decides when a part of its
// object is live (a trap's spikes hurt only while they are up).
class AnimationSwitch : public eng::Component {
public:
    explicit AnimationSwitch(eng::GameObject* target = nullptr) : _target(target) {}

    void SwitchOn();
    void SwitchOff();

    const eng::MethodTableBase* Methods() const override;

private:
    eng::Ref<eng::GameObject> _target;
};

}  // namespace game
