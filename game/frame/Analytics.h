#pragma once
#include <atomic>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "game/frame/LevelsConfig.h"

namespace game {

// The one contact with the analytics service: named game events, dropped until the service's
// readiness check has passed. The first facade lives across scene loads; later copies remove themselves.
class Analytics : public eng::Component {
public:
    explicit Analytics(LevelsConfig* levels) : _levels(levels) {}

    static Analytics* Instance() { return _instance; }

    void LogOpenMainMenu() { Send("open_menu"); }
    void LogTutorialStart() { Send("start_tutorial"); }
    void LogTutorialStep(int step) { LogTutorialStepDone(step); }
    void LogTutorialEnd() { Send("tutorial_end"); }
    void LogLevelStart(int level) { OnLevelStart(level); }
    void LogLevelEnd(int level) { OnLevelEnd(level); }
    void LogSecretLevelStart(int level) { Send("secret_level_start_" + std::to_string(level)); }
    void LogSecretLevelEnd(int level) { Send("secret_level_end_" + std::to_string(level)); }
    void LogDeathOnLevel() { OnDeathOnLevel(); }

    bool CanUseAnalytics() const { return _canUseAnalytics->load(); }

private:
    void Start() override;
    void OnDestroy() override;

    void LogTutorialStepDone(int step) { Send("tutorial_step_done_" + std::to_string(step)); }
    void OnLevelStart(int level) { Send("level_start_" + std::to_string(level)); }
    void OnLevelEnd(int level) { Send("level_end_" + std::to_string(level)); }
    void OnDeathOnLevel();
    void Send(const std::string& name);

    static inline Analytics* _instance = nullptr;
    LevelsConfig* _levels;
    // Shared with the readiness check's worker, so a check that reports after this facade is gone
    // writes to live memory.
    std::shared_ptr<std::atomic<bool>> _canUseAnalytics = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace game
