/*
 * Turns a press on the boss exit into a scene change, once the inherited BeginUse has let a living
 * player through. The run then ends in the final scene or goes on to the level map.
 */
#include "game/level/BossTransition.h"

#include "engine/core/Log.h"
#include "game/frame/LevelsConfig.h"
#include "game/frame/SceneSwitcher.h"
#include "game/player/Player.h"

namespace game {

void BossTransition::OnEnable() { ShowLevelLook(_settings.Levels); }

void BossTransition::Interact(PlayerInteractionZone& interactionZone) {
    Player* player = BeginUse(interactionZone);
    if (!player) return;
    if (!_settings.SceneSwitcher) {
        eng::Log::Error("the boss exit has no scene switcher; it leads nowhere");
        return;
    }
    // The last exit ends the game: the run stays as it was.
    if (_settings.SwitchToEndScreen) {
        _settings.SceneSwitcher->ToFinalScene();
        return;
    }
    // Without a level config only the count is skipped: stats are still saved and the map still
    // opens.
    if (_settings.Levels) _settings.Levels->CurrentLevel += 1;
    player->SavePlayerStats();
    _settings.SceneSwitcher->ToLevelMap();
}

}  // namespace game
