#pragma once
#include "game/enemies/EnemiesCounter.h"
#include "game/level/PanelExit.h"

namespace game {

// The secret entrance, hidden under a stone of the cave. Once no enemy is left it leads, through the
// skill-card panel, into the level's secret room.
class SecretLevelTransition : public PanelExit {
public:
    using PanelExit::PanelExit;

    void Construct(PlayerMovement* movement, PlayersMoney* playersMoney, PlayerInteractionZone* interactionZone,
                   FollowCamera* followCamera, EnemiesCounter* enemiesCounter) {
        KeepPlayerServices(movement, playersMoney, interactionZone, followCamera);
        _enemiesCounter = enemiesCounter;
    }

    // Only in a level cleared of enemies, and once the stone over it is mined away: the player's reach
    // is wider than a cell and would find the entrance through the rock.
    bool CanInteract() override;
    bool Buried() const;

protected:
    bool KeepsPlayerOnEntry() const override;
    bool CanEndLevel() const override;
    void LeadOn(Player& player) override;

private:
    int EnemiesOnMap() const;

    EnemiesCounter* _enemiesCounter = nullptr;
};

}  // namespace game
