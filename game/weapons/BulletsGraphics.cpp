/*
 * Swaps a bullet's sprite to match its look, on the renderer given at construction or else one
 * found under the bullet's object.
 */
#include "game/weapons/BulletsGraphics.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

BulletsGraphics::BulletsGraphics(Sprites sprites, eng::SpriteRenderer* bulletSprite)
    : _sprites(sprites), _bulletSprite(bulletSprite) {}

void BulletsGraphics::OnEnable() {
    if (!_bulletSprite) _bulletSprite = GetGameObject().GetComponentInChildren<eng::SpriteRenderer>(true);
}

void BulletsGraphics::SetType(BulletType bulletType) {
    int look = static_cast<int>(bulletType);
    // Checked before indexing: the eight looks are 0 to 7, so 8 or -1 keeps the current sprite.
    if (look < 0 || look >= static_cast<int>(_sprites.size())) return;
    auto* renderer = _bulletSprite.Get();
    if (!renderer) return;
    // The laser bullet is invisible: its gun draws the beam.
    renderer->SetSprite(bulletType == BulletType::Lazer ? nullptr : _sprites[look]);
}

}  // namespace game
