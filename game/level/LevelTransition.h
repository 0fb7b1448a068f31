#pragma once
#include "game/level/PanelExit.h"

namespace game {

// The level's exit: hidden until the last enemy is gone. Used, the player spins away, the level ends
// and the skill-card panel leads on to the map of levels.
class LevelTransition : public PanelExit {
public:
    using PanelExit::PanelExit;

    void Construct(PlayerMovement* movement, PlayersMoney* playersMoney, PlayerInteractionZone* interactionZone,
                   FollowCamera* followCamera) {
        KeepPlayerServices(movement, playersMoney, interactionZone, followCamera);
    }

protected:
    bool CanEndLevel() const override;
    void LeadOn(Player& player) override;
};

}  // namespace game
