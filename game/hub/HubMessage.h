#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace eng {
class Text;
}

namespace game {

// A line across the hub's screen for a few seconds: what went wrong with a purchase. Its text comes
// from the game's own table of fixed labels.
class HubMessage : public eng::Component {
public:
    static constexpr float ShowTime = 3;

    struct Settings {
        eng::Text* Label = nullptr;
    };

    explicit HubMessage(Settings settings) : _settings(settings) {}

    // Shows the translated `key` on the label's object and hides it again after ShowTime.
    void Show(const std::string& key);

private:
    eng::Routine Hide();

    Settings _settings;
    eng::RoutineHandle _hiding;
};

}  // namespace game
