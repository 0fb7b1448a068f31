#pragma once
#include <array>
#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace eng {

// What a tween does after each pass from start to end.
enum class LoopType {
    Restart,      // jumps back to the start
    Yoyo,         // runs back to the start, then forward again
    Incremental,  // carries on from the end by the same change
};

// How a rotation tween reaches its target angle.
enum class RotateMode {
    Shortest,   // the short way round, never more than 180 degrees
    Beyond360,  // the literal difference: a target of -360 from 0 is one full clockwise turn
};

// One running animation of a property, owned by its scene's TweenSystem. The setters chain and take
// effect as long as the tween has not started; keep a Ref<Tween> to kill it later (the Ref tests false
// once the tween has ended). A tween whose target object is destroyed ends silently, without OnComplete.
class Tween final : public Object {
public:
    using Values = std::array<float, 4>;
    struct Property {
        int Count = 1;                           // channels in use
        std::function<Values()> Get;             // read when the tween starts (after its delay)
        std::function<void(const Values&)> Set;  // written every step
        // Optional: turns the requested end into the real one once the start is known (short rotations).
        std::function<Values(const Values& start, const Values& end)> ResolveEnd;
    };

    Tween(Property property, Values end, float duration, std::weak_ptr<void> target);

    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease ease);
    // loops: passes to run, -1 for ever. Values below 1 other than -1 run once.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Runs on real time, so it goes on while the game is paused.
    Tween& SetUnscaled(bool unscaled = true);
    // Runs once after the last pass; never for a tween that is killed or loses its target.
    Tween& OnComplete(std::function<void()> callback);

    // Stops the tween. With `complete` the property jumps to where the last pass ends and OnComplete runs.
    void Kill(bool complete = false);

    float Duration() const { return _duration; }
    float Delay() const { return _delay; }
    Ease GetEase() const { return _ease; }
    int Loops() const { return _loops; }
    LoopType GetLoopType() const { return _loopType; }
    bool IsUnscaled() const { return _unscaled; }
    bool AtFixedStep() const { return _fixedStep; }
    // The delay is over and the start value has been read.
    bool HasStarted() const { return _started; }
    bool IsFinished() const { return _finished; }
    // Seconds run since the start (after the delay).
    double Elapsed() const { return _time; }

    // Driven by TweenSystem: advances by dt seconds. Returns true once the tween is over.
    bool Advance(double dt);
    // Body tweens move at physics steps instead of frames.
    void SetFixedStep() { _fixedStep = true; }
    // Reads the start now: a tween without a delay starts from where its property is when it is made.
    void Prime();

private:
    void Begin();
    void Apply(int cycle, float fraction);
    Values FinalValues() const;
    void Finish(bool complete);
    bool TargetGone() const;

    Property _property;
    Values _requestedEnd{};
    Values _start{}, _change{};
    float _duration;
    float _delay = 0;
    Ease _ease;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    bool _unscaled = false;
    bool _fixedStep = false;
    std::function<void()> _onComplete;
    std::weak_ptr<void> _target;
    bool _hasTarget;

    double _delayElapsed = 0;
    double _time = 0;
    bool _started = false;
    bool _primed = false;
    bool _finished = false;
};

}  // namespace eng
