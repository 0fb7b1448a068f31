#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Injection.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"

namespace eng {

class Scene;
class GameObject;
class Transform;
class Component;

// A scene's dependency-injection container: single instances by type, lazily made singles, itself,
// Construct(...) injection and instantiation of templates through it.
class Container final : public DependencyResolver {
public:
    explicit Container(Scene* scene);
    ~Container() override;
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    // The instance is the one single of type T (the container does not own it).
    template <class T>
    void BindInstance(T& instance) {
        Put(typeid(T), Binding{&instance, nullptr, {}});
    }

    // One instance of T, made on the first request under T or any of the interfaces, then shared.
    // The factory defaults to T(Container&) when T has it, else T().
    template <class T, class... Interfaces>
    void BindLazySingle(std::function<std::unique_ptr<T>(Container&)> factory = nullptr) {
        if (!factory) factory = [](Container& c) { return MakeDefault<T>(c); };
        auto holder = std::make_shared<LazyHolder<T>>();
        holder->factory = std::move(factory);
        holder->container = this;
        Put(typeid(T), Binding{nullptr, [holder] { return static_cast<void*>(holder->Get()); }, holder});
        (Put(typeid(Interfaces),
             Binding{nullptr, [holder] { return static_cast<void*>(static_cast<Interfaces*>(holder->Get())); }, holder}),
         ...);
    }

    template <class T>
    T* TryResolve() {
        return static_cast<T*>(TryResolveRaw(typeid(T)));
    }
    // Throws std::runtime_error naming the type when nothing is bound.
    template <class T>
    T& Resolve() {
        void* raw = TryResolveRaw(typeid(T));
        if (!raw) throw std::runtime_error(DescribeMissing(typeid(T)));
        return *static_cast<T*>(raw);
    }
    bool IsBound(std::type_index type) const { return _bindings.contains(type); }

    void* TryResolveRaw(std::type_index type) override;
    std::string DescribeMissing(std::type_index type) const override;

    void Inject(Component& component);
    // Built, Awake, injected, OnEnable (if active), then returned; Start runs before its first Update.
    GameObject& Instantiate(const Prefab& prefab, std::optional<Vector2> position = std::nullopt,
                            std::optional<Vector3> euler = std::nullopt, Transform* parent = nullptr);
    // The same, left switched off (a pool's stock): OnEnable and Start wait for its first activation.
    GameObject& InstantiateInactive(const Prefab& prefab, std::optional<Vector2> position = std::nullopt,
                                    std::optional<Vector3> euler = std::nullopt, Transform* parent = nullptr);

    Scene* GetScene() const { return _scene; }

private:
    struct Binding {
        void* instance;
        std::function<void*()> lazy;
        std::shared_ptr<void> owner;
    };
    template <class T>
    struct LazyHolder {
        std::function<std::unique_ptr<T>(Container&)> factory;
        std::unique_ptr<T> value;
        Container* container = nullptr;
        bool making = false;
        T* Get() {
            if (!value) {
                if (making) throw std::runtime_error("circular dependency while making a lazy single");
                making = true;
                value = factory(*container);
                making = false;
            }
            return value.get();
        }
    };
    template <class T>
    static std::unique_ptr<T> MakeDefault(Container& c) {
        if constexpr (std::is_constructible_v<T, Container&>) {
            return std::make_unique<T>(c);
        } else {
            (void)c;
            return std::make_unique<T>();
        }
    }
    void Put(std::type_index type, Binding binding);

    Scene* _scene;
    std::unordered_map<std::type_index, Binding> _bindings;
};

}  // namespace eng
