#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
// Complete, for the injection of Construct.
#include "game/player/PlayerHealth.h"

namespace eng {
class GameObject;
}

namespace game {

class Bonus;
class BonusesDatabase;
class Player;
class SceneSwitcher;
class SkillCard;

// The step between a level and the next: deals one card per slot, each a bonus the run has not chosen,
// slides them in one after the other, lets the player pick one, and on the next-level button applies
// the pick, records it in the run data, saves the run data and leads on, to the map of levels or into
// a secret room. The game is muted while the panel is open.
class SkillsPanel : public eng::Component {
public:
    static constexpr const char* SoundOnKey = "SoundOn";
    // Between the cards' starts after a level exit and after a secret entrance.
    static constexpr float LevelExitCardStep = 0.25f;
    static constexpr float SecretEntranceCardStep = 0.1f;
    // Lets the deferred skill call run before the run data is saved.
    static constexpr float SaveDelay = 0.2f;

    struct Settings {
        game::BonusesDatabase* BonusesDatabase = nullptr;  // null: the shipped one
        std::vector<SkillCard*> SkillCards;           // the slots, in order; as many cards are dealt
        eng::GameObject* NextLevelButton = nullptr;   // switched on by a pick; its tap is ToNextLevel
    };

    SkillsPanel() : SkillsPanel(Settings{}) {}
    explicit SkillsPanel(Settings settings);

    // The player's hit points: a player who dies while the panel is open goes nowhere, and the
    // panel closes so that the death panel can be used.
    void Construct(PlayerHealth* playerHealth);

    // After a level exit: the panel leads to the map of levels.
    void Show(Player& player, SceneSwitcher& sceneSwitcher);
    // After a secret entrance: the panel leads into scene `sceneId`.
    void Show(Player& player, SceneSwitcher& sceneSwitcher, int sceneId);
    // A card was tapped; false (nothing changes) once the choice is being applied.
    bool SelectBonus(Bonus& bonus);
    // The next-level button: applies the pick and leads on, once.
    void ToNextLevel();

    const std::vector<Bonus*>& BonusesOnPanel() const { return _bonusesOnPanel; }
    Bonus* SelectedBonus() const { return _selectedBonus; }
    const std::vector<SkillCard*>& SkillCards() const { return _skillCards; }
    eng::GameObject* NextLevelButton() const { return _nextLevelButton.Get(); }
    int SceneId() const { return _sceneId; }
    bool IsLeaving() const { return _leaving; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Deal(Player& player, SceneSwitcher& sceneSwitcher, float cardStep);
    eng::Routine StartNewLevel(Bonus* bonus);
    void Mute();
    // Gives the sound back if this panel took it, whichever way the panel closes.
    void Unmute();
    void ShowNextLevelButton();
    bool PlayerIsDead() const;
    void OnPlayerDead();

    BonusesDatabase* _bonusesDatabase;
    std::vector<SkillCard*> _skillCards;  // children of the panel
    eng::Ref<eng::GameObject> _nextLevelButton;
    std::vector<Bonus*> _bonusesOnPanel;
    Bonus* _selectedBonus = nullptr;
    eng::Ref<SceneSwitcher> _sceneSwitcher;
    eng::Ref<Player> _player;
    PlayerHealth* _playerHealth = nullptr;
    int _sceneId = 0;
    bool _muted = false;
    bool _leaving = false;
    eng::Connection _nextLevelClick;
    eng::Connection _playerDead;
};

}  // namespace game
