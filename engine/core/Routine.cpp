#include "engine/core/Routine.h"

#include <vector>

#include "engine/core/Time.h"

namespace eng {
namespace detail {
long CurrentFrameForRoutines() { return Time::FrameCount(); }

namespace {
// A routine step may switch its own object off or stop routines that are on the resume path
// (itself, the parent waiting on it). Their frames must outlive that step, so while any routine
// runs, destroying one only marks it and queues the frame.
thread_local int runDepth = 0;
thread_local std::vector<std::coroutine_handle<>> doomed;

struct RunScope {
    RunScope() { ++runDepth; }
    ~RunScope() {
        if (--runDepth != 0) return;
        while (!doomed.empty()) {
            auto h = doomed.back();
            doomed.pop_back();
            h.destroy();
        }
    }
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;
};

}  // namespace

// Runs one step; never touches the Routine object that owns `h`, which the step may end.
struct RoutineRunner {
    static void ResumeHandle(RoutineHandleT h) {
        auto& p = h.promise();
        if (p.cancelled || h.done()) return;
        p.wait = {};
        h.resume();
        if (p.error) std::rethrow_exception(std::exchange(p.error, nullptr));
    }

    static bool TickHandle(RoutineHandleT h, long frame, float scaledDelta, float unscaledDelta) {
        auto& p = h.promise();
        if (p.cancelled || h.done()) return true;
        if (p.child.Valid()) {
            RoutineHandleT child = p.child._h;
            bool childDone = TickHandle(child, frame, scaledDelta, unscaledDelta);
            if (p.cancelled) return true;
            if (!childDone) return false;
            p.child = Routine();
            ResumeHandle(h);
            return p.cancelled || h.done();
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
                // Time counts from the frame after the wait began, so a wait never ends in its own frame.
                if (frame <= w.startFrame) break;
                w.elapsed += (w.kind == RoutineWait::Kind::ScaledSeconds ? scaledDelta : unscaledDelta);
                ready = w.elapsed + 1e-6 >= w.duration;
                break;
            case RoutineWait::Kind::Until:
                ready = w.predicate(w.predicateState);
                break;
        }
        if (!ready) return false;
        ResumeHandle(h);
        return p.cancelled || h.done();
    }
};
}  // namespace detail

bool Routine::Done() const { return !_h || _h.done() || _h.promise().cancelled; }

void Routine::Resume() {
    detail::RunScope scope;
    if (_h) detail::RoutineRunner::ResumeHandle(_h);
}

bool Routine::Tick(long frame, float scaledDelta, float unscaledDelta) {
    detail::RunScope scope;
    if (!_h) return true;
    return detail::RoutineRunner::TickHandle(_h, frame, scaledDelta, unscaledDelta);
}

bool Routine::await_ready() noexcept { return !_h || _h.done(); }

bool Routine::await_suspend(std::coroutine_handle<> caller) noexcept {
    auto parent = detail::RoutineHandleT::from_address(caller.address());
    if (parent.promise().cancelled) return true;  // ended meanwhile: the child never starts
    try {
        detail::RunScope scope;
        detail::RoutineRunner::ResumeHandle(_h);
    } catch (...) {
        _awaitError = std::current_exception();
        return false;
    }
    if (parent.promise().cancelled) return true;
    if (_h.done()) return false;  // finished without waiting: go straight on
    parent.promise().child = std::move(*this);
    return true;
}

void Routine::await_resume() {
    if (_awaitError) std::rethrow_exception(std::exchange(_awaitError, nullptr));
}

void Routine::Destroy() {
    if (!_h) return;
    if (detail::runDepth > 0) {
        _h.promise().cancelled = true;
        detail::doomed.push_back(_h);
    } else {
        _h.destroy();
    }
    _h = {};
}

}  // namespace eng
