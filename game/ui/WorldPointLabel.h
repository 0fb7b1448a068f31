#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class RectTransform;
}

namespace game {

// Keeps a widget of a world object's own canvas over that object on the screen, a little above it:
// a store item's price.
class WorldPointLabel : public eng::Component {
public:
    struct Settings {
        eng::RectTransform* Label = nullptr;
        eng::Vector2 Offset{0, 0.8f};  // world units above the object
    };

    explicit WorldPointLabel(Settings settings) : _settings(settings) {}

protected:
    void LateUpdate() override;

private:
    Settings _settings;
};

}  // namespace game
