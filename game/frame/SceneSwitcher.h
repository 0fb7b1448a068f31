#pragma once
#include "engine/core/Component.h"
#include "game/frame/LevelsConfig.h"

namespace game {

// Every scene load of the game goes through here. Loads take effect at the end of the frame.
class SceneSwitcher : public eng::Component {
public:
    explicit SceneSwitcher(LevelsConfig* levelsConfig) : _levelsConfig(levelsConfig) {}

    // True exactly when the stored "TutorialDone" is 1.
    bool TutorialDone() const;

    void StartGame();
    void StartGameAfterTutorial();
    void ToMainMenu();
    void ToLevelMap();
    void PlayLevel();
    void PlaySecretLevel(int levelId);
    void ToFinalScene();
    void ResetMapProgress();
    void Restart();

    LevelsConfig* Levels() const { return _levelsConfig; }

private:
    void Load(int buildIndex);

    LevelsConfig* _levelsConfig;
};

}  // namespace game
