#include "engine/core/Routine.h"

#include "engine/core/Time.h"

namespace eng {
namespace detail {
long CurrentFrameForRoutines() { return Time::FrameCount(); }
}  // namespace detail

bool Routine::Done() const { return !_h || _h.done(); }

void Routine::Resume() {
    if (!_h || _h.done()) return;
    _h.promise().wait = {};
    _h.resume();
    if (_h.promise().error) {
        auto e = std::exchange(_h.promise().error, nullptr);
        std::rethrow_exception(e);
    }
}

bool Routine::Tick(long frame, float scaledDelta, float unscaledDelta) {
    if (!_h) return true;
    if (_h.done()) return true;
    auto& p = _h.promise();
    if (p.child.Valid()) {
        if (!p.child.Tick(frame, scaledDelta, unscaledDelta)) return false;
        p.child = Routine();
        Resume();
        return _h.done();
    }
    auto& w = p.wait;
    bool ready = false;
    switch (w.kind) {
        case RoutineWait::Kind::None:
            ready = true;
            break;
        case RoutineWait::Kind::NextFrame:
            ready = frame > w.startFrame;
            break;
        case RoutineWait::Kind::ScaledSeconds:
        case RoutineWait::Kind::UnscaledSeconds:
            if (frame > w.startFrame) w.elapsed += (w.kind == RoutineWait::Kind::ScaledSeconds ? scaledDelta : unscaledDelta);
            ready = w.duration <= 0 || w.elapsed + 1e-6 >= w.duration;
            break;
        case RoutineWait::Kind::Until:
            ready = w.predicate(w.predicateState);
            break;
    }
    if (!ready) return false;
    Resume();
    return _h.done();
}

bool Routine::await_ready() noexcept { return !_h || _h.done(); }

bool Routine::await_suspend(std::coroutine_handle<> caller) noexcept {
    auto parent = detail::RoutineHandleT::from_address(caller.address());
    try {
        Resume();
    } catch (...) {
        _awaitError = std::current_exception();
        return false;
    }
    if (_h.done()) return false;  // finished without waiting: go straight on
    parent.promise().child = std::move(*this);
    return true;
}

void Routine::await_resume() {
    if (_awaitError) std::rethrow_exception(std::exchange(_awaitError, nullptr));
}

void Routine::Destroy() {
    if (_h) {
        _h.destroy();
        _h = {};
    }
}

}  // namespace eng
