#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace eng {
class Collider2D;
}

namespace game {

// A knife of the orbiting field: hits the first thing it touches that takes hits, then vanishes
// (its field brings it back). The player it circles is never hurt.
class Knife : public eng::Component {
public:
    struct Settings {
        int KnifeDamage = 3;
    };

    explicit Knife(Settings settings) : _settings(settings) {}

    // Raised as it vanishes; its field listens.
    eng::Event<> OnHide;

protected:
    void OnTriggerEnter2D(eng::Collider2D& other) override;

private:
    Settings _settings;
};

}  // namespace game
