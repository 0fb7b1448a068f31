#pragma once
#include "game/wiring/UIInstaller.h"

namespace eng {
class Canvas;
class OnScreenJoystick;
class GameObject;
class Scene;
}  // namespace eng

namespace game {

class AbilityButton;
class BaseBoss;
class BossUI;
class BulletsPanel;
class CreditsFloatingPanel;
class DeathPanel;
class EnemiesCounterPanel;
class EnemyHealthbar;
class FillBar;
class InteractButton;
class InventoryPanel;
class MoneyPanel;
class OpenItemPanel;
class PauseButton;
class PausePanel;
class PlayerStatsUI;
class SceneSwitcher;

struct LevelHudSettings {
    SceneSwitcher* Switcher = nullptr;  // the death panel's buttons
    // A boss level's boss: with one the interface shows its health bar; cave levels have none.
    BaseBoss* Boss = nullptr;
    // Slot 0 shows the pickaxe from the start (false: once the player takes it).
    bool PickaxeShown = true;
    // A level without enemies (the shop, a secret room) shows no count of them.
    bool ShowEnemiesLeft = true;
};

// What a level's interface is made of, for the scene builder that links the rest of the level to it.
struct LevelHudObjects {
    eng::Canvas* Canvas = nullptr;
    eng::GameObject* SafeArea = nullptr;  // the panels' parent, within the screen's safe area
    eng::OnScreenJoystick* Joystick = nullptr;  // the floating movement stick
    FillBar* HpBar = nullptr;
    PlayerStatsUI* Stats = nullptr;
    BulletsPanel* Bullets = nullptr;
    MoneyPanel* Money = nullptr;
    CreditsFloatingPanel* CreditsPanel = nullptr;  // for the player's money, which shows it
    EnemiesCounterPanel* EnemiesLeft = nullptr;  // null where the level shows none
    BossUI* BossBar = nullptr;  // null without a boss
    AbilityButton* Ability = nullptr;
    InteractButton* Interact = nullptr;
    InventoryPanel* Inventory = nullptr;
    OpenItemPanel* OpenItem = nullptr;
    DeathPanel* Death = nullptr;
    PausePanel* Pause = nullptr;
    game::PauseButton* PauseButton = nullptr;

    // The panels the interface installer binds; a scene adds its other panels before installing.
    UIInstaller::Links InstallerLinks() const;
};

// Adds a level's interface on a canvas of its own, within the screen's safe area: hit points, bullets,
// coins, the credits counter, enemies left, the boss's health (with a boss), the weapon slots, the
// ability and interact buttons, the new-item banner, the pause button with its panel and the death
// panel. The panels take their sources through injection; every fixed label is translated by the
// game's own table. The credits counter, the interact button, the new-item banner,
// the pause panel and the death panel start switched off.
LevelHudObjects BuildLevelHud(eng::Scene& scene, const LevelHudSettings& settings);

// The boss's health bar at the bottom of a level's interface, bound to `boss`; for a boss level whose
// boss is made after its interface.
BossUI& AddBossBar(LevelHudObjects& hud, BaseBoss& boss);

// Puts a screen health bar under an enemy object, hidden until the enemy is hurt.
EnemyHealthbar& AddEnemyHealthbar(eng::GameObject& enemy);

}  // namespace game
