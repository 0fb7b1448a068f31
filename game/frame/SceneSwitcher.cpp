/*
 * Decides which scene comes next and loads it by build index. The routes to the main menu, the
 * level map and the levels first set the time scale to 1, so a paused or slowed game does not
 * carry over; the tutorial and the final scene keep the current scale. PlayLevel takes its scene
 * from the current level of the levels config, which ResetMapProgress sets back to 0. Analytics
 * calls are skipped when there is no instance.
 */
#include "game/frame/SceneSwitcher.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/store/SettingsStore.h"
#include "game/frame/Analytics.h"
#include "game/frame/BuildIndex.h"
#include "game/player/PlayerDataManager.h"

namespace game {

bool SceneSwitcher::TutorialDone() const { return eng::SettingsStore::GetInt("TutorialDone", 0) == 1; }

void SceneSwitcher::Load(int buildIndex) { eng::SceneManager::Instance().LoadScene(buildIndex); }

void SceneSwitcher::StartGame() {
    if (TutorialDone()) {
        if (auto* a = Analytics::Instance()) a->LogOpenMainMenu();
        ToMainMenu();
    } else {
        if (auto* a = Analytics::Instance()) a->LogTutorialStart();
        Load(BuildIndex::Tutorial);  // the time scale is left as it is
    }
}

void SceneSwitcher::StartGameAfterTutorial() {
    // Stored before leaving, so the next StartGame goes to the main menu instead of the tutorial.
    eng::SettingsStore::SetInt("TutorialDone", 1);
    ToMainMenu();
}

void SceneSwitcher::ToMainMenu() {
    eng::Time::SetTimeScale(1);
    Load(BuildIndex::MainMenu);
}

void SceneSwitcher::ToLevelMap() {
    eng::Time::SetTimeScale(1);
    Load(BuildIndex::LevelMap);
}

void SceneSwitcher::PlayLevel() {
    eng::Time::SetTimeScale(1);
    // Null stands for two cases, no config at all or no settings for the current level; the log
    // shows level -1 for the first.
    LevelSettings* level = _levelsConfig ? _levelsConfig->TryCurrentLevelSettings() : nullptr;
    if (!level) {
        // A chain that does not end in a last boss exit would step past its end: go home, not crash.
        eng::Log::Error("cannot play level " + std::to_string(_levelsConfig ? _levelsConfig->CurrentLevel : -1) +
                        ": it is past the end of the chain of levels; returning to the main menu");
        Load(BuildIndex::MainMenu);
        return;
    }
    if (auto* a = Analytics::Instance()) a->LogLevelStart(_levelsConfig->CurrentLevel);
    eng::Log::Info("level " + std::to_string(_levelsConfig->CurrentLevel) + " started");
    Load(level->LevelBuildId());
}

// The id is used directly as a build index, and the current level stays unchanged, so the chain of
// levels resumes where it was.
void SceneSwitcher::PlaySecretLevel(int levelId) {
    eng::Time::SetTimeScale(1);
    if (auto* a = Analytics::Instance()) a->LogSecretLevelStart(levelId);
    Load(levelId);
}

void SceneSwitcher::ToFinalScene() { Load(BuildIndex::Final); }

void SceneSwitcher::ResetMapProgress() {
    if (_levelsConfig) _levelsConfig->CurrentLevel = 0;
    if (auto* manager = PlayerDataManager::Instance()) {
        manager->ResetPlayerDataOnRestart();
    } else {
        eng::Log::Error("no PlayerDataManager: the run data cannot be reset for a new run");
    }
}

void SceneSwitcher::Restart() {
    // Progress is reset before the load is requested, so the map opens on the new run's state.
    ResetMapProgress();
    ToLevelMap();
}

}  // namespace game
