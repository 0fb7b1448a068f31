/*
 * Checks that the exit's three links are set, then moves the chain on by one level and opens the
 * skill panel; LeadOn dereferences those links unchecked, so it relies on CanEndLevel having
 * passed.
 */
#include "game/level/LevelTransition.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/frame/LevelsConfig.h"
#include "game/player/Player.h"
#include "game/skills/SkillsPanel.h"

namespace game {

bool LevelTransition::CanEndLevel() const {
    if (Links().SkillPanel && Links().SceneSwitcher && Links().Levels) return true;
    eng::Log::Error("the level exit has no skill panel, scene switcher or chain of levels; the level cannot end");
    return false;
}

void LevelTransition::LeadOn(Player& player) {
    Links().Levels->CurrentLevel += 1;
    Links().SkillPanel->GetGameObject().SetActive(true);
    Links().SkillPanel->Show(player, *Links().SceneSwitcher);
}

}  // namespace game
