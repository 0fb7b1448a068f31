#pragma once
#include "engine/core/Component.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace game {

// A bar with a label of its current and maximum value.
class FillBar : public eng::Component {
public:
    struct Settings {
        eng::Text* StatsText = nullptr;
        eng::Image* Fill = nullptr;  // a filled image
    };

    explicit FillBar(Settings settings) : _settings(settings) {}

    // The fill becomes current / max and the label "current/max". A maximum of 0 or less shows an empty bar.
    void UpdateBar(int current, int max);

private:
    Settings _settings;  // the bar's own widgets, which live as long as it does
};

}  // namespace game
