/*
 * Picks a random crystal sprite by name from the level palette and puts it on this object's
 * renderer. The result tells the caller whether the crystal can be shown.
 */
#include "game/level/SpritesRandomizer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "game/frame/LevelPalette.h"

namespace game {

bool SpritesRandomizer::SetSprite(const LevelPalette& palette) {
    const auto& crystals = palette.Crystalls();
    auto* renderer = GetComponent<eng::SpriteRenderer>();
    // Guards the draw below against an empty list. If both are missing, only the palette is
    // reported.
    if (crystals.empty() || !renderer) {
        eng::Log::Error(crystals.empty() ? "the level palette has no crystal sprites"
                                         : "crystal object \"" + GetGameObject().Name + "\" has no sprite renderer");
        return false;
    }
    // The size is an exclusive bound: 4 names give an index from 0 to 3.
    const std::string& name = crystals[eng::Random::Range(0, static_cast<int>(crystals.size()))];
    renderer->SetSprite(&eng::SpriteLibrary::Get(name));
    return true;
}

}  // namespace game
