/*
 * Passes the object a bullet hit to one shared, replaceable freeze function, if the perk is on.
 */
#include "game/weapons/FreezeBullet.h"

#include "engine/core/GameObject.h"

namespace game {

FreezeBullet::Freezer& FreezeBullet::FreezeHandler() {
    static Freezer handler;
    return handler;
}

void FreezeBullet::OnCollisionEnter2D(const eng::Collision2D& collision) {
    if (!_applyEffect || !collision.Other) return;
    // Calling an empty std::function throws, hence the test.
    if (auto& freeze = FreezeHandler()) freeze(*collision.Other);
}

}  // namespace game
