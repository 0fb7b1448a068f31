/*
 * Ends a level in two steps: use starts the leaving at once, and a routine waits, checks the
 * player and the links again, then logs and leads on.
 */
#include "game/level/PanelExit.h"

#include "game/frame/Analytics.h"
#include "game/frame/LevelsConfig.h"
#include "game/player/Player.h"

namespace game {

void PanelExit::OnEnable() { ShowLevelLook(_settings.Levels); }

void PanelExit::Interact(PlayerInteractionZone& interactionZone) {
    if (Player* player = Leave(interactionZone, ExtraMoneyOnLevelEnd)) StartRoutine(ChangeLevelWithDelay(player));
}

eng::Routine PanelExit::ChangeLevelWithDelay(eng::Ref<Player> player) {
    co_await eng::WaitForSeconds(ChangeLevelDelay);
    if (!StillLeaving(player)) co_return;
    if (!CanEndLevel()) co_return;
    // Logged before LeadOn, because an override may advance CurrentLevel.
    if (auto* analytics = Analytics::Instance()) analytics->LogLevelEnd(_settings.Levels->CurrentLevel);
    LeadOn(*player);
}

}  // namespace game
