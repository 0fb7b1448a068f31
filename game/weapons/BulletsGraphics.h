#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/weapons/BulletType.h"

namespace eng {
class SpriteRenderer;
struct Sprite;
}  // namespace eng

namespace game {

// Draws a bullet in one of its eight looks; the laser look has no sprite (the gun draws the beam).
class BulletsGraphics : public eng::Component {
public:
    // One sprite per look, by the look's value; the Lazer entry is ignored.
    using Sprites = std::array<const eng::Sprite*, 8>;

    explicit BulletsGraphics(Sprites sprites = {}, eng::SpriteRenderer* bulletSprite = nullptr);

    // A value outside the eight looks changes nothing.
    void SetType(BulletType bulletType);
    eng::SpriteRenderer* BulletSprite() const { return _bulletSprite.Get(); }

protected:
    void OnEnable() override;

private:
    Sprites _sprites;
    eng::Ref<eng::SpriteRenderer> _bulletSprite;
};

}  // namespace game
