#pragma once
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"

namespace eng {

class SpriteRenderer;

// Plays an animator controller on its object: sets the SpriteRenderer's sprite from the current
// state's clip, follows transitions on bools, triggers and exit times, and calls the clip's events by
// name on every component of the object that has that method. Advanced by the scene's AnimatorSystem
// after Update and routines, on scaled time; a parameter set in Update shows that same frame.
// Switching it off puts it back in the default state with default parameters (clip overrides stay).
class Animator : public Component {
public:
    struct ClipOverride {
        std::string BaseClip;
        const AnimationClip* Override = nullptr;  // null: the base clip plays
    };

    Animator() = default;
    explicit Animator(const AnimatorController* controller) : _controller(controller) {}

    // Starts over in the new controller's default state; overrides are dropped.
    void SetController(const AnimatorController* controller);
    const AnimatorController* Controller() const { return _controller; }

    // Unknown names (or the wrong kind) are logged once per name and otherwise ignored.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool IsTriggerSet(const std::string& name) const;
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;

    // Enters the state now, at the start of its clip; an unknown state is logged and ignored.
    void Play(const std::string& state);

    // Empty without a controller.
    const std::string& CurrentState() const;
    bool IsInState(const std::string& state) const { return CurrentState() == state; }
    // The clip the current state plays, its override if it has one.
    const AnimationClip* CurrentClip() const;
    // Seconds since the current state was entered (scaled by speeds).
    float StateTime() const { return _stateTime; }
    // StateTime over the clip's length: 1 at the end of the first pass.
    float NormalizedTime() const;
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed < 0 ? 0 : speed; }

    // Clip overrides by the name of the controller's clip; false when the controller has no such clip.
    bool SetClipOverride(const std::string& baseClip, const AnimationClip* clip);
    const AnimationClip* GetClipOverride(const std::string& baseClip) const;
    // Every clip of the controller, in order, with its override.
    std::vector<ClipOverride> ClipOverrides() const;
    // Sets all the pairs at once (pairs with an unknown base clip are skipped).
    void ApplyClipOverrides(const std::vector<ClipOverride>& overrides);
    void ClearClipOverrides();

    // One step of dt seconds: time and events, then at most one transition, then the sprite.
    void Tick(float dt);
    long EnabledFrame() const { return _enabledFrame; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Restart();
    void Enter(int state);
    void Advance(float dt);
    bool FireEvents(const AnimationClip& clip, float from, float to, bool includeEnd);
    bool TryTransition();
    bool ConditionsHold(const AnimatorTransition& t) const;
    void ShowFrame(bool force);
    const AnimationClip* ClipOfState(int state) const;
    int Param(const std::string& name, AnimatorParameter::Kind kind) const;
    SpriteRenderer* Renderer();

    const AnimatorController* _controller = nullptr;
    std::vector<char> _bools, _triggers;
    std::vector<const AnimationClip*> _overrides;  // by controller clip index
    int _state = -1;
    unsigned long _entered = 0;  // counts state entries, so an event that changes state stops the rest
    float _stateTime = 0;
    float _clipTime = 0;
    bool _endReached = false;
    int _frame = -1;
    const AnimationClip* _shownClip = nullptr;
    float _speed = 1;
    long _enabledFrame = -1;
    Ref<SpriteRenderer> _renderer;
    mutable std::unordered_set<std::string> _reported;
};

}  // namespace eng
