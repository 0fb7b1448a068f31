#pragma once
#include "engine/core/Component.h"

namespace eng {
class Collider2D;
}

namespace game {

// A trigger area that hurts the enemies that enter it (the whip's reach); the player and bosses pass
// unharmed.
class EnemyDamageZone : public eng::Component {
public:
    struct Settings {
        int Damage = 1;
    };

    EnemyDamageZone() : EnemyDamageZone(Settings{}) {}
    explicit EnemyDamageZone(Settings settings) : _settings(settings) {}

protected:
    void OnTriggerEnter2D(eng::Collider2D& other) override;

private:
    Settings _settings;
};

}  // namespace game
