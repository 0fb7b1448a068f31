/*
 * Mirrors a stick onto two widgets each frame: it first shows or hides them, then, if they show,
 * moves them. The references are fetched afresh and checked for null, so either widget may be
 * missing.
 */
#include "engine/ui/JoystickView.h"

#include "engine/core/GameObject.h"
#include "engine/input/OnScreenJoystick.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

namespace eng {

JoystickView::JoystickView(OnScreenJoystick& stick, RectTransform& base, RectTransform& knob, bool hideWhenReleased)
    : HideWhenReleased(hideWhenReleased), _stick(&stick), _base(&base), _knob(&knob) {}

void JoystickView::LateUpdate() {
    OnScreenJoystick* stick = _stick.Get();
    if (!stick) return;
    bool show = !HideWhenReleased || (stick->IsActiveAndEnabled() && stick->IsPressed());
    // The stick counts from the top left; the interface from the bottom left.
    float h = static_cast<float>(Screen::Height());
    for (auto* part : {_base.Get(), _knob.Get()}) {
        if (!part) continue;
        // Switches only on a change, so SetActive is not called every frame.
        if (part->GetGameObject().ActiveSelf() != show) part->GetGameObject().SetActive(show);
    }
    if (!show) return;
    // On a screen 1080 high, a centre 200 from the top lands at 880.
    if (auto* b = _base.Get()) b->SetScreenPosition({stick->Center().x, h - stick->Center().y});
    if (auto* k = _knob.Get()) k->SetScreenPosition({stick->Handle().x, h - stick->Handle().y});
}

}  // namespace eng
