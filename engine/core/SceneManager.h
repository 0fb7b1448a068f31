#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Scene.h"

namespace eng {

// Scenes by build index. A load asked for during a frame takes effect at the end of that frame.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    static SceneManager& Instance();

    void Register(int buildIndex, std::string name, Builder builder);
    bool IsRegistered(int buildIndex) const { return _builders.contains(buildIndex); }

    // Deferred: the current scene ends and the new one is built at the end of the frame.
    void LoadScene(int buildIndex);
    // At once: used to start the program and by tests.
    void LoadSceneNow(int buildIndex);
    bool HasPendingLoad() const { return _pending.has_value(); }
    void ProcessPendingLoad();

    Scene* ActiveScene() const { return _active.get(); }
    // Objects kept across loads live here.
    Scene& Persistent() { return *_persistent; }
    void DontDestroyOnLoad(GameObject& object);

    // Raised after a scene has loaded and started, with its build index.
    Event<int> SceneLoaded;

    template <class F>
    void ForEachScene(F&& fn) {
        fn(*_persistent);
        if (_active) fn(*_active);
    }

    // Ends every scene, persistent objects included (program exit, tests).
    void Reset();

private:
    SceneManager();
    std::map<int, std::pair<std::string, Builder>> _builders;
    std::unique_ptr<Scene> _persistent;
    std::unique_ptr<Scene> _active;
    std::optional<int> _pending;
};

}  // namespace eng
