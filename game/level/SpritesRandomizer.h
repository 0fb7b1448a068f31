#pragma once
#include "engine/core/Component.h"

namespace game {

class LevelPalette;

// Gives a stone's crystal one of the palette's crystal sprites.
class SpritesRandomizer : public eng::Component {
public:
    // False (logged) when the palette has no crystal sprites or the object has no sprite renderer.
    bool SetSprite(const LevelPalette& palette);
};

}  // namespace game
