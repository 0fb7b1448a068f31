#include "game/level/SecretLevelExit.h"

#include "engine/core/Log.h"
#include "game/frame/SceneSwitcher.h"
#include "game/player/Player.h"
#include "game/player/PlayersMoney.h"

namespace game {

void SecretLevelExit::Construct(PlayerMovement* movement, PlayersMoney* playersMoney,
                                PlayerInteractionZone* interactionZone, FollowCamera* followCamera) {
    (void)followCamera;
    _movement = movement;
    _playersMoney = playersMoney;
    _playerInteractionZone = interactionZone;
}

void SecretLevelExit::Interact(PlayerInteractionZone& interactionZone) {
    Player* player = BeginUse(interactionZone);
    if (!player) return;
    SpinAway(*player, _movement, _playerInteractionZone);
    if (_playersMoney && _playersMoney->AddExtraMoneyOnLevelEnd) _playersMoney->AddMoney(ExtraMoneyOnLevelEnd);
    player->SavePlayerStats();
    StartRoutine(ChangeLevelWithDelay(player));
}

eng::Routine SecretLevelExit::ChangeLevelWithDelay(eng::Ref<Player> player) {
    co_await eng::WaitForSeconds(ChangeLevelDelay);
    if (!StillLeaving(player)) co_return;
    if (!_settings.SceneSwither) {
        eng::Log::Error("the secret room's exit has no scene switcher; it leads nowhere");
        co_return;
    }
    _settings.SceneSwither->ToLevelMap();
}

}  // namespace game
