#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/TransformFeed.h"

namespace eng {

class GameObject;
class Transform;
class Scene;
class Collider2D;
class DependencyResolver;

// What a solid contact tells: the other object's collider and body owner, and where they touched.
struct Collision2D {
    Collider2D* Collider = nullptr;       // the other collider
    Collider2D* OtherCollider = nullptr;  // this side's collider
    GameObject* Other = nullptr;          // the object owning the other body
    Vector2 Point{};
    Vector2 Normal{};                     // points from the other collider towards this one
    Vector2 RelativeVelocity{};
};

// A handle to a running routine, for StopRoutine.
struct RoutineHandle {
    unsigned long Id = 0;
    explicit operator bool() const { return Id != 0; }
};

// A piece of behaviour on a GameObject. The engine calls the virtual callbacks; see ComponentCalls.
class Component : public Object {
public:
    ~Component() override;

    GameObject& GetGameObject() const { return *_gameObject; }
    Transform& GetTransform() const;
    Scene& GetScene() const;
    const std::string& Name() const;

    // Whether this component watches its transform on the feed, so that the feed's reader finds its
    // own components among an object's without testing each one's type.
    bool WatchesFeed(const TransformFeed& feed) const { return (_watchedFeeds & feed.Bit()) != 0; }

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // Routines run on this component until they end, the object is switched off or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    bool IsRunning(RoutineHandle handle) const;
    size_t RunningRoutines() const;

    // Methods called by name, from the class's table; an unknown name logs an error.
    virtual const MethodTableBase* Methods() const { return nullptr; }
    bool CallMethod(const std::string& name);
    void Invoke(const std::string& name, float delay);
    void InvokeRepeating(const std::string& name, float firstDelay, float period);
    void CancelInvoke();
    void CancelInvoke(const std::string& name);
    bool IsInvoking() const;
    bool IsInvoking(const std::string& name) const;

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base versions only note that the class has nothing to do there, so the loop can skip it.
    virtual void Update();
    virtual void FixedUpdate();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter2D(Collider2D& other) { (void)other; }
    virtual void OnTriggerExit2D(Collider2D& other) { (void)other; }
    virtual void OnCollisionEnter2D(const Collision2D& collision) { (void)collision; }
    virtual void OnCollisionExit2D(const Collision2D& collision) { (void)collision; }
    void SetWatchesFeed(const TransformFeed& feed, bool on) {
        _watchedFeeds = on ? (_watchedFeeds | feed.Bit()) : (_watchedFeeds & static_cast<uint8_t>(~feed.Bit()));
    }

private:
    friend class GameObject;
    friend class Scene;
    friend class ComponentCalls;
    template <class T>
    friend T* ComponentCast(Component* c);

    struct RunningRoutine {
        unsigned long id;
        Routine routine;
    };
    struct PendingInvoke {
        std::string name;
        double remaining;
        double period;  // < 0: once
        long startFrame;
    };

    void TickRoutines(long frame, float scaledDelta, float unscaledDelta);
    void EndRoutines();
    // True when the class's table has `name`; logs the error otherwise.
    bool CheckMethod(const std::string& name) const;

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _enabledCalled = false;  // OnEnable ran and OnDisable has not since
    bool _started = false;
    bool _startScheduled = false;
    bool _removed = false;
    uint8_t _idlePhases = 0;  // frame phases this class leaves to the base (see GameObject::Phases)
    uint8_t _watchedFeeds = 0;
    void (*_inject)(Component&, DependencyResolver&) = nullptr;
    // The class it was added as, and that class's small number (see ComponentCast).
    const std::type_info* _addedAs = nullptr;
    int _typeNumber = -1;
    size_t _classSlot = 0;  // its place in its scene's list of components of its class
    std::vector<RunningRoutine> _routines;
    std::vector<PendingInvoke> _invokes;
    unsigned long _nextRoutineId = 1;
    unsigned long _routineGeneration = 0;  // bumped whenever all routines end at once
};

// The engine's door to the callbacks: every call goes through the error boundary, which logs an
// exception with the object's name and lets the frame go on.
class ComponentCalls {
public:
    static void Awake(Component& c);
    static void OnEnable(Component& c);
    static void Start(Component& c);
    static void Update(Component& c);
    static void FixedUpdate(Component& c);
    static void LateUpdate(Component& c);
    static void OnDisable(Component& c);
    static void OnDestroy(Component& c);
    static void TriggerEnter(Component& c, Collider2D& other);
    static void TriggerExit(Component& c, Collider2D& other);
    static void CollisionEnter(Component& c, const Collision2D& collision);
    static void CollisionExit(Component& c, const Collision2D& collision);
    static void Inject(Component& c, DependencyResolver& resolver);
    // Ends its routines and, if it was enabled, runs OnDisable.
    static void SwitchOff(Component& c);
    // OnDestroy, for a component that awoke.
    static void DestroyIfAwoken(Component& c);
    static bool HasInjection(const Component& c) { return c._inject != nullptr; }
    // Runs `fn`, logging what it throws against the component.
    template <class F>
    static void Guard(Component& c, const char* what, F&& fn);
    static void ReportException(const Component& c, const char* what, const std::exception_ptr& e);
};

template <class F>
void ComponentCalls::Guard(Component& c, const char* what, F&& fn) {
    try {
        fn();
    } catch (...) {
        ReportException(c, what, std::current_exception());
    }
}

std::string TypeNameOf(std::type_index type);

// A small number for each component class, handed out when the first of its kind is added.
int NextComponentTypeNumber();
template <class T>
int ComponentTypeNumber() {
    static const int number = NextComponentTypeNumber();
    return number;
}

// dynamic_cast<T*>(c), remembering for each component class whether the cast can succeed at all.
// Looking components up by kind over a whole cave (thousands of stones, a few components each) is
// almost all failed casts, and a failed cast compares type names all the way up the class tree.
// Whether a cast can succeed depends on the class alone; the verdict is only learnt from a component
// whose dynamic type is still the class it was added as (not one half destroyed).
template <class T>
inline std::vector<int8_t> ComponentCastVerdicts;  // by class number: 0 not known yet, 1 can cast, -1 never

// False only when components of that class are known never to cast to T.
template <class T>
bool MayCast(int classNumber) {
    const std::vector<int8_t>& verdicts = ComponentCastVerdicts<T>;
    return static_cast<size_t>(classNumber) >= verdicts.size() || verdicts[static_cast<size_t>(classNumber)] >= 0;
}

template <class T>
T* ComponentCast(Component* c) {
    if constexpr (std::is_same_v<T, Component>) {
        return c;
    } else {
        std::vector<int8_t>& verdicts = ComponentCastVerdicts<T>;
        const int number = c->_typeNumber;
        if (number < 0) return dynamic_cast<T*>(c);
        const auto slot = static_cast<size_t>(number);
        if (slot < verdicts.size() && verdicts[slot] < 0) return nullptr;
        T* cast = dynamic_cast<T*>(c);
        if ((slot >= verdicts.size() || verdicts[slot] == 0) && typeid(*c) == *c->_addedAs) {
            if (slot >= verdicts.size()) verdicts.resize(slot + 1, 0);
            verdicts[slot] = cast ? 1 : -1;
        }
        return cast;
    }
}

}  // namespace eng
