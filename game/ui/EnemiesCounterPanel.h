#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
// Complete type for the injection of Construct.
#include "game/enemies/EnemiesCounter.h"

namespace eng {
class Text;
}

namespace game {

// The enemies left of the level's total, as "left/total". It follows the counter for its whole life,
// switched off as well, so that a panel shown again reads the count of now.
class EnemiesCounterPanel : public eng::Component {
public:
    struct Settings {
        eng::Text* EnemiesCountText = nullptr;
    };

    explicit EnemiesCounterPanel(Settings settings) : _settings(settings) {}

    // A scene without a counter leaves the label as the scene made it.
    void Construct(EnemiesCounter* counter);

    void UpdateEnemiesText(int current, int total);

private:
    Settings _settings;  // the panel's own label
    eng::Connection _enemiesLeftChanged;  // ends with the panel
};

}  // namespace game
