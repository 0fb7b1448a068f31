/*
 * Offers two methods by name through a method table, and each sets the target's active state or
 * does nothing without a target.
 */
#include "game/enemies/AnimationSwitch.h"

#include "engine/core/GameObject.h"

namespace game {

const eng::MethodTableBase* AnimationSwitch::Methods() const {
    // Static, so all instances share one table and the returned pointer stays valid.
    static const eng::MethodTable<AnimationSwitch> table{{"SwitchOn", &AnimationSwitch::SwitchOn},
                                                         {"SwitchOff", &AnimationSwitch::SwitchOff}};
    return &table;
}

void AnimationSwitch::SwitchOn() {
    if (auto* target = _target.Get()) target->SetActive(true);
}

void AnimationSwitch::SwitchOff() {
    if (auto* target = _target.Get()) target->SetActive(false);
}

}  // namespace game
