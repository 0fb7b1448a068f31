#pragma once
#include "engine/core/Routine.h"
#include "game/frame/FollowCamera.h"
#include "game/player/PlayerInteractionZone.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayersMoney.h"
#include "game/level/LevelExit.h"

namespace game {

class SceneSwitcher;

// The way out of a secret room, back to the map of levels. The entrance already counted the level.
class SecretLevelExit : public LevelExit {
public:
    static constexpr int ExtraMoneyOnLevelEnd = 15;
    static constexpr float ChangeLevelDelay = 0.25f;

    struct Settings {
        SceneSwitcher* SceneSwither = nullptr;
    };

    SecretLevelExit() = default;
    explicit SecretLevelExit(Settings settings) : _settings(settings) {}

    // The camera is not used.
    void Construct(PlayerMovement* movement, PlayersMoney* playersMoney, PlayerInteractionZone* interactionZone,
                   FollowCamera* followCamera);

    void Interact(PlayerInteractionZone& interactionZone) override;

private:
    eng::Routine ChangeLevelWithDelay(eng::Ref<Player> player);

    Settings _settings;
    PlayerMovement* _movement = nullptr;
    PlayersMoney* _playersMoney = nullptr;
    PlayerInteractionZone* _playerInteractionZone = nullptr;
};

}  // namespace game
