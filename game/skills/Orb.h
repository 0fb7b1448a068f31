#pragma once
#include "engine/core/Component.h"
#include "game/core/DamageType.h"

namespace eng {
class Collider2D;
}

namespace game {

// An orb of an orbiting field: hurts every enemy it touches, with its damage type, and stays.
class Orb : public eng::Component {
public:
    struct Settings {
        DamageType Type = DamageType::None;
        int OrbDamage = 1;
    };

    explicit Orb(Settings settings) : _settings(settings) {}

protected:
    void OnTriggerEnter2D(eng::Collider2D& other) override;

private:
    Settings _settings;
};

}  // namespace game
