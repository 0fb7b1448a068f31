/*
 * Opens the way to a secret room only when the enemies are gone and the rock over it is mined. The
 * base class handles the leaving and the delay, then calls CanEndLevel and, if that passes,
 * LeadOn.
 */
#include "game/level/SecretLevelTransition.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "game/frame/LevelsConfig.h"
#include "game/player/Player.h"
#include "game/skills/SkillsPanel.h"

namespace game {

// Without a counter the level counts as cleared.
int SecretLevelTransition::EnemiesOnMap() const { return _enemiesCounter ? _enemiesCounter->EnemiesOnMap() : 0; }

bool SecretLevelTransition::CanInteract() {
    return LevelExit::CanInteract() && EnemiesOnMap() == 0 && !Buried();
}

bool SecretLevelTransition::Buried() const {
    // Tests the entrance's own point against the wall colliders, whatever the player's reach.
    return eng::Physics2D::OverlapPoint(GetTransform().Position(), eng::LayerMask::GetMask({"Walls"})) != nullptr;
}

bool SecretLevelTransition::KeepsPlayerOnEntry() const { return EnemiesOnMap() <= 0; }

bool SecretLevelTransition::CanEndLevel() const {
    // LeadOn uses these links unchecked, so each must be tested here.
    if (Links().SkillPanel && Links().SceneSwitcher && Links().Levels && Links().Levels->TryCurrentLevelSettings())
        return true;
    eng::Log::Error("the secret entrance has no skill panel, scene switcher or current level; it leads nowhere");
    return false;
}

void SecretLevelTransition::LeadOn(Player& player) {
    LevelsConfig& levels = *Links().Levels;
    // The room of the level being left, read before the level is counted.
    const int secretRoom = levels.CurrentLevelSettings().SecretRoomId();
    Links().SkillPanel->Show(player, *Links().SceneSwitcher, secretRoom);
    levels.CurrentLevel += 1;
    // Switched on last, once Show has its data and the level is counted.
    Links().SkillPanel->GetGameObject().SetActive(true);
}

}  // namespace game
