#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Injection.h"
#include "engine/core/Transform.h"

namespace eng {

class Scene;

// An object of a scene: a transform, components, an active flag, a layer and a tag.
class GameObject final : public Object {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    std::string Name;
    std::string Tag;

    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }
    Scene& GetScene() const { return *_scene; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    // Switching on runs OnEnable before returning; switching off runs OnDisable and ends routines.
    void SetActive(bool active);
    // For objects that outlive their owner (a pooled bullet in flight when its pool goes): the object
    // is destroyed the next time its own flag is switched off, or at once if it is off already.
    void DestroyWhenSwitchedOff();
    bool DestroysWhenSwitchedOff() const { return _destroyWhenSwitchedOff; }

    int Layer() const { return _layer; }
    // Physics refilters at once through the layer-changed hook.
    void SetLayer(int layer);
    // Called with (object, old layer) whenever a layer changes; the physics module listens.
    static inline void (*LayerChangedHook)(GameObject&, int) = nullptr;

    template <class T, class... A>
    T& AddComponent(A&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    // False when no component of this object can be a T; true when one may be (then look).
    template <class T>
    bool MayHold() const;

    // A new child object, built in the same way as this one (during a template build it is part of it).
    GameObject& CreateChild(const std::string& name);

    // The frame phases some component of this object takes part in; the loop skips the rest.
    enum Phase : uint8_t { UpdatePhase = 1, FixedUpdatePhase = 2, LateUpdatePhase = 4, RoutinePhase = 8 };
    uint8_t Phases();
    void PhasesChanged() {
        _phasesDirty = true;
        ListBusy();
    }
    void AddPhases(uint8_t phases) {
        _phases |= phases;
        ListBusy();
    }

    bool IsDestroyed() const { return _destroyRequested; }
    bool IsBuilding() const { return _building; }

private:
    friend class Scene;
    friend class SceneManager;
    friend class Transform;
    void AttachComponent(Component& c);
    void PropagateActive(bool wasActive);
    void CollectHierarchy(std::vector<GameObject*>& out);
    // Puts the object on its scene's list of objects the frame loop visits (see Scene::RefreshBusy).
    void ListBusy() {
        if (_busyIn != _scene) ListBusyIn();
    }
    void ListBusyIn();
    // This object and everything below it, after their activity may have changed.
    void ListBusyTree();

    Scene* _scene;
    Scene* _busyIn = nullptr;  // whose busy list holds this object
    uint64_t _order = 0;       // place in its scene's object list: later objects have higher numbers
    size_t _index = 0;         // its slot in that list
    Transform _transform;
    std::vector<std::unique_ptr<Component>> _components;
    // The class numbers of its components, kept in the object itself, so that a search by kind
    // passes an object of no such kind without visiting its components. A removed component stays
    // listed (the search then looks closer); more than fit are counted as "too many to list".
    static constexpr uint8_t ListedClasses = 6;
    std::array<uint16_t, ListedClasses> _classNumbers{};
    uint8_t _classCount = 0;  // ListedClasses + 1: too many
    bool _activeSelf = true;
    bool _building = false;  // part of a scene or template still being built: callbacks wait
    bool _destroyRequested = false;
    bool _destroyWhenSwitchedOff = false;
    int _layer = 0;
    uint8_t _phases = 0xFF;
    bool _phasesDirty = false;
};

template <class T, class... A>
T& GameObject::AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::unique_ptr<T>(new T(std::forward<A>(args)...));
    T& ref = *owned;
    ref._gameObject = this;
    Component& base = ref;  // a component class may have fields of these names itself
    base._addedAs = &typeid(T);
    base._typeNumber = ComponentTypeNumber<T>();
    if (_classCount < ListedClasses && base._typeNumber <= 0xFFFF) {
        _classNumbers[_classCount++] = static_cast<uint16_t>(base._typeNumber);
    } else {
        _classCount = ListedClasses + 1;
    }
    if constexpr (HasConstruct<T>) {
        ref._inject = [](Component& c, DependencyResolver& r) { InjectInto(static_cast<T&>(c), r); };
    }
    _components.push_back(std::move(owned));
    AttachComponent(ref);
    return ref;
}

template <class T>
bool GameObject::MayHold() const {
    if (_classCount > ListedClasses) return true;
    for (uint8_t i = 0; i < _classCount; ++i)
        if (MayCast<T>(_classNumbers[i])) return true;
    return false;
}

template <class T>
T* GameObject::GetComponent() const {
    for (auto& c : _components)
        if (!c->_removed)
            if (auto* t = ComponentCast<T>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : _components)
        if (!c->_removed)
            if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (Transform* child : _transform.Children())
        if (auto* t = child->GetGameObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !ActiveInHierarchy()) return out;
    for (auto* t : GetComponents<T>()) out.push_back(t);
    for (Transform* child : _transform.Children())
        for (auto* t : child->GetGameObject().GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = &_transform; t; t = t->Parent())
        if (auto* c = t->GetGameObject().GetComponent<T>()) return c;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}

}  // namespace eng
