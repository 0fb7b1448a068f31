#include "game/level/LevelTransition.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/frame/Analytics.h"
#include "game/frame/FollowCamera.h"
#include "game/frame/LevelsConfig.h"
#include "game/frame/SceneSwitcher.h"
#include "game/player/Player.h"
#include "game/player/PlayersMoney.h"
#include "game/skills/SkillsPanel.h"

namespace game {

void LevelTransition::Construct(PlayerMovement* movement, PlayersMoney* playersMoney,
                                PlayerInteractionZone* interactionZone, FollowCamera* followCamera) {
    _movement = movement;
    _playersMoney = playersMoney;
    _playerInteractionZone = interactionZone;
    _followCamera = followCamera;
}

void LevelTransition::OnEnable() { ShowLevelLook(_settings.Levels); }

void LevelTransition::Interact(PlayerInteractionZone& interactionZone) {
    Player* player = BeginUse(interactionZone);
    if (!player) return;
    SpinAway(*player, _movement, _playerInteractionZone);
    if (_followCamera) _followCamera->ZoomOnPlayer();
    if (_playersMoney && _playersMoney->AddExtraMoneyOnLevelEnd) _playersMoney->AddMoney(ExtraMoneyOnLevelEnd);
    StartRoutine(ChangeLevelWithDelay(player));
}

eng::Routine LevelTransition::ChangeLevelWithDelay(eng::Ref<Player> player) {
    co_await eng::WaitForSeconds(ChangeLevelDelay);
    if (!StillLeaving(player)) co_return;
    LevelsConfig* levels = _settings.Levels;
    if (levels) {
        if (auto* analytics = Analytics::Instance()) analytics->LogLevelEnd(levels->CurrentLevel);
        levels->CurrentLevel += 1;
    }
    SkillsPanel* panel = _settings.SkillPanel;
    SceneSwitcher* switcher = _settings.SceneSwitcher;
    if (!panel || !switcher) {
        eng::Log::Error("the level exit has no skill panel or scene switcher; the level cannot end");
        co_return;
    }
    panel->GetGameObject().SetActive(true);
    panel->Show(*player, *switcher);
}

}  // namespace game
