#include "engine/core/Scene.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/FastPaths.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "engine/di/MonoInstaller.h"

namespace eng {

Scene::Scene(int buildIndex, std::string name)
    : _buildIndex(buildIndex), _name(std::move(name)), _container(std::make_unique<Container>(this)) {}

Scene::~Scene() { TearDown(); }

namespace {
// The end of a set of components: every one is switched off first (routines end, OnDisable), then each
// that awoke hears OnDestroy. Handles, because a callback may destroy others of the set.
void SwitchOffAndDestroy(const std::vector<Ref<Component>>& comps) {
    for (auto& ref : comps) {
        Component* c = ref.Get();
        if (c) ComponentCalls::SwitchOff(*c);
    }
    // Looked up afresh, since a callback in the first loop may have deleted a component that was
    // there before.
    for (auto& ref : comps)
        if (Component* c = ref.Get()) ComponentCalls::DestroyIfAwoken(*c);
}
}  // namespace

// The container goes last, so OnDestroy callbacks and the destructors of systems still find it in
// place.
void Scene::TearDown() {
    // A second call does nothing. An empty scene that has not closed yet still goes on, so its
    // systems hear of the end.
    if (_closing && _objects.empty()) return;
    _closing = true;
    for (auto& [type, sys] : _systems) sys->OnSceneClosing();
    // Everything is switched off and destroyed, roots first, as on a scene unload.
    std::vector<Ref<Component>> comps;
    // The loop below dereferences each entry without a test, so no hole may be left.
    CloseHoles();
    for (auto& o : _objects)
        for (auto& c : o->_components) comps.emplace_back(c.get());
    SwitchOffAndDestroy(comps);
    // Children are owned by the scene's list too; unlink before deleting in any order.
    for (auto& o : _objects) {
        if (!o) continue;
        o->_transform._parent = nullptr;
        o->_transform._children.clear();
    }
    // Both lists hold raw pointers into _objects and must be empty before the objects are freed.
    _busy.clear();
    _newlyBusy.clear();
    _objects.clear();
    _systems.clear();
    _container.reset();
}

GameObject& Scene::CreateObject(const std::string& name, Transform* parent) {
    auto owned = std::make_unique<GameObject>(*this, name);
    GameObject& o = *owned;
    o._order = ++_nextOrder;
    // The slot in _objects, by which EraseObjects finds the object without a search. Whatever
    // shifts the slots must rewrite it, as CloseHoles does.
    o._index = _objects.size();
    _objects.push_back(std::move(owned));
    o.ListBusy();
    if (parent) {
        o._transform._parent = parent;
        parent->_children.push_back(&o._transform);
    }
    if (_batch) {
        o._building = true;
        _batch->push_back(&o);
    }
    return o;
}

GameObject& Scene::Instantiate(const Prefab& prefab, std::optional<Vector2> position, std::optional<Vector3> euler,
                               Transform* parent) {
    return InstantiateImpl(prefab, nullptr, position, euler, parent);
}

GameObject& Scene::InstantiateInjected(const Prefab& prefab, DependencyResolver& resolver,
                                       std::optional<Vector2> position, std::optional<Vector3> euler,
                                       Transform* parent) {
    return InstantiateImpl(prefab, &resolver, position, euler, parent);
}

GameObject& Scene::InstantiateInactive(const Prefab& prefab, DependencyResolver* resolver,
                                       std::optional<Vector2> position, std::optional<Vector3> euler,
                                       Transform* parent) {
    return InstantiateImpl(prefab, resolver, position, euler, parent, false);
}

GameObject& Scene::InstantiateImpl(const Prefab& prefab, DependencyResolver* resolver,
                                   std::optional<Vector2> position, std::optional<Vector3> euler,
                                   Transform* parent, bool active) {
    if (!prefab) throw std::runtime_error("instantiate of an empty template \"" + prefab.Name + "\"");
    std::vector<GameObject*> batch;
    auto* outer = _batch;
    _batch = &batch;
    GameObject* root = nullptr;
    try {
        root = &CreateObject(prefab.Name, parent);
        prefab.Build(*root);
    } catch (...) {
        _batch = outer;
        // Leave nothing half-built behind.
        for (GameObject* o : batch) {
            o->_building = false;
            Destroy(*o);
        }
        if (outer)
            for (GameObject* o : batch) outer->push_back(o);
        throw;
    }
    _batch = outer;
    if (position) root->GetTransform().SetPosition(*position);
    if (euler) root->GetTransform().SetEulerAngles(*euler);
    // Still being built, so this only clears the flag: nothing was switched on yet.
    if (!active) root->SetActive(false);
    if (outer) {
        // Part of a larger build (a template made inside a template or a scene build): that build runs it.
        for (GameObject* o : batch) outer->push_back(o);
        return *root;
    }
    CompleteBuild(batch, resolver, false, false);
    return *root;
}

void Scene::CompleteBuild(std::vector<GameObject*>& batch, DependencyResolver* resolver, bool runInstallers,
                          bool startNow) {
    // Installers bind first, so that anything made through the container from now on finds its services.
    if (runInstallers) {
        for (GameObject* o : batch)
            for (size_t k = 0; k < o->_components.size(); ++k)
                if (auto* installer = ComponentCast<MonoInstaller>(o->_components[k].get()))
                    ComponentCalls::Guard(*installer, "InstallBindings", [&] { installer->InstallBindings(*_container); });
    }
    // By index: Awake and Construct may add components to objects of the build, and those take part too.
    for (GameObject* o : batch)
        for (size_t k = 0; k < o->_components.size(); ++k)
            if (Component* c = o->_components[k].get(); !c->_awoken) ComponentCalls::Awake(*c);
    if (resolver) {
        // Inactive objects are injected too.
        for (GameObject* o : batch)
            for (size_t k = 0; k < o->_components.size(); ++k) {
                Component* c = o->_components[k].get();
                if (!c->_awoken) ComponentCalls::Awake(*c);
                ComponentCalls::Inject(*c, *resolver);
            }
    }
    for (GameObject* o : batch) o->_building = false;
    std::vector<Ref<Component>> comps;
    for (GameObject* o : batch)
        for (auto& c : o->_components) comps.emplace_back(c.get());
    auto live = [](Component* c) {
        return c && !c->_removed && c->_enabled && c->_awoken && c->GetGameObject().ActiveInHierarchy() &&
               !c->GetGameObject()._destroyRequested;
    };
    for (auto& ref : comps) {
        Component* c = ref.Get();
        if (!live(c) || c->_enabledCalled) continue;
        c->_enabledCalled = true;
        ComponentCalls::OnEnable(*c);
    }
    for (auto& ref : comps) {
        Component* c = ref.Get();
        if (!live(c) || c->_started) continue;
        if (startNow) {
            ComponentCalls::Start(*c);
        } else {
            ScheduleStart(*c);
        }
    }
}

void Scene::BeginLoad() {
    // A member rather than a local, as the batch must live until EndLoad. Until then every new
    // object joins it and stays in the building state.
    _loadBatch = std::make_unique<std::vector<GameObject*>>();
    _batch = _loadBatch.get();
}

void Scene::EndLoad() {
    auto batch = std::move(_loadBatch);
    // Cleared first, so objects made by the callbacks below do not join the list being walked.
    _batch = nullptr;
    CompleteBuild(*batch, _container.get(), true, true);
}

void Scene::ScheduleStart(Component& c) {
    if (c._startScheduled || c._started) return;
    c._startScheduled = true;
    _pendingStarts.emplace_back(&c);
}

void Scene::RunPendingStarts() {
    // A Start may schedule more starts. They land in the emptied member queue, not in the vector
    // being walked, and run in the next round of this same call.
    while (!_pendingStarts.empty()) {
        auto pending = std::move(_pendingStarts);
        _pendingStarts.clear();
        for (auto& ref : pending) {
            Component* c = ref.Get();
            if (!c) continue;
            // Cleared before the tests, so a component passed over as inactive can be scheduled
            // again later.
            c->_startScheduled = false;
            if (c->_started || c->_removed || !c->_enabled || !c->GetGameObject().ActiveInHierarchy() ||
                c->GetGameObject().IsDestroyed())
                continue;
            ComponentCalls::Start(*c);
        }
    }
}

void Scene::ListComponent(Component& c) {
    if (c._typeNumber < 0) return;
    const auto number = static_cast<size_t>(c._typeNumber);
    if (number >= _byClass.size()) _byClass.resize(number + 1);
    c._classSlot = _byClass[number].size();
    _byClass[number].push_back(&c);
}

void Scene::UnlistComponent(Component& c) {
    if (c._typeNumber < 0 || static_cast<size_t>(c._typeNumber) >= _byClass.size()) return;
    auto& list = _byClass[static_cast<size_t>(c._typeNumber)];
    const size_t slot = c._classSlot;
    if (slot >= list.size() || list[slot] != &c) return;
    list[slot] = list.back();
    list[slot]->_classSlot = slot;
    list.pop_back();
}

void Scene::ListBusy(GameObject& o) {
    // Records which scene's lists hold the object; DropIdle clears it, and FlushDestroys reads it
    // to avoid needless list searches.
    o._busyIn = this;
    _newlyBusy.push_back(&o);
}

// Sorts just the newcomers and merges them in. With orders 2, 5, 9 in _busy and 7, 3 new, the tail
// becomes 3, 7 and the merge gives 2, 3, 5, 7, 9. This needs _busy sorted already, which holds
// because removals keep the order.
void Scene::RefreshBusy() {
    if (_newlyBusy.empty()) return;
    auto byOrder = [](const GameObject* a, const GameObject* b) { return a->_order < b->_order; };
    std::sort(_newlyBusy.begin(), _newlyBusy.end(), byOrder);
    size_t old = _busy.size();
    _busy.insert(_busy.end(), _newlyBusy.begin(), _newlyBusy.end());
    _newlyBusy.clear();
    std::inplace_merge(_busy.begin(), _busy.begin() + static_cast<std::ptrdiff_t>(old), _busy.end(), byOrder);
}

bool Scene::Parked(GameObject& o) {
    // Nothing to do in any phase, or switched off: activation or new work lists it again.
    return o.Phases() == 0 || (!o.IsBuilding() && !o.ActiveInHierarchy());
}

void Scene::DropIdle() {
    std::erase_if(_busy, [this](GameObject* o) {
        // Tested again here, since a later callback in the pass may have given the object work or
        // activated it.
        if (o->_busyIn != this || !Parked(*o)) return false;
        o->_busyIn = nullptr;
        return true;
    });
}

template <class F>
void Scene::ForEachBusyComponent(uint8_t phase, F&& fn) {
    // Objects made during the pass wait for the next one; objects moved to another scene are passed over.
    RefreshBusy();
    // A copy, so callbacks may list or drop objects without upsetting the walk. Both sources give
    // the same order, because _order rises with each append to _objects.
    std::vector<GameObject*> pass;
    if (FastPaths::On()) {
        pass = _busy;
    } else {
        for (auto& o : _objects)
            if (o) pass.push_back(o.get());
    }
    bool idle = false;
    for (GameObject* o : pass) {
        if (o->_scene != this) continue;
        uint8_t phases = o->Phases();
        if (!(phases & phase)) {
            // An object with work in some other phase stays listed; one with no phase bits at all
            // is a candidate for dropping.
            idle |= phases == 0;
            continue;
        }
        if (o->IsDestroyed() || o->IsBuilding()) continue;
        if (!o->ActiveInHierarchy()) {
            idle = true;
            continue;
        }
        auto& comps = o->Components();
        // Components added by a callback wait for the next pass, while the second bound covers a
        // list that shrinks.
        size_t n = comps.size();
        for (size_t k = 0; k < n && k < comps.size(); ++k) {
            Component* c = comps[k].get();
            fn(*c);
            // A callback may switch off its own object; the remaining components then get no call.
            if (!o->ActiveInHierarchy()) break;
        }
    }
    if (idle) DropIdle();
}

void Scene::RunFixedUpdate() {
    ForEachBusyComponent(GameObject::FixedUpdatePhase, [](Component& c) {
        if (c._enabled && c._started && !c._removed) ComponentCalls::FixedUpdate(c);
    });
}

void Scene::RunUpdate() {
    ForEachBusyComponent(GameObject::UpdatePhase, [](Component& c) {
        if (c._enabled && c._started && !c._removed) ComponentCalls::Update(c);
    });
}

void Scene::RunRoutines() {
    long frame = Time::FrameCount();
    float dt = Time::DeltaTime(), udt = Time::UnscaledDeltaTime();
    // Unlike the other phases, the test is for pending routines or invokes, not for _enabled or
    // _started.
    ForEachBusyComponent(GameObject::RoutinePhase, [&](Component& c) {
        if (!c._routines.empty() || !c._invokes.empty()) c.TickRoutines(frame, dt, udt);
    });
}

void Scene::RunLateUpdate() {
    ForEachBusyComponent(GameObject::LateUpdatePhase, [](Component& c) {
        if (c._enabled && c._started && !c._removed) ComponentCalls::LateUpdate(c);
    });
}

void Scene::RunSystems(void (SceneSystem::*phase)()) {
    // By index, because a phase may add a system through System, which can reallocate the vector.
    // The new system then takes part in this phase too.
    for (size_t i = 0; i < _systems.size(); ++i) {
        SceneSystem* sys = _systems[i].second.get();
        try {
            (sys->*phase)();
        } catch (const std::exception& e) {
            Log::Error(std::string("exception in a scene system: ") + e.what());
        } catch (...) {
            Log::Error("exception in a scene system");
        }
    }
}

void Scene::Destroy(GameObject& object) {
    // Each scene flushes its own objects; a persistent object may be destroyed through the active scene.
    if (object._scene != this) return object._scene->Destroy(object);
    if (object._destroyRequested) return;
    std::vector<GameObject*> all;
    object.CollectHierarchy(all);
    // The whole hierarchy is marked at once, so searches pass it over from now on, but only the
    // top object is queued.
    for (GameObject* o : all) o->_destroyRequested = true;
    _destroyQueue.push_back(&object);
}

void Scene::Destroy(Component& component) {
    if (&component.GetScene() != this) return component.GetScene().Destroy(component);
    if (component._removed) return;
    component._removed = true;
    _componentDestroyQueue.push_back(&component);
}

void Scene::FlushDestroys() {
    while (!_destroyQueue.empty() || !_componentDestroyQueue.empty()) {
        auto comps = std::move(_componentDestroyQueue);
        _componentDestroyQueue.clear();
        for (Component* c : comps) {
            GameObject& o = c->GetGameObject();
            if (o._destroyRequested) continue;  // goes with its object
            ComponentCalls::SwitchOff(*c);
            ComponentCalls::DestroyIfAwoken(*c);
            UnlistComponent(*c);
            std::erase_if(o._components, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
            o.PhasesChanged();
        }

        auto roots = std::move(_destroyQueue);
        _destroyQueue.clear();
        std::unordered_set<GameObject*> doomed;
        std::vector<GameObject*> order;
        for (GameObject* root : roots) {
            std::vector<GameObject*> all;
            root->CollectHierarchy(all);
            for (GameObject* o : all)
                if (doomed.insert(o).second) order.push_back(o);
        }
        std::vector<Ref<Component>> live;
        for (GameObject* o : order)
            for (auto& c : o->_components) live.emplace_back(c.get());
        SwitchOffAndDestroy(live);
        for (GameObject* o : order) {
            if (o->_transform._parent && !doomed.contains(&o->_transform._parent->GetGameObject()))
                std::erase(o->_transform._parent->_children, &o->_transform);
            o->_transform._parent = nullptr;
            o->_transform._children.clear();
        }
        // Idle objects (a broken stone) are on neither list.
        if (std::any_of(order.begin(), order.end(), [this](GameObject* o) { return o->_busyIn == this; })) {
            auto isDoomed = [&](GameObject* o) { return doomed.contains(o); };
            std::erase_if(_busy, isDoomed);
            std::erase_if(_newlyBusy, isDoomed);
        }
        EraseObjects(order);
    }
}

void Scene::EraseObjects(const std::vector<GameObject*>& doomed) {
    // Each leaves a hole at once; the holes are closed now and then, so that breaking one stone does
    // not move every other object of a big cave.
    for (GameObject* o : doomed)
        if (o->_index < _objects.size() && _objects[o->_index].get() == o) {
            _objects[o->_index].reset();
            ++_holes;
        }
    // With 1000 slots, 250 holes are left alone and the 251st closes them, as 1004 exceeds 1000.
    // With 100 slots the limit of 64 decides, so the 65th does.
    if (_holes > 64 && _holes * 4 > _objects.size()) CloseHoles();
}

void Scene::CloseHoles() {
    std::erase_if(_objects, [](const std::unique_ptr<GameObject>& p) { return !p; });
    for (size_t i = 0; i < _objects.size(); ++i) _objects[i]->_index = i;
    _holes = 0;
}

const std::vector<std::unique_ptr<GameObject>>& Scene::Objects() {
    // Callers may therefore use every entry without a null test, until a later destroy leaves new
    // holes.
    CloseHoles();
    return _objects;
}

void Scene::MoveRootTo(GameObject& root, Scene& target) {
    if (&target == this) return;
    if (root._transform._parent) root._transform.SetParent(nullptr);
    std::vector<GameObject*> all;
    root.CollectHierarchy(all);
    std::unordered_set<GameObject*> moving(all.begin(), all.end());
    ++_rootMoves;
    auto isMoving = [&](GameObject* o) { return moving.contains(o); };
    std::erase_if(_busy, isMoving);
    std::erase_if(_newlyBusy, isMoving);
    for (auto& p : _objects) {
        if (p && moving.contains(p.get())) {
            for (auto& c : p->_components) UnlistComponent(*c);
            p->_scene = &target;
            for (auto& c : p->_components) target.ListComponent(*c);
            p->_order = ++target._nextOrder;
            p->_busyIn = nullptr;
            p->ListBusy();
            p->_index = target._objects.size();
            target._objects.push_back(std::move(p));
        }
    }
    CloseHoles();
    for (auto& ref : _pendingStarts)
        if (Component* c = ref.Get(); c && moving.contains(&c->GetGameObject())) {
            c->_startScheduled = false;
            target.ScheduleStart(*c);
        }
}

// Gives the oldest match, inactive objects included, or null if there is none.
GameObject* Scene::Find(const std::string& name) const {
    for (auto& o : _objects)
        if (o && !o->_destroyRequested && o->Name == name) return o.get();
    return nullptr;
}

}  // namespace eng
