#pragma once
#include "engine/core/Routine.h"
#include "game/level/SpinningExit.h"

namespace game {

class SceneSwitcher;

// The way out of a secret room, back to the map of levels. The entrance already counted the level.
class SecretLevelExit : public SpinningExit {
public:
    static constexpr int ExtraMoneyOnLevelEnd = 15;
    static constexpr float ChangeLevelDelay = 0.25f;

    struct Settings {
        SceneSwitcher* SceneSwither = nullptr;
    };

    SecretLevelExit() = default;
    explicit SecretLevelExit(Settings settings) : _settings(settings) {}

    // No camera zoom on the way out of the room.
    void Construct(PlayerMovement* movement, PlayersMoney* playersMoney, PlayerInteractionZone* interactionZone,
                   FollowCamera* followCamera) {
        (void)followCamera;
        KeepPlayerServices(movement, playersMoney, interactionZone, nullptr);
    }

    void Interact(PlayerInteractionZone& interactionZone) override;

private:
    eng::Routine ChangeLevelWithDelay(eng::Ref<Player> player);

    Settings _settings;
};

}  // namespace game
