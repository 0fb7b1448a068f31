#include "game/level/SecretLevelTransition.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "game/frame/Analytics.h"
#include "game/frame/LevelsConfig.h"
#include "game/frame/SceneSwitcher.h"
#include "game/player/Player.h"
#include "game/skills/SkillsPanel.h"

namespace game {

int SecretLevelTransition::EnemiesOnMap() const { return _enemiesCounter ? _enemiesCounter->EnemiesOnMap() : 0; }

bool SecretLevelTransition::CanInteract() {
    return LevelExit::CanInteract() && EnemiesOnMap() == 0 && !Buried();
}

bool SecretLevelTransition::Buried() const {
    return eng::Physics2D::OverlapPoint(GetTransform().Position(), eng::LayerMask::GetMask({"Walls"})) != nullptr;
}

bool SecretLevelTransition::KeepsPlayerOnEntry() const { return EnemiesOnMap() <= 0; }

void SecretLevelTransition::OnEnable() { ShowLevelLook(_settings.Levels); }

void SecretLevelTransition::Interact(PlayerInteractionZone& interactionZone) {
    if (Player* player = Leave(interactionZone, ExtraMoneyOnLevelEnd)) StartRoutine(ChangeLevelWithDelay(player));
}

eng::Routine SecretLevelTransition::ChangeLevelWithDelay(eng::Ref<Player> player) {
    co_await eng::WaitForSeconds(ChangeLevelDelay);
    if (!StillLeaving(player)) co_return;
    SkillsPanel* panel = _settings.SkillPanel;
    SceneSwitcher* switcher = _settings.SceneSwitcher;
    LevelsConfig* levels = _settings.Levels;
    LevelSettings* level = levels ? levels->TryCurrentLevelSettings() : nullptr;
    if (!panel || !switcher || !level) {
        eng::Log::Error("the secret entrance has no skill panel, scene switcher or current level; it leads nowhere");
        co_return;
    }
    if (auto* analytics = Analytics::Instance()) analytics->LogLevelEnd(levels->CurrentLevel);
    // The room of the level being left, read before the level is counted.
    const int secretRoom = level->SecretRoomId();
    panel->Show(*player, *switcher, secretRoom);
    levels->CurrentLevel += 1;
    panel->GetGameObject().SetActive(true);
}

}  // namespace game
