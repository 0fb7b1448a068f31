#pragma once
#include "engine/core/Component.h"

namespace eng {
class Collider2D;
}

namespace game {

class LevelsConfig;
class SceneSwitcher;

// The exit of a shop level: walking into it leads on to the map of levels, once.
class ShopTransition : public eng::Component {
public:
    struct Settings {
        LevelsConfig* Levels = nullptr;
        game::SceneSwitcher* SceneSwitcher = nullptr;
    };

    ShopTransition() = default;
    explicit ShopTransition(Settings settings) : _settings(settings) {}

    bool Used() const { return _used; }

protected:
    void OnTriggerEnter2D(eng::Collider2D& other) override;

private:
    Settings _settings;
    bool _used = false;
};

}  // namespace game
