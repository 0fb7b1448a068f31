#include "game/skills/SkillsPanel.h"

#include "game/frame/SceneSwitcher.h"
#include "game/player/Player.h"

namespace game {

void SkillsPanel::Show(Player& player, SceneSwitcher& sceneSwitcher) { Show(player, sceneSwitcher, 0); }

// Stand-in: no cards yet. What the panel does after a pick, without the pick.
void SkillsPanel::Show(Player& player, SceneSwitcher& sceneSwitcher, int sceneId) {
    player.SavePlayerStats();
    if (sceneId != 0) {
        sceneSwitcher.PlaySecretLevel(sceneId);
    } else {
        sceneSwitcher.ToLevelMap();
    }
}

}  // namespace game
