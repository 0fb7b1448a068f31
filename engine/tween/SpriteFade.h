#pragma once
// Header only: the sprite renderer lives in the render module, which itself builds on tweens.
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace eng {

// Fades of a sprite's alpha; the tween ends with the sprite renderer.
class SpriteFade {
public:
    static Tween& Fade(SpriteRenderer& sprite, float alpha, float duration) {
        return Tweens::Of(sprite).Float(
            sprite, [&sprite] { return sprite.Alpha(); }, [&sprite](float a) { sprite.SetAlpha(a); }, alpha,
            duration);
    }
};

}  // namespace eng
