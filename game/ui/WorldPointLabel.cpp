#include "game/ui/WorldPointLabel.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace game {

namespace {

// The label's extent on the screen, in pixels (y up).
eng::Rect ScreenRect(const eng::RectTransform& label) {
    eng::Vector2 corners[4];
    label.ScreenCorners(corners);
    float left = corners[0].x, right = corners[0].x, bottom = corners[0].y, top = corners[0].y;
    for (const eng::Vector2& c : corners) {
        left = std::min(left, c.x), right = std::max(right, c.x);
        bottom = std::min(bottom, c.y), top = std::max(top, c.y);
    }
    return {left, bottom, right - left, top - bottom};
}

}  // namespace

void WorldPointLabel::LateUpdate() {
    eng::Transform* owner = GetTransform().Parent();
    eng::RectTransform* label = _settings.Label;
    if (!owner || !label) return;
    const eng::Vector2 at = owner->Position();
    label->SetScreenPosition(eng::Graphics::WorldToScreenPoint(at + _settings.Offset));
    if (_settings.ClearTop <= 0) return;

    const eng::Canvas* canvas = label->GetCanvas();
    const float scale = canvas ? canvas->ScaleFactor() : 1;
    const float limit = float(eng::Screen::Height()) - _settings.ClearTop * scale;
    eng::Rect shown = ScreenRect(*label);
    eng::Vector2 shift{};
    if (shown.y + shown.height > limit) {
        // Under the panels: below the object, as far as it was above, and lower still if need be.
        label->SetScreenPosition(eng::Graphics::WorldToScreenPoint(at - _settings.Offset));
        shown = ScreenRect(*label);
        shift.y = std::min(0.0f, limit - (shown.y + shown.height));
    }
    if (shown.x < 0) shift.x = -shown.x;
    else if (shown.x + shown.width > float(eng::Screen::Width())) shift.x = float(eng::Screen::Width()) - (shown.x + shown.width);
    if (shift.x != 0 || shift.y != 0) label->SetScreenPosition(label->ScreenPosition() + shift);
}

}  // namespace game
