#pragma once
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/FastPaths.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneSystem.h"

namespace eng {

class Container;

// The objects of one loaded scene, its container and its systems.
class Scene {
public:
    Scene(int buildIndex, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    int BuildIndex() const { return _buildIndex; }
    const std::string& Name() const { return _name; }

    // A new object. While the scene or a template is being built, its callbacks wait for the build.
    GameObject& CreateObject(const std::string& name, Transform* parent = nullptr);
    // A plain copy of a template (not injected): built, Awake, OnEnable if active; Start before its
    // first Update. Without a position the template's own placement stays.
    GameObject& Instantiate(const Prefab& prefab, std::optional<Vector2> position = std::nullopt,
                            std::optional<Vector3> euler = std::nullopt, Transform* parent = nullptr);
    // The same, injected by `resolver` after Awake and before OnEnable.
    GameObject& InstantiateInjected(const Prefab& prefab, DependencyResolver& resolver,
                                    std::optional<Vector2> position, std::optional<Vector3> euler,
                                    Transform* parent);
    // A copy made switched off, as a pool's stock is: built, Awake and (with a resolver) injected like
    // any other, but it hears OnEnable, and schedules Start, only when it is first switched on. Cheaper
    // than making it on and switching it off at once: its colliders and bodies are made when it is used.
    GameObject& InstantiateInactive(const Prefab& prefab, DependencyResolver* resolver,
                                    std::optional<Vector2> position = std::nullopt,
                                    std::optional<Vector3> euler = std::nullopt, Transform* parent = nullptr);

    // Deferred to the end of the frame.
    void Destroy(GameObject& object);
    void Destroy(Component& component);

    Container& GetContainer() { return *_container; }

    template <class T>
    T& System();
    template <class T>
    T* TryGetSystem() const;

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    GameObject* Find(const std::string& name) const;
    // Every object of the scene, in the order they were made.
    const std::vector<std::unique_ptr<GameObject>>& Objects();

    // Loading: everything created between the two calls is one build.
    void BeginLoad();
    void EndLoad();

    // Frame steps, run by the loop.
    void RunPendingStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunRoutines();
    void RunLateUpdate();
    void RunSystems(void (SceneSystem::*phase)());
    void FlushDestroys();
    bool IsClosing() const { return _closing; }

    // Moves a root object with its children to another scene (objects that survive loads).
    void MoveRootTo(GameObject& root, Scene& target);
    // Counts every MoveRootTo of the program, so systems can tell cheaply whether anything moved.
    static uint64_t RootMoves() { return _rootMoves; }

private:
    friend class GameObject;
    friend class Component;

    void ScheduleStart(Component& c);
    void CompleteBuild(std::vector<GameObject*>& batch, DependencyResolver* resolver, bool runInstallers,
                       bool startNow);
    GameObject& InstantiateImpl(const Prefab& prefab, DependencyResolver* resolver,
                                std::optional<Vector2> position, std::optional<Vector3> euler, Transform* parent,
                                bool active = true);
    void TearDown();
    void ListBusy(GameObject& o);
    // Deletes these objects of the scene, keeping the others in order.
    void EraseObjects(const std::vector<GameObject*>& doomed);
    void CloseHoles();
    // Merges the objects listed since the last pass into _busy, keeping the scene's object order.
    void RefreshBusy();
    static bool Parked(GameObject& o);
    // The scene's components by class, kept as they are added and go (see FindObjectsOfType).
    void ListComponent(Component& c);
    void UnlistComponent(Component& c);
    // The components that are a T, in object order and then component order, as a pass over every
    // object would find them; only the classes that can be a T are looked at.
    template <class T>
    void CollectOfType(bool includeInactive, bool firstOnly, std::vector<T*>& out) const;
    void DropIdle();
    template <class F>
    void ForEachBusyComponent(uint8_t phase, F&& fn);

    int _buildIndex;
    std::string _name;
    std::unique_ptr<Container> _container;
    // By class number: every component of the scene of that class. Declared before the objects, so it
    // outlives them as the scene goes.
    std::vector<std::vector<Component*>> _byClass;
    std::vector<std::unique_ptr<GameObject>> _objects;  // with holes where objects were destroyed
    size_t _holes = 0;
    std::vector<std::pair<std::type_index, std::unique_ptr<SceneSystem>>> _systems;
    std::vector<GameObject*>* _batch = nullptr;
    std::unique_ptr<std::vector<GameObject*>> _loadBatch;
    std::vector<Ref<Component>> _pendingStarts;
    std::vector<GameObject*> _destroyQueue;
    std::vector<Component*> _componentDestroyQueue;
    bool _closing = false;
    // The objects the frame loop visits, in object order: every object whose components may have
    // something to do in a phase. Stones drop off after their first frame, so a big cave costs the
    // loop no more than a small one.
    std::vector<GameObject*> _busy;
    std::vector<GameObject*> _newlyBusy;
    uint64_t _nextOrder = 0;
    static inline uint64_t _rootMoves = 0;
};

template <class T>
T& Scene::System() {
    if (auto* s = TryGetSystem<T>()) return *s;
    auto sys = std::make_unique<T>(*this);
    T& ref = *sys;
    _systems.emplace_back(std::type_index(typeid(T)), std::move(sys));
    return ref;
}

template <class T>
T* Scene::TryGetSystem() const {
    for (auto& [type, sys] : _systems)
        if (type == std::type_index(typeid(T))) return static_cast<T*>(sys.get());
    return nullptr;
}

template <class T>
void Scene::CollectOfType(bool includeInactive, bool firstOnly, std::vector<T*>& out) const {
    struct Found {
        uint64_t Order;
        size_t Index;
        T* Component;
    };
    std::vector<Found> found;
    for (size_t number = 0; number < _byClass.size(); ++number) {
        if (_byClass[number].empty() || !MayCast<T>(static_cast<int>(number))) continue;
        for (Component* c : _byClass[number]) {
            if (c->_removed) continue;
            GameObject& o = *c->_gameObject;
            if (o._destroyRequested) continue;
            T* t = ComponentCast<T>(c);
            if (!t || (!includeInactive && !o.ActiveInHierarchy())) continue;
            size_t index = 0;
            while (index < o._components.size() && o._components[index].get() != c) ++index;
            found.push_back({o._order, index, t});
        }
    }
    auto before = [](const Found& a, const Found& b) { return a.Order != b.Order ? a.Order < b.Order : a.Index < b.Index; };
    if (firstOnly && !found.empty()) {
        out.push_back(std::min_element(found.begin(), found.end(), before)->Component);
        return;
    }
    std::sort(found.begin(), found.end(), before);
    out.reserve(found.size());
    for (const Found& f : found) out.push_back(f.Component);
}

// The kind is checked before the activity: a cast's verdict is a table lookup, while activity walks up
// the parents, and most objects of a cave (its stones) are of no kind a search asks for.
template <class T>
T* Scene::FindObjectOfType(bool includeInactive) const {
    if (FastPaths::On()) {
        std::vector<T*> first;
        CollectOfType<T>(includeInactive, true, first);
        return first.empty() ? nullptr : first.front();
    }
    for (auto& o : _objects) {
        if (!o || o->_destroyRequested || !o->MayHold<T>()) continue;
        if (auto* c = o->GetComponent<T>(); c && (includeInactive || o->ActiveInHierarchy())) return c;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Scene::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    if (FastPaths::On()) {
        CollectOfType<T>(includeInactive, false, out);
        return out;
    }
    for (auto& o : _objects) {
        if (!o || o->_destroyRequested || !o->MayHold<T>()) continue;
        int active = includeInactive ? 1 : -1;  // -1: not looked at yet
        for (auto& owned : o->_components) {
            if (owned->_removed) continue;
            T* c = ComponentCast<T>(owned.get());
            if (!c) continue;
            if (active < 0) active = o->ActiveInHierarchy() ? 1 : 0;
            if (!active) break;
            out.push_back(c);
        }
    }
    return out;
}

}  // namespace eng
