#pragma once
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/level/SpinningExit.h"

namespace game {

// The level's exit: hidden until the last enemy is gone. Used, the player spins away, the level ends
// and the skill-card panel leads on to the map of levels.
class LevelTransition : public SpinningExit {
public:
    static constexpr int ExtraMoneyOnLevelEnd = 5;
    static constexpr float ChangeLevelDelay = 1;

    using Settings = PanelExitSettings;

    LevelTransition() = default;
    explicit LevelTransition(Settings settings) : _settings(settings) {}

    void Construct(PlayerMovement* movement, PlayersMoney* playersMoney, PlayerInteractionZone* interactionZone,
                   FollowCamera* followCamera) {
        KeepPlayerServices(movement, playersMoney, interactionZone, followCamera);
    }

    void Interact(PlayerInteractionZone& interactionZone) override;

protected:
    void OnEnable() override;

private:
    eng::Routine ChangeLevelWithDelay(eng::Ref<Player> player);

    Settings _settings;
};

}  // namespace game
