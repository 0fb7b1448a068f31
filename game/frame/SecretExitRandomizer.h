#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace eng {
class GameObject;
}

namespace game {

// Puts a secret room's exit on one of several points, drawn anew each time the room is entered.
class SecretExitRandomizer : public eng::Component {
public:
    struct Settings {
        std::vector<eng::GameObject*> EscapePoints;
        eng::GameObject* ExitZone = nullptr;
    };

    explicit SecretExitRandomizer(Settings settings) : _settings(std::move(settings)) {}

protected:
    void Start() override;

private:
    Settings _settings;
};

}  // namespace game
