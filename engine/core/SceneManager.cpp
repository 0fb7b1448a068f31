/*
 * Keeps one persistent scene and at most one active scene, and replaces the active one on request.
 * LoadScene only notes an index, which ProcessPendingLoad later passes to LoadSceneNow; that ends
 * the old scene before it builds the next, then raises SceneLoaded.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Log.h"

namespace eng {

SceneManager& SceneManager::Instance() {
    static SceneManager manager;
    return manager;
}

SceneManager::SceneManager() : _persistent(std::make_unique<Scene>(-1, "Persistent")) {}

void SceneManager::Register(int buildIndex, std::string name, Builder builder) {
    _builders[buildIndex] = {std::move(name), std::move(builder)};
}

// A later request before the load takes place replaces the earlier one.
void SceneManager::LoadScene(int buildIndex) { _pending = buildIndex; }

void SceneManager::ProcessPendingLoad() {
    if (!_pending) return;
    int index = *_pending;
    // Cleared before loading, so a LoadScene made by a callback during the load stays pending for
    // the next call.
    _pending.reset();
    LoadSceneNow(index);
}

void SceneManager::LoadSceneNow(int buildIndex) {
    auto it = _builders.find(buildIndex);
    if (it == _builders.end()) {
        Log::Error("scene " + std::to_string(buildIndex) + " is not in the build; the current scene stays");
        return;
    }
    _active.reset();  // the old scene's objects get OnDisable and OnDestroy
    _active = std::make_unique<Scene>(buildIndex, it->second.first);
    Scene& scene = *_active;
    scene.BeginLoad();
    try {
        it->second.second(scene);
    } catch (const std::exception& e) {
        Log::Error("building scene " + std::to_string(buildIndex) + " failed: " + e.what());
    }
    // Reached after a logged build failure too, so whatever was made is still completed.
    scene.EndLoad();
    Log::Info("scene " + std::to_string(buildIndex) + " loaded");
    SceneLoaded.Raise(buildIndex);
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
    Scene& from = object.GetScene();
    if (&from == _persistent.get()) return;
    GameObject* root = &object;
    while (root->GetTransform().Parent()) root = &root->GetTransform().Parent()->GetGameObject();
    from.MoveRootTo(*root, *_persistent);
}

void SceneManager::Reset() {
    _pending.reset();
    _active.reset();
    _persistent = std::make_unique<Scene>(-1, "Persistent");
}

}  // namespace eng
