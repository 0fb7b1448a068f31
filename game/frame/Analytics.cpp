/*
 * Claims the single instance, asks the service whether it is ready, and lets Send record events
 * only once the answer has set the shared flag.
 */
#include "game/frame/Analytics.h"

#include "engine/analytics/AnalyticsService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace game {

void Analytics::Start() {
    if (_instance == nullptr) {
        _instance = this;
        eng::SceneManager::Instance().DontDestroyOnLoad(GetGameObject());
    } else {
        GetScene().Destroy(GetGameObject());
    }
    // The callback holds this weak pointer and not the facade, so an answer that comes after the
    // facade is gone finds nothing to lock and writes nothing.
    std::weak_ptr<std::atomic<bool>> flag = _canUseAnalytics;
    eng::AnalyticsService::Instance().CheckReadiness([flag](int status) {
        if (status == 0) {
            if (auto f = flag.lock()) f->store(true);
        } else {
            eng::Log::Error("Analytics dependencies are unresolved, status: " + std::to_string(status));
        }
    });
}

void Analytics::OnDestroy() {
    // A later copy that is destroyed must not clear the first one's claim.
    if (_instance == this) _instance = nullptr;
}

void Analytics::OnDeathOnLevel() {
    Send("death_on_level_" + std::to_string(_levels ? _levels->CurrentLevel : 0));
}

void Analytics::Send(const std::string& name) {
    if (!_canUseAnalytics->load()) return;
    eng::AnalyticsService::Instance().RecordEvent(name);
}

}  // namespace game
