/*
 * Takes the player out of a secret room: the bonus is paid and the stats are saved at once, then a
 * short routine switches to the level map.
 */
#include "game/level/SecretLevelExit.h"

#include "engine/core/Log.h"
#include "game/frame/SceneSwitcher.h"
#include "game/player/Player.h"

namespace game {

void SecretLevelExit::Interact(PlayerInteractionZone& interactionZone) {
    Player* player = Leave(interactionZone, ExtraMoneyOnLevelEnd);
    if (!player) return;
    // Saved before the wait, so it does not depend on the checks that follow the delay.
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
