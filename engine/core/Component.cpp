#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace eng {

int NextComponentTypeNumber() {
    static int next = 0;
    return next++;
}

// Turns "eng::Transform" into "Transform". A name with template arguments stays whole, since its
// last "::" may lie inside the angle brackets.
std::string TypeNameOf(std::type_index type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    // The demangler allocates its result with malloc, so it is freed here once copied; freeing
    // null after a failure does nothing.
    std::free(demangled);
    // Namespaces say nothing useful in a log line.
    if (auto pos = name.rfind("::"); pos != std::string::npos && name.find('<') == std::string::npos)
        name = name.substr(pos + 2);
    return name;
}

std::string DependencyResolver::DescribeMissing(std::type_index type) const {
    return "nothing is bound for " + TypeNameOf(type);
}

Component::~Component() = default;

// Reached when a class does not override Update, which is learnt by calling it once. An override
// that calls this base version marks itself idle as well.
void Component::Update() {
    _idlePhases |= GameObject::UpdatePhase;
    _gameObject->PhasesChanged();
}

void Component::FixedUpdate() {
    _idlePhases |= GameObject::FixedUpdatePhase;
    _gameObject->PhasesChanged();
}

void Component::LateUpdate() {
    _idlePhases |= GameObject::LateUpdatePhase;
    _gameObject->PhasesChanged();
}

Transform& Component::GetTransform() const { return _gameObject->GetTransform(); }
Scene& Component::GetScene() const { return _gameObject->GetScene(); }
const std::string& Component::Name() const { return _gameObject->Name; }

bool Component::IsActiveAndEnabled() const { return _enabled && _gameObject->ActiveInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // Before Awake, during building or under an inactive object, only the flag changes and no
    // callback runs.
    if (!_awoken || _gameObject->IsBuilding() || !_gameObject->ActiveInHierarchy()) return;
    if (enabled) {
        if (!_enabledCalled) {
            _enabledCalled = true;
            ComponentCalls::OnEnable(*this);
        }
        // Start is still owed only if it never ran; enabling again later does not repeat it.
        if (!_started) GetScene().ScheduleStart(*this);
    } else if (_enabledCalled) {
        _enabledCalled = false;
        ComponentCalls::OnDisable(*this);
    }
}

// An empty handle means the routine was invalid, the object inactive, or the first step threw. A
// routine that finishes in its first step still gets a real id, though IsRunning is false for it.
RoutineHandle Component::StartRoutine(Routine routine) {
    if (!routine.Valid()) return {};
    if (!_gameObject->ActiveInHierarchy()) {
        Log::Error("cannot start a routine on \"" + Name() + "\": the object is inactive");
        return {};
    }
    unsigned long id = _nextRoutineId++;
    // During its first step the routine is not in the list yet, so StopAllRoutines cannot reach
    // it. The counter shows that this happened: taken as 4 and found as 5 afterwards, the routine
    // is dropped instead of stored.
    unsigned long generation = _routineGeneration;
    // Runs at once up to its first wait.
    try {
        routine.Resume();
    } catch (...) {
        ComponentCalls::ReportException(*this, "routine", std::current_exception());
        return {};
    }
    if (routine.Done()) return {id};
    // Its first step switched the object off or stopped every routine: it ends with the others.
    if (generation != _routineGeneration || !_gameObject->ActiveInHierarchy()) return {id};
    _routines.push_back({id, std::move(routine)});
    _gameObject->AddPhases(GameObject::RoutinePhase);
    return {id};
}

void Component::StopRoutine(RoutineHandle handle) {
    for (auto& r : _routines)
        if (r.id == handle.Id) r.routine = Routine();  // removed on the next tick
}

void Component::StopAllRoutines() {
    ++_routineGeneration;
    for (auto& r : _routines) r.routine = Routine();
}

// Stopped entries stay in the list until the next pass, so finding the id is not enough.
bool Component::IsRunning(RoutineHandle handle) const {
    for (auto& r : _routines)
        if (r.id == handle.Id && r.routine.Valid() && !r.routine.Done()) return true;
    return false;
}

size_t Component::RunningRoutines() const {
    size_t n = 0;
    for (auto& r : _routines) n += r.routine.Valid() && !r.routine.Done();
    return n;
}

void Component::EndRoutines() {
    ++_routineGeneration;
    // Moved out first: a routine frame's destructors may touch this component.
    auto ended = std::move(_routines);
    _routines.clear();
    ended.clear();
    _invokes.clear();
    _gameObject->PhasesChanged();
}

void Component::TickRoutines(long frame, float scaledDelta, float unscaledDelta) {
    // Routines started during this pass wait for the next one. A step may stop, start or end
    // routines of this component, so entries are found again by id after each step.
    size_t count = _routines.size();
    // The count keeps out routines added during the pass; the size check covers a step that
    // empties the list through EndRoutines.
    for (size_t i = 0; i < count && i < _routines.size(); ++i) {
        if (!_routines[i].routine.Valid()) continue;
        unsigned long id = _routines[i].id;
        bool finished = false;
        try {
            finished = _routines[i].routine.Tick(frame, scaledDelta, unscaledDelta);
        } catch (...) {
            ComponentCalls::ReportException(*this, "routine", std::current_exception());
            finished = true;
        }
        if (finished)
            for (auto& r : _routines)
                if (r.id == id) r.routine = Routine();
        if (!_gameObject->ActiveInHierarchy()) return;  // switched off by its own routine
    }
    // Skipped by the early return above, which leaves any blanks for a later pass.
    std::erase_if(_routines, [](const RunningRoutine& r) { return !r.routine.Valid(); });

    size_t invokeCount = _invokes.size();
    for (size_t i = 0; i < invokeCount && i < _invokes.size(); ++i) {
        auto& inv = _invokes[i];
        if (inv.name.empty()) continue;
        // The frame of the request does not count: a delay of 0.5 asked for in frame 10 first
        // shrinks in frame 11. A delay of 0 can still fire within frame 10.
        if (frame > inv.startFrame) inv.remaining -= scaledDelta;
        // The small tolerance keeps rounding in the summed deltas from delaying a call by a frame.
        if (inv.remaining > 1e-6) continue;
        // Copied, and the entry updated before the call, because the method may add invokes and
        // move the list, leaving `inv` dangling.
        std::string name = inv.name;
        if (inv.period >= 0) {
            // Adding the period keeps the overshoot, so calls do not drift: at -0.05 with a period
            // of 0.5, the next wait is 0.45. At most one call per entry is made in a pass. A
            // period of 0 adds far less than the tolerance, so the entry is due again next pass
            // while time runs.
            inv.remaining += inv.period > 0 ? inv.period : 1e-9;
        } else {
            inv.name.clear();  // done
        }
        CallMethod(name);
        if (!_gameObject->ActiveInHierarchy()) return;
    }
    std::erase_if(_invokes, [](const PendingInvoke& p) { return p.name.empty(); });
    if (_routines.empty() && _invokes.empty()) _gameObject->PhasesChanged();
}

bool Component::CheckMethod(const std::string& name) const {
    const MethodTableBase* table = Methods();
    if (table && table->Has(name)) return true;
    Log::Error("\"" + Name() + "\" (" + TypeNameOf(typeid(*this)) + ") has no method named \"" + name + "\"");
    return false;
}

// False means the name is unknown or the table refused the call. A method that throws still yields
// true, since Guard logs the exception and `ok` keeps its initial value.
bool Component::CallMethod(const std::string& name) {
    if (!CheckMethod(name)) return false;
    const MethodTableBase* table = Methods();
    bool ok = true;
    ComponentCalls::Guard(*this, name.c_str(), [&] { ok = table->Call(*this, name); });
    return ok;
}

// On an inactive object this returns without logging, unlike StartRoutine. The period of -1 marks
// a single call.
void Component::Invoke(const std::string& name, float delay) {
    if (!_gameObject->ActiveInHierarchy()) return;
    if (!CheckMethod(name)) return;
    _invokes.push_back({name, delay, -1.0, Time::FrameCount()});
    _gameObject->AddPhases(GameObject::RoutinePhase);
}

void Component::InvokeRepeating(const std::string& name, float firstDelay, float period) {
    if (!_gameObject->ActiveInHierarchy()) return;
    if (!CheckMethod(name)) return;
    // A negative period would read as "once", so it is raised to 0 and still repeats.
    _invokes.push_back({name, firstDelay, period < 0 ? 0 : period, Time::FrameCount()});
    _gameObject->AddPhases(GameObject::RoutinePhase);
}

void Component::CancelInvoke() { _invokes.clear(); }

void Component::CancelInvoke(const std::string& name) {
    // Cleared, not erased: the routine pass may be walking the list.
    for (auto& inv : _invokes)
        if (inv.name == name) inv.name.clear();
}

bool Component::IsInvoking() const {
    for (auto& inv : _invokes)
        if (!inv.name.empty()) return true;
    return false;
}

bool Component::IsInvoking(const std::string& name) const {
    for (auto& inv : _invokes)
        if (inv.name == name) return true;
    return false;
}

// ---- the error boundary ----

void ComponentCalls::ReportException(const Component& c, const char* what, const std::exception_ptr& e) {
    // Kept when the thrown value does not derive from std::exception.
    std::string reason = "unknown exception";
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        reason = ex.what();
    } catch (...) {
    }
    Log::Error("exception in " + TypeNameOf(typeid(c)) + "::" + what + " on \"" + c.Name() + "\": " + reason);
}

// The flag is set even if Awake throws, so OnDestroy still runs for this component later.
void ComponentCalls::Awake(Component& c) {
    c._awoken = true;
    Guard(c, "Awake", [&] { c.Awake(); });
}
void ComponentCalls::OnEnable(Component& c) { Guard(c, "OnEnable", [&] { c.OnEnable(); }); }
void ComponentCalls::Start(Component& c) {
    c._started = true;
    Guard(c, "Start", [&] { c.Start(); });
}
void ComponentCalls::Update(Component& c) { Guard(c, "Update", [&] { c.Update(); }); }
void ComponentCalls::FixedUpdate(Component& c) { Guard(c, "FixedUpdate", [&] { c.FixedUpdate(); }); }
void ComponentCalls::LateUpdate(Component& c) { Guard(c, "LateUpdate", [&] { c.LateUpdate(); }); }
void ComponentCalls::OnDisable(Component& c) { Guard(c, "OnDisable", [&] { c.OnDisable(); }); }
void ComponentCalls::OnDestroy(Component& c) { Guard(c, "OnDestroy", [&] { c.OnDestroy(); }); }
void ComponentCalls::TriggerEnter(Component& c, Collider2D& other) {
    Guard(c, "OnTriggerEnter2D", [&] { c.OnTriggerEnter2D(other); });
}
void ComponentCalls::TriggerExit(Component& c, Collider2D& other) {
    Guard(c, "OnTriggerExit2D", [&] { c.OnTriggerExit2D(other); });
}
void ComponentCalls::CollisionEnter(Component& c, const Collision2D& collision) {
    Guard(c, "OnCollisionEnter2D", [&] { c.OnCollisionEnter2D(collision); });
}
void ComponentCalls::CollisionExit(Component& c, const Collision2D& collision) {
    Guard(c, "OnCollisionExit2D", [&] { c.OnCollisionExit2D(collision); });
}
// Routines and pending invokes end before OnDisable runs. `_enabled` is left alone, so the
// component's own setting outlasts the object being switched off.
void ComponentCalls::SwitchOff(Component& c) {
    c.EndRoutines();
    if (c._enabledCalled) {
        c._enabledCalled = false;
        OnDisable(c);
    }
}

void ComponentCalls::DestroyIfAwoken(Component& c) {
    if (c._awoken) OnDestroy(c);
}

void ComponentCalls::Inject(Component& c, DependencyResolver& resolver) {
    if (c._inject) Guard(c, "Construct", [&] { c._inject(c, resolver); });
}

}  // namespace eng
