/*
 * Reacts to the player's touch by counting the level, saving the stats and switching to the level
 * map.
 */
#include "game/level/ShopTransition.h"

#include "engine/core/Log.h"
#include "game/frame/LevelsConfig.h"
#include "game/frame/SceneSwitcher.h"
#include "game/level/LevelExit.h"
#include "game/player/Player.h"

namespace game {

void ShopTransition::OnTriggerEnter2D(eng::Collider2D& other) {
    Player* player = LevelExit::PlayerOf(other);
    if (!player || _used || LevelExit::IsDead(*player)) return;
    if (!_settings.SceneSwitcher) {
        eng::Log::Error("the shop exit has no scene switcher; it leads nowhere");
        return;
    }
    // Set only after the switcher check, so a failed try does not use up the exit, and later
    // touches are ignored.
    _used = true;
    eng::Log::Info(LevelExit::UsedLog);
    if (_settings.Levels) _settings.Levels->CurrentLevel += 1;
    player->SavePlayerStats();
    _settings.SceneSwitcher->ToLevelMap();
}

}  // namespace game
