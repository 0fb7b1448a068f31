#pragma once
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/level/SpinningExit.h"

namespace game {

// The exits that end a cave level through the skill-card panel: used, the player spins away, and a
// second later the level is over and the panel leads on to what the exit opens.
class PanelExit : public SpinningExit {
public:
    static constexpr int ExtraMoneyOnLevelEnd = 5;
    static constexpr float ChangeLevelDelay = 1;

    using Settings = PanelExitSettings;

    PanelExit() = default;
    explicit PanelExit(Settings settings) : _settings(settings) {}

    void Interact(PlayerInteractionZone& interactionZone) override;

protected:
    void OnEnable() override;
    // Whether the exit has what it needs to end the level (checked before anything changes); logs why not.
    virtual bool CanEndLevel() const = 0;
    // After the level-end event: counts the level as left and shows the panel, which leads on.
    virtual void LeadOn(Player& player) = 0;

    const Settings& Links() const { return _settings; }

private:
    eng::Routine ChangeLevelWithDelay(eng::Ref<Player> player);

    Settings _settings;
};

}  // namespace game
