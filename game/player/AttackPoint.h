#pragma once
#include "engine/core/Component.h"

namespace game {

// A small circle attack of 1 damage that an enemy's animation triggers (the snow dog's bite).
class AttackPoint : public eng::Component {
public:
    struct Settings {
        float AttackRadius = 1;
        int AttackModeMask = 0;  // physics layer mask of what it hits
    };

    AttackPoint() = default;
    explicit AttackPoint(Settings settings) : _settings(settings) {}

    // Every collider in range whose object takes damage is hit once, so an object with two colliders
    // in range is hit twice.
    void Attack();

private:
    Settings _settings;
};

}  // namespace game
