#include "game/level/LevelTransition.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/frame/Analytics.h"
#include "game/frame/LevelsConfig.h"
#include "game/frame/SceneSwitcher.h"
#include "game/player/Player.h"
#include "game/skills/SkillsPanel.h"

namespace game {

void LevelTransition::OnEnable() { ShowLevelLook(_settings.Levels); }

void LevelTransition::Interact(PlayerInteractionZone& interactionZone) {
    if (Player* player = Leave(interactionZone, ExtraMoneyOnLevelEnd)) StartRoutine(ChangeLevelWithDelay(player));
}

eng::Routine LevelTransition::ChangeLevelWithDelay(eng::Ref<Player> player) {
    co_await eng::WaitForSeconds(ChangeLevelDelay);
    if (!StillLeaving(player)) co_return;
    SkillsPanel* panel = _settings.SkillPanel;
    SceneSwitcher* switcher = _settings.SceneSwitcher;
    LevelsConfig* levels = _settings.Levels;
    if (!panel || !switcher || !levels) {
        eng::Log::Error("the level exit has no skill panel, scene switcher or chain of levels; the level cannot end");
        co_return;
    }
    if (auto* analytics = Analytics::Instance()) analytics->LogLevelEnd(levels->CurrentLevel);
    levels->CurrentLevel += 1;
    panel->GetGameObject().SetActive(true);
    panel->Show(*player, *switcher);
}

}  // namespace game
