#pragma once
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace testsupport {

// A finger put down and lifted on a widget, where it stands on the screen.
inline void TapOn(const eng::RectTransform& widget) {
    const eng::Vector2 at = widget.ScreenPosition();
    eng::EventSystem::PointerDown(0, at);
    eng::EventSystem::PointerUp(0, at);
}

}  // namespace testsupport
