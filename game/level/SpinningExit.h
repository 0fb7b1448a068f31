#pragma once
#include "game/frame/FollowCamera.h"
#include "game/level/LevelExit.h"
#include "game/player/PlayerInteractionZone.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayersMoney.h"

namespace game {

class LevelsConfig;
class SceneSwitcher;
class SkillsPanel;

// What the exits that end a cave level through the skill-card panel are linked to in the scene.
struct PanelExitSettings {
    game::SceneSwitcher* SceneSwitcher = nullptr;
    SkillsPanel* SkillPanel = nullptr;
    LevelsConfig* Levels = nullptr;
};

// The exits of the caves and their secret rooms: the player who uses one spins and shrinks away and
// can no longer move or use things while the scene changes.
class SpinningExit : public LevelExit {
protected:
    // The player's services, as each exit's injection hands them over; the camera may be left out.
    void KeepPlayerServices(PlayerMovement* movement, PlayersMoney* playersMoney,
                            PlayerInteractionZone* interactionZone, FollowCamera* followCamera);
    // Uses the exit: its collider goes off, the player spins away, the camera zooms on the player and,
    // with the level-end money skill, `extraMoney` coins are paid. Returns the player who leaves, or
    // null when the exit cannot be used now.
    Player* Leave(PlayerInteractionZone& interactionZone, int extraMoney);

private:
    PlayerMovement* _movement = nullptr;
    PlayersMoney* _playersMoney = nullptr;
    PlayerInteractionZone* _playerInteractionZone = nullptr;
    FollowCamera* _followCamera = nullptr;
};

}  // namespace game
