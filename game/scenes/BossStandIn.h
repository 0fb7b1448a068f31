#pragma once
#include <string>

#include "engine/core/Component.h"

namespace game {

class BossTransition;

// Stands in for a boss that is not built yet: the level would never end, so its exit opens at once.
class BossStandIn : public eng::Component {
public:
    struct Settings {
        std::string Boss;  // the boss's name, for the log
        BossTransition* Exit = nullptr;
    };

    explicit BossStandIn(Settings settings) : _settings(std::move(settings)) {}

protected:
    void Start() override;

private:
    Settings _settings;
};

}  // namespace game
