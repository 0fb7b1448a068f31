#pragma once
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

// Fits the interface rectangle of its object to the screen's safe area (the part free of notches and
// rounded corners) when it starts.
class SafeAreaFilter : public eng::Component {
public:
    // The lower and upper anchors that cover `safeArea` of a screen of `screen` pixels; a screen with
    // no size keeps the whole parent, (0, 0) to (1, 1).
    static std::pair<eng::Vector2, eng::Vector2> Anchors(eng::Rect safeArea, eng::Vector2 screen);

protected:
    void Start() override;
};

}  // namespace game
