/*
 * Runs a state machine over an AnimatorController and shows the current clip's frames on the
 * object's SpriteRenderer. A tick moves time on, fires the events passed, tries one transition and
 * then updates the sprite. Event handlers may call back into the animator, so state changes are
 * counted in _entered, and the tick stops as soon as it sees that one happened. Parameters are
 * kept by index in arrays sized by Restart, which is why the setters start the machine first if it
 * is not running.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include "engine/anim/AnimatorSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace eng {
namespace {
// CurrentState returns a reference, so the empty name needs storage that outlives the call.
const std::string& NoState() {
    static const std::string empty;
    return empty;
}
}  // namespace

void Animator::SetController(const AnimatorController* controller) {
    _controller = controller;
    // Overrides are stored by clip index, which means nothing in another controller. Restart
    // itself keeps them, so they survive disabling.
    _overrides.clear();
    _reported.clear();
    Restart();
}

void Animator::Restart() {
    if (!_controller) {
        _state = -1;
        _bools.clear();
        _triggers.clear();
        return;
    }
    _overrides.resize(_controller->Clips.size(), nullptr);
    // Both arrays cover all parameters, whatever their kind, so one parameter index serves either.
    // Triggers start unset, and bools take their defaults in the loop below.
    _bools.assign(_controller->Parameters.size(), 0);
    _triggers.assign(_controller->Parameters.size(), 0);
    for (size_t i = 0; i < _controller->Parameters.size(); ++i)
        if (_controller->Parameters[i].Type == AnimatorParameter::Kind::Bool)
            _bools[i] = _controller->Parameters[i].Default ? 1 : 0;
    int state = _controller->DefaultState;
    if (state < 0 || state >= static_cast<int>(_controller->States.size())) state = 0;
    if (_controller->States.empty()) {
        _state = -1;
        return;
    }
    Enter(state);
}

void Animator::OnEnable() {
    _enabledFrame = Time::FrameCount();
    // The first enabling starts the machine; later ones find it already reset by OnDisable.
    if (_state < 0 && _controller) Restart();
    else ShowFrame(true);
    GetScene().System<AnimatorSystem>().Add(*this);
}

void Animator::OnDisable() {
    if (auto* system = GetScene().TryGetSystem<AnimatorSystem>()) system->Remove(*this);
    // While the scene closes, a restart would be wasted and would reach for a renderer that may
    // already be going away.
    if (GetScene().IsClosing()) return;
    // Reset here rather than on enabling, so that what other components set in their OnEnable holds.
    Restart();
}

// Gives the parameter's index, or -1 when the name is unknown or of the other kind. The warning
// comes once per name until the controller is set again, since setters are often called every
// frame.
int Animator::Param(const std::string& name, AnimatorParameter::Kind kind) const {
    if (!_controller) return -1;
    int i = _controller->FindParameter(name);
    if (i >= 0 && _controller->Parameters[i].Type == kind) return i;
    if (_reported.insert(name).second)
        Log::Warning("animator of \"" + GetGameObject().Name + "\" has no " +
                     (kind == AnimatorParameter::Kind::Bool ? "bool" : "trigger") + " parameter \"" + name + "\"");
    return -1;
}

void Animator::SetTrigger(const std::string& name) {
    // Starting here sizes the arrays before they are indexed. It also lets a trigger set before
    // the first enabling hold, because OnEnable then finds the machine running and does not reset
    // it.
    if (_state < 0) Restart();
    if (int i = Param(name, AnimatorParameter::Kind::Trigger); i >= 0) _triggers[i] = 1;
}

void Animator::ResetTrigger(const std::string& name) {
    if (_state < 0) Restart();
    if (int i = Param(name, AnimatorParameter::Kind::Trigger); i >= 0) _triggers[i] = 0;
}

// A pure query: it neither starts the machine nor warns about an unknown name.
bool Animator::IsTriggerSet(const std::string& name) const {
    if (!_controller || _state < 0) return false;
    int i = _controller->FindParameter(name);
    return i >= 0 && _controller->Parameters[i].Type == AnimatorParameter::Kind::Trigger && _triggers[i];
}

void Animator::SetBool(const std::string& name, bool value) {
    if (_state < 0) Restart();
    if (int i = Param(name, AnimatorParameter::Kind::Bool); i >= 0) _bools[i] = value ? 1 : 0;
}

bool Animator::GetBool(const std::string& name) const {
    if (!_controller) return false;
    int i = _controller->FindParameter(name);
    if (i < 0 || _controller->Parameters[i].Type != AnimatorParameter::Kind::Bool) {
        Param(name, AnimatorParameter::Kind::Bool);  // reports it
        return false;
    }
    // Before the machine starts, the array holds nothing yet, so the controller's default answers.
    return _state < 0 ? _controller->Parameters[i].Default : _bools[i] != 0;
}

void Animator::Play(const std::string& state) {
    if (!_controller) return;
    int i = _controller->FindState(state);
    if (i < 0) {
        Log::Error("animator of \"" + GetGameObject().Name + "\" has no state \"" + state + "\"");
        return;
    }
    // Starts first so that the parameters have their values; the requested state then replaces the
    // default one. Playing the current state again restarts it from time 0.
    if (_state < 0) Restart();
    Enter(i);
}

const std::string& Animator::CurrentState() const {
    if (!_controller || _state < 0) return NoState();
    return _controller->States[_state].Name;
}

const AnimationClip* Animator::ClipOfState(int state) const {
    if (!_controller || state < 0) return nullptr;
    int clip = _controller->States[state].Clip;
    if (clip < 0) return nullptr;
    if (clip < static_cast<int>(_overrides.size()) && _overrides[clip]) return _overrides[clip];
    return &_controller->Clips[clip];
}

const AnimationClip* Animator::CurrentClip() const { return ClipOfState(_state); }

// Counts passes through the clip and is not capped at 1: 1.25 s in a 0.5 s clip gives 2.5. A state
// without a clip, or with an empty one, gives 1, so exit times up to 1 are met at once.
float Animator::NormalizedTime() const {
    const AnimationClip* clip = CurrentClip();
    if (!clip || clip->Length() <= 0) return 1;
    return _stateTime / clip->Length();
}

bool Animator::SetClipOverride(const std::string& baseClip, const AnimationClip* clip) {
    if (!_controller) return false;
    int i = _controller->FindClip(baseClip);
    if (i < 0) return false;
    if (_state < 0) Restart();
    _overrides[i] = clip;
    if (_state >= 0 && _controller->States[_state].Clip == i) {
        // The state goes on at the same time in the new clip.
        const AnimationClip* now = CurrentClip();
        // At 0.7 s, a switch to a looping clip of 0.5 s goes on at about 0.2 s. A clip that does
        // not loop stops at 0.5 s and counts as ended, so its remaining events do not fire.
        if (now->Length() > 0 && _clipTime >= now->Length()) {
            if (now->Loop) {
                _clipTime = std::fmod(_clipTime, now->Length());
            } else {
                _clipTime = now->Length();
                _endReached = true;
            }
        }
        ShowFrame(true);
    }
    return true;
}

const AnimationClip* Animator::GetClipOverride(const std::string& baseClip) const {
    if (!_controller) return nullptr;
    int i = _controller->FindClip(baseClip);
    return i >= 0 && i < static_cast<int>(_overrides.size()) ? _overrides[i] : nullptr;
}

std::vector<Animator::ClipOverride> Animator::ClipOverrides() const {
    std::vector<ClipOverride> out;
    if (!_controller) return out;
    for (size_t i = 0; i < _controller->Clips.size(); ++i)
        out.push_back({_controller->Clips[i].Name, i < _overrides.size() ? _overrides[i] : nullptr});
    return out;
}

void Animator::ApplyClipOverrides(const std::vector<ClipOverride>& overrides) {
    for (auto& o : overrides) SetClipOverride(o.BaseClip, o.Override);
}

void Animator::ClearClipOverrides() {
    if (!_controller) return;
    // Going through SetClipOverride also redraws the current frame when the playing clip is the
    // one restored.
    for (size_t i = 0; i < _controller->Clips.size(); ++i) SetClipOverride(_controller->Clips[i].Name, nullptr);
}

void Animator::Enter(int state) {
    _state = state;
    // Counts entries rather than comparing states, so re-entering the same state is noticed too.
    ++_entered;
    _stateTime = 0;
    _clipTime = 0;
    _endReached = false;
    ShowFrame(true);
}

void Animator::Tick(float dt) {
    if (!_controller || _state < 0) return;
    unsigned long entered = _entered;
    Advance(dt);
    // An event that changed the state, the controller or switched us off has the last word.
    if (_entered != entered || !_controller || _state < 0 || !IsActiveAndEnabled()) return;
    // Enter has already shown the new state's first frame.
    if (TryTransition()) return;
    ShowFrame(false);
}

void Animator::Advance(float dt) {
    float step = dt * _speed * _controller->States[_state].Speed;
    if (step <= 0) return;
    // State time also runs in states without a clip and after a clip has ended, while _clipTime
    // stays within the clip.
    _stateTime += step;
    const AnimationClip* clip = CurrentClip();
    if (!clip || clip->Length() <= 0) return;
    float length = clip->Length();
    struct Span {
        float from, to;
        bool includeEnd;
    };
    // The stretches are worked out and _clipTime stored before any event fires. A handler that
    // calls Play sets the time to 0, and storing it afterwards would undo that.
    std::vector<Span> spans;
    float from = _clipTime;
    if (clip->Loop) {
        // With length 1, from 0.75 and step 1.5, t is 2.25. The spans are 0.75 to 1, 0 to 1 and 0
        // to 0.25, and the clip time becomes 0.25.
        float t = from + step;
        // A frame longer than many passes plays the events of a few passes only.
        for (int wraps = 0; t >= length && wraps < 8; ++wraps) {
            spans.push_back({from, length, true});
            from = 0;
            t -= length;
        }
        if (t >= length) t = std::fmod(t, length);
        spans.push_back({from, t, false});
        _clipTime = t;
    } else {
        // The end was reached on an earlier tick and its events were fired then; going on would
        // repeat them.
        if (_endReached) return;
        float t = from + step;
        if (t >= length) {
            _clipTime = length;
            _endReached = true;
            spans.push_back({from, length, true});
        } else {
            _clipTime = t;
            spans.push_back({from, t, false});
        }
    }
    for (auto& s : spans)
        if (!FireEvents(*clip, s.from, s.to, s.includeEnd)) return;
}

// Fires events from `from` up to but not including `to`, so one on the border between two ticks
// fires once, in the later span. At the clip's end no later span starts there, so includeEnd takes
// it in. Returns false when the remaining spans must be dropped.
bool Animator::FireEvents(const AnimationClip& clip, float from, float to, bool includeEnd) {
    unsigned long entered = _entered;
    for (auto& ev : clip.Events) {
        if (ev.Time < from) continue;
        // Stopping here relies on the events being sorted by time.
        if (ev.Time > to || (ev.Time == to && !includeEnd)) break;
        // Every component of the object that has the method hears it, as with any call by name.
        std::vector<Ref<Component>> receivers;
        // Receivers are collected before any is called, since a handler may add or remove
        // components and upset the iteration. The Ref is checked again before each call, which
        // skips a component destroyed by an earlier one.
        for (auto& c : GetGameObject().Components())
            if (const MethodTableBase* m = c->Methods(); m && m->Has(ev.Method)) receivers.emplace_back(c.get());
        if (receivers.empty()) {
            if (_reported.insert("event:" + ev.Method).second)
                Log::Error("animation event \"" + ev.Method + "\" of clip \"" + clip.Name + "\" on \"" +
                           GetGameObject().Name + "\" has no receiver");
            continue;
        }
        for (auto& r : receivers)
            if (Component* c = r.Get()) c->CallMethod(ev.Method);
        // Tested after all receivers of this event were called, so they hear it together; later
        // events belong to a state that is no longer playing.
        if (_entered != entered || !IsActiveAndEnabled()) return false;
    }
    return true;
}

bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    for (auto& c : t.Conditions) {
        bool trigger = _controller->Parameters[c.Parameter].Type == AnimatorParameter::Kind::Trigger;
        // A trigger has to be set, whatever the condition's Value says; a bool has to equal it. A
        // transition without conditions holds.
        if (trigger ? !_triggers[c.Parameter] : (_bools[c.Parameter] != 0) != c.Value) return false;
    }
    return true;
}

bool Animator::TryTransition() {
    // The first pass looks at any-state transitions and the second at those of the current state,
    // so the former win. Within a pass, list order decides, and at most one transition is taken
    // per tick.
    for (int pass = 0; pass < 2; ++pass) {
        for (auto& t : _controller->Transitions) {
            bool any = t.From == AnimatorTransition::AnyState;
            if (pass == 0 ? !any : t.From != _state) continue;
            // Without this, an any-state transition on a bool would re-enter its target each tick
            // and hold it on the first frame.
            if (any && t.To == _state && !t.ToSelf) continue;
            // The tolerance keeps rounding in the summed time from delaying the exit by a tick.
            if (t.ExitTime && NormalizedTime() + 1e-5f < *t.ExitTime) continue;
            if (!ConditionsHold(t)) continue;
            // A trigger is spent by the transition that used it.
            for (auto& c : t.Conditions)
                if (_controller->Parameters[c.Parameter].Type == AnimatorParameter::Kind::Trigger)
                    _triggers[c.Parameter] = 0;
            Enter(t.To);
            return true;
        }
    }
    return false;
}

SpriteRenderer* Animator::Renderer() {
    // Looked up again while there is none, so a renderer added later is still found.
    if (!_renderer) _renderer = GetComponent<SpriteRenderer>();
    return _renderer.Get();
}

void Animator::ShowFrame(bool force) {
    const AnimationClip* clip = CurrentClip();
    if (!clip) return;
    int frame = clip->FrameAt(_clipTime);
    // The clip is compared as well as the index, because frame 0 of another clip is a different
    // sprite. Forced calls skip the test and set the sprite again.
    if (!force && frame == _frame && clip == _shownClip) return;
    _frame = frame;
    _shownClip = clip;
    // A missing sprite leaves the previous one showing. The frame is already noted, so the lookup
    // is not repeated until the frame or clip changes or a call is forced.
    if (const Sprite* sprite = clip->SpriteOf(frame))
        if (SpriteRenderer* r = Renderer()) r->SetSprite(sprite);
}

}  // namespace eng
