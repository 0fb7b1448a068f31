#pragma once
#include "engine/core/Component.h"

namespace eng {
class SpriteRenderer;
}

namespace game {

// The figure on the map of levels takes the look of the chosen character.
class TransitionCharacter : public eng::Component {
public:
    struct Settings {
        eng::SpriteRenderer* CharacterSprite = nullptr;
    };

    explicit TransitionCharacter(Settings settings) : _settings(settings) {}

protected:
    void Start() override;

private:
    Settings _settings;
};

}  // namespace game
