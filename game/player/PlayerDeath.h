#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
// Complete types for the injection of Construct.
#include "game/frame/FollowCamera.h"
#include "game/player/PlayerInteractionZone.h"
#include "game/player/PlayerWeaponHolder.h"

namespace game {

class DeathPanel;

// Carries the player's death out: resets the run data, stops the player (weapons, body, movement,
// input and reach off), turns the death camera on it and opens the death panel a moment later.
class PlayerDeath : public eng::Component {
public:
    struct Settings {
        float DeathPanelDelay = 2;  // seconds of game time before the panel shows
    };

    PlayerDeath() : PlayerDeath(Settings{}) {}
    explicit PlayerDeath(Settings settings) : _settings(settings) {}

    void Construct(DeathPanel* deathPanel, FollowCamera* followCamera, PlayerWeaponHolder* weaponHolder,
                   PlayerInteractionZone* interactionZone);

    // The death sequence; runs once, a second call does nothing.
    void ResetProgress();

private:
    void ResetRunData();
    void StopPlayer();
    eng::Routine OpenDeathPanel();

    Settings _settings;
    DeathPanel* _deathPanel = nullptr;
    FollowCamera* _followCamera = nullptr;
    PlayerWeaponHolder* _weaponHolder = nullptr;
    PlayerInteractionZone* _interactionZone = nullptr;
    bool _started = false;
};

}  // namespace game
