/*
 * Projects the parent's position plus the offset to the screen in LateUpdate; a parent at (2, 1)
 * gives the point (2, 1.8).
 */
#include "game/ui/WorldPointLabel.h"

#include "engine/core/Transform.h"
#include "engine/render/Graphics.h"
#include "engine/ui/RectTransform.h"

namespace game {

void WorldPointLabel::LateUpdate() {
    eng::Transform* owner = GetTransform().Parent();
    if (!owner || !_settings.Label) return;
    _settings.Label->SetScreenPosition(eng::Graphics::WorldToScreenPoint(owner->Position() + _settings.Offset));
}

}  // namespace game
