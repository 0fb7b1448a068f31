#pragma once
#include "engine/core/Component.h"

namespace eng {

class OnScreenJoystick;
class RectTransform;

// Draws an on-screen stick with two widgets: the base at the stick's centre and the knob at its
// handle, placed after every frame's updates. With HideWhenReleased the two show only while the stick
// is held (put this component on their parent, not on them). Their images should not be raycast
// targets, or the interface would claim the presses the stick needs.
class JoystickView : public Component {
public:
    JoystickView(OnScreenJoystick& stick, RectTransform& base, RectTransform& knob, bool hideWhenReleased = true);

    bool HideWhenReleased;

private:
    void LateUpdate() override;
    Ref<OnScreenJoystick> _stick;
    Ref<RectTransform> _base;
    Ref<RectTransform> _knob;
};

}  // namespace eng
