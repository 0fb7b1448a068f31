#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class RectTransform;
}

namespace game {

// Keeps a widget of a world object's own canvas over that object on the screen, a little above it:
// a store item's price, the guide's words.
class WorldPointLabel : public eng::Component {
public:
    struct Settings {
        eng::RectTransform* Label = nullptr;
        eng::Vector2 Offset{0, 0.8f};  // world units above the object
        // Canvas units at the top of the screen the level's panels take. Above zero, the label stays
        // out of them (it shows below its object instead, or lower still) and inside the screen's
        // sides, so it is always read whole.
        float ClearTop = 0;
    };

    explicit WorldPointLabel(Settings settings) : _settings(settings) {}

protected:
    void LateUpdate() override;

private:
    Settings _settings;
};

}  // namespace game
