#include "engine/di/Container.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace eng {

Container::Container(Scene* scene) : _scene(scene) { BindInstance<Container>(*this); }

Container::~Container() = default;

// Binding a type again replaces its earlier binding.
void Container::Put(std::type_index type, Binding binding) { _bindings[type] = std::move(binding); }

void* Container::TryResolveRaw(std::type_index type) {
    auto it = _bindings.find(type);
    if (it == _bindings.end()) return nullptr;
    if (it->second.instance) return it->second.instance;
    if (it->second.lazy) return it->second.lazy();
    return nullptr;
}

std::string Container::DescribeMissing(std::type_index type) const {
    return "nothing is bound for " + TypeNameOf(type) + " in the scene's container";
}

void Container::Inject(Component& component) { ComponentCalls::Inject(component, *this); }

GameObject& Container::Instantiate(const Prefab& prefab, std::optional<Vector2> position,
                                   std::optional<Vector3> euler, Transform* parent) {
    // The constructor accepts a null scene; lookups work without one.
    if (!_scene) throw std::runtime_error("a container without a scene cannot instantiate");
    return _scene->InstantiateInjected(prefab, *this, position, euler, parent);
}

GameObject& Container::InstantiateInactive(const Prefab& prefab, std::optional<Vector2> position,
                                           std::optional<Vector3> euler, Transform* parent) {
    if (!_scene) throw std::runtime_error("a container without a scene cannot instantiate");
    return _scene->InstantiateInactive(prefab, this, position, euler, parent);
}

}  // namespace eng
