#include "engine/core/GameObject.h"

#include "engine/core/Scene.h"

namespace eng {

GameObject::GameObject(Scene& scene, std::string name) : Name(std::move(name)), _scene(&scene), _transform(*this) {}

GameObject::~GameObject() {
    // Components go first, children are unlinked: their owners delete them.
    for (auto& c : _components) _scene->UnlistComponent(*c);
    _components.clear();
    if (_transform._parent) std::erase(_transform._parent->_children, &_transform);
    for (Transform* child : _transform._children) child->_parent = nullptr;
}

bool GameObject::ActiveInHierarchy() const {
    for (const Transform* t = &_transform; t; t = t->Parent())
        if (!t->GetGameObject()._activeSelf) return false;
    return true;
}

void GameObject::SetLayer(int layer) {
    if (layer == _layer) return;
    int old = _layer;
    _layer = layer;
    if (LayerChangedHook) LayerChangedHook(*this, old);
}

void GameObject::ListBusyIn() { _scene->ListBusy(*this); }

void GameObject::ListBusyTree() {
    ListBusy();
    for (Transform* child : _transform.Children()) child->GetGameObject().ListBusyTree();
}

// The mask is rebuilt only after PhasesChanged; AddPhases can just add bits. A component idle in
// Update alone (bit 1) contributes 7 without 1, which is 6. Waiting routines or delayed calls add
// the routine bit.
uint8_t GameObject::Phases() {
    if (_phasesDirty) {
        _phasesDirty = false;
        uint8_t phases = 0;
        for (auto& c : _components) {
            if (c->_removed) continue;
            phases |= static_cast<uint8_t>(~c->_idlePhases) & (UpdatePhase | FixedUpdatePhase | LateUpdatePhase);
            if (!c->_routines.empty() || !c->_invokes.empty()) phases |= RoutinePhase;
        }
        _phases = phases;
    }
    return _phases;
}

void GameObject::AttachComponent(Component& c) {
    _scene->ListComponent(c);
    AddPhases(UpdatePhase | FixedUpdatePhase | LateUpdatePhase);
    if (_building) return;  // the build runs Awake and the rest for every component at once
    ComponentCalls::Awake(c);
    if (ActiveInHierarchy() && c._enabled && !c._enabledCalled) {
        c._enabledCalled = true;
        ComponentCalls::OnEnable(c);
        _scene->ScheduleStart(c);
    }
}

GameObject& GameObject::CreateChild(const std::string& name) { return _scene->CreateObject(name, &_transform); }

void GameObject::CollectHierarchy(std::vector<GameObject*>& out) {
    out.push_back(this);
    for (Transform* child : _transform.Children()) child->GetGameObject().CollectHierarchy(out);
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    bool wasActive = ActiveInHierarchy();
    _activeSelf = active;
    if (_building) return;
    PropagateActive(wasActive);
    if (!active && _destroyWhenSwitchedOff) _scene->Destroy(*this);
}

void GameObject::DestroyWhenSwitchedOff() {
    // A closing scene takes every object with it anyway.
    if (_scene->IsClosing()) return;
    _destroyWhenSwitchedOff = true;
    if (!_activeSelf) _scene->Destroy(*this);
}

void GameObject::PropagateActive(bool wasActive) {
    bool nowActive = ActiveInHierarchy();
    if (nowActive == wasActive) return;
    // This object and those below it whose own flag is on change state with it.
    std::vector<GameObject*> affected;
    std::vector<GameObject*> stack{this};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        // A child whose own flag is off was inactive before and stays so, and its whole subtree is
        // skipped with it.
        if ((o != this && !o->_activeSelf) || o->_building) continue;
        affected.push_back(o);
        auto& children = o->_transform.Children();
        // Pushed in reverse so that siblings come off the stack in list order, parents before
        // children.
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(&(*it)->GetGameObject());
    }
    // Switched-off objects leave the frame loop's list; back on, they join it again.
    if (nowActive)
        for (GameObject* o : affected) o->ListBusy();
    // Callbacks can destroy components or add new ones, so weak handles are gathered first and
    // each is checked again just before its turn.
    std::vector<Ref<Component>> comps;
    for (GameObject* o : affected)
        for (auto& c : o->_components) comps.emplace_back(c.get());
    for (auto& ref : comps) {
        Component* c = ref.Get();
        if (!c || c->_removed) continue;
        if (nowActive) {
            // A callback may have switched the object off again.
            if (!c->GetGameObject().ActiveInHierarchy()) continue;
            if (!c->_awoken) continue;
            if (c->_enabled && !c->_enabledCalled) {
                c->_enabledCalled = true;
                ComponentCalls::OnEnable(*c);
            }
            if (c->_enabled && !c->_started) _scene->ScheduleStart(*c);
        } else {
            if (c->GetGameObject().ActiveInHierarchy()) continue;
            ComponentCalls::SwitchOff(*c);
        }
    }
}

}  // namespace eng
