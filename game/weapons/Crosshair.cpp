/*
 * Copies the target's position in LateUpdate; without a target the mark stays where it was.
 */
#include "game/weapons/Crosshair.h"

#include "engine/core/GameObject.h"

namespace game {

void Crosshair::LateUpdate() {
    if (auto* target = _target.Get()) GetTransform().SetPosition(target->GetTransform().Position());
}

}  // namespace game
