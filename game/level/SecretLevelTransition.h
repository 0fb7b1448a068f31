#pragma once
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/enemies/EnemiesCounter.h"
#include "game/level/SpinningExit.h"

namespace game {

// The secret entrance, hidden under a stone of the cave. Once no enemy is left it leads, through the
// skill-card panel, into the level's secret room.
class SecretLevelTransition : public SpinningExit {
public:
    static constexpr int ExtraMoneyOnLevelEnd = 5;
    static constexpr float ChangeLevelDelay = 1;

    using Settings = PanelExitSettings;

    SecretLevelTransition() = default;
    explicit SecretLevelTransition(Settings settings) : _settings(settings) {}

    void Construct(PlayerMovement* movement, PlayersMoney* playersMoney, PlayerInteractionZone* interactionZone,
                   FollowCamera* followCamera, EnemiesCounter* enemiesCounter) {
        KeepPlayerServices(movement, playersMoney, interactionZone, followCamera);
        _enemiesCounter = enemiesCounter;
    }

    // Only in a level cleared of enemies, and once the stone over it is mined away: the player's reach
    // is wider than a cell and would find the entrance through the rock.
    bool CanInteract() override;
    bool Buried() const;
    void Interact(PlayerInteractionZone& interactionZone) override;

protected:
    void OnEnable() override;
    bool KeepsPlayerOnEntry() const override;

private:
    int EnemiesOnMap() const;
    eng::Routine ChangeLevelWithDelay(eng::Ref<Player> player);

    Settings _settings;
    EnemiesCounter* _enemiesCounter = nullptr;
};

}  // namespace game
