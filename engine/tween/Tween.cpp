/*
 * Moves up to four floats from a start to an end over time through a property's Get and Set.
 * Advance is fed the elapsed time: it waits out the delay, calls Begin to fix the start and the
 * change, then sets an eased value on each call until the loops are done. It returns true once the
 * tween has finished, whether by time, by Kill or because its target is gone.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <exception>

#include "engine/core/Log.h"

namespace eng {
namespace {
// Float clocks summed frame by frame land a hair short of round durations.
constexpr double TimeEpsilon = 1e-5;
}  // namespace

Tween::Tween(Property property, Values end, float duration, std::weak_ptr<void> target)
    : _property(std::move(property)),
      _requestedEnd(end),
      _duration(duration),
      _ease(DefaultEase),
      _target(std::move(target)) {
    // Without a token there is no target to lose, and TargetGone stays false.
    _hasTarget = !_target.expired();
}

Tween& Tween::SetDelay(float seconds) {
    if (!_started) _delay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    _ease = ease;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    // -1 means endless; other values below 1 become one pass.
    _loops = loops == -1 ? -1 : (loops < 1 ? 1 : loops);
    _loopType = type;
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    _unscaled = unscaled;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    _onComplete = std::move(callback);
    return *this;
}

bool Tween::TargetGone() const { return _hasTarget && _target.expired(); }

void Tween::Kill(bool complete) {
    if (_finished) return;
    if (complete && !TargetGone()) {
        // FinalValues needs the start and change that Begin works out.
        if (!_started) Begin();
        _property.Set(FinalValues());
        Finish(true);
    } else {
        // Leaves the property where it is and does not run the callback.
        Finish(false);
    }
}

void Tween::Prime() {
    _start = _property.Get();
    _primed = true;
}

void Tween::Begin() {
    _started = true;
    // A delayed tween starts from where the property is once the delay is over.
    if (!_primed || _delay > 0) _start = _property.Get();
    // The resolver sees the start value, so the end can depend on it.
    Values end = _property.ResolveEnd ? _property.ResolveEnd(_start, _requestedEnd) : _requestedEnd;
    for (int i = 0; i < 4; ++i) _change[i] = end[i] - _start[i];
}

Tween::Values Tween::FinalValues() const {
    if (_loops == -1) {
        // A tween that never ends is stopped where one pass ends.
        Values v{};
        for (int i = 0; i < 4; ++i) v[i] = _start[i] + _change[i];
        return v;
    }
    // The last pass decides the end: two Yoyo loops finish back at the start, while three
    // Incremental loops from 10 with a change of 5 finish at 25.
    int cycle = _loops - 1;
    float p = 1;
    if (_loopType == LoopType::Yoyo && cycle % 2 == 1) p = 0;
    if (_loopType == LoopType::Incremental) p = static_cast<float>(cycle) + 1;
    Values v{};
    for (int i = 0; i < 4; ++i) v[i] = _start[i] + _change[i] * p;
    return v;
}

void Tween::Apply(int cycle, float fraction) {
    float p;
    switch (_loopType) {
        case LoopType::Yoyo:
            // The way back replays the way out in reverse time.
            p = cycle % 2 == 1 ? EaseValue(_ease, 1 - fraction) : EaseValue(_ease, fraction);
            break;
        case LoopType::Incremental:
            p = static_cast<float>(cycle) + EaseValue(_ease, fraction);
            break;
        case LoopType::Restart:
        default:
            p = EaseValue(_ease, fraction);
            break;
    }
    Values v{};
    for (int i = 0; i < 4; ++i) v[i] = _start[i] + _change[i] * p;
    _property.Set(v);
}

void Tween::Finish(bool complete) {
    // Set before the callback runs, so a Kill from inside it does nothing.
    _finished = true;
    if (!complete || !_onComplete) return;
    auto callback = std::move(_onComplete);
    _onComplete = nullptr;
    try {
        callback();
    } catch (const std::exception& e) {
        Log::Error(std::string("exception in a tween's OnComplete: ") + e.what());
    } catch (...) {
        Log::Error("exception in a tween's OnComplete");
    }
}

bool Tween::Advance(double dt) {
    if (_finished) return true;
    // Checked before Get or Set can touch a target that no longer exists.
    if (TargetGone()) {
        Finish(false);
        return true;
    }
    if (!_started) {
        _delayElapsed += dt;
        if (_delayElapsed + TimeEpsilon < _delay) return false;
        // Time past the end of the delay already counts towards the tween.
        dt = std::max(0.0, _delayElapsed - _delay);
        Begin();
    }
    _time += dt;

    // Handled here because the code below divides by the duration.
    if (_duration <= 0) {
        _property.Set(FinalValues());
        Finish(true);
        return true;
    }
    if (_loops != -1 && _time + TimeEpsilon >= static_cast<double>(_duration) * _loops) {
        _property.Set(FinalValues());
        Finish(true);
        return true;
    }
    double passes = _time / _duration;
    // With a duration of 0.5 and _time 1.2, passes is 2.4, so cycle is 2, local 0.2 and the
    // fraction 0.4.
    int cycle = static_cast<int>(std::floor(passes + TimeEpsilon / _duration));
    double local = _time - static_cast<double>(cycle) * _duration;
    // The epsilon can start a cycle early: at 0.999995 of a 1 second pass, cycle is already 1 and
    // local slightly negative.
    if (local < 0) local = 0;
    Apply(cycle, static_cast<float>(local / _duration));
    return false;
}

}  // namespace eng
