/*
 * Shared ground for the level's exits: finds the player who uses one, lets a single use through
 * and checks that the player is still alive on the way out. BeginUse comes first and stores the
 * player.
 */
#include "game/level/LevelExit.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "game/frame/LevelsConfig.h"
#include "game/player/Player.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerInteractionZone.h"

namespace game {

// A player without a health component counts as alive.
bool LevelExit::IsDead(const Player& player) {
    auto* health = player.GetComponent<PlayerHealth>();
    return health && health->IsDead();
}

Player* LevelExit::PlayerOf(eng::Collider2D& other) { return other.GetGameObject().GetComponent<Player>(); }

void LevelExit::OnTriggerEnter2D(eng::Collider2D& other) {
    if (!KeepsPlayerOnEntry()) return;
    // Contact with anything but a player leaves the stored one in place.
    if (Player* player = PlayerOf(other)) _player = player;
}

Player* LevelExit::BeginUse(PlayerInteractionZone& interactionZone) {
    if (_used) return nullptr;
    // The zone reaches further than the body, so the button can come before the body's contact.
    Player* player = interactionZone.GetGameObject().GetComponentInParent<Player>();
    // The player stored on contact serves only when the zone has none among its parents.
    if (!player) player = _player.Get();
    if (!player) {
        eng::Log::Error("the exit \"" + GetGameObject().Name + "\" was used without a player; nothing happens");
        return nullptr;
    }
    // Checked before the exit is marked used, so a dead player's press does not spend it.
    if (IsDead(*player)) return nullptr;
    _player = player;
    _used = true;
    eng::Log::Info(UsedLog);
    return player;
}

void LevelExit::ShowLevelLook(const LevelsConfig* levels) {
    auto* animator = GetComponent<eng::Animator>();
    LevelSettings* level = levels ? levels->TryCurrentLevelSettings() : nullptr;
    // The level type's text is the trigger's name; without an animator or a current level the look
    // stays unchanged.
    if (animator && level) animator->SetTrigger(ToString(level->LevelType));
}

// An empty reference gives the same answer as a dead player.
bool LevelExit::StillLeaving(const eng::Ref<Player>& player) const {
    if (player && !IsDead(*player)) return true;
    eng::Log::Info("the player died on the way out of \"" + GetGameObject().Name + "\"; the level goes on");
    return false;
}

}  // namespace game
