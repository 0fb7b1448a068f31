#pragma once
#include <coroutine>
#include <exception>
#include <utility>

namespace eng {

// What a suspended routine is waiting for.
struct RoutineWait {
    enum class Kind { None, ScaledSeconds, UnscaledSeconds, NextFrame, Until };
    Kind kind = Kind::None;
    double duration = 0;
    double elapsed = 0;
    long startFrame = 0;
    bool (*predicate)(void*) = nullptr;
    void* predicateState = nullptr;
};

class Routine;

namespace detail {
struct RoutinePromise;
struct RoutineRunner;
using RoutineHandleT = std::coroutine_handle<RoutinePromise>;
}  // namespace detail

// A timed routine: a C++20 coroutine run by the component that started it.
// `co_await WaitForSeconds(s)`, `WaitForSecondsRealtime(s)`, `NextFrame()`, `WaitUntil(f)`,
// or another Routine (runs it to its end first).
class Routine {
public:
    using promise_type = detail::RoutinePromise;

    Routine() = default;
    explicit Routine(detail::RoutineHandleT h) : _h(h) {}
    Routine(Routine&& o) noexcept : _h(std::exchange(o._h, {})), _awaitError(std::exchange(o._awaitError, nullptr)) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Destroy();
            _h = std::exchange(o._h, {});
            _awaitError = std::exchange(o._awaitError, nullptr);
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    bool Valid() const { return static_cast<bool>(_h); }
    bool Done() const;
    // Runs the routine until its next wait (or its end). Rethrows what the body threw.
    void Resume();
    // Advances time for the current wait and resumes when it is over. Returns true once finished.
    bool Tick(long frame, float scaledDelta, float unscaledDelta);

    // Awaiting a routine runs it inside the caller.
    bool await_ready() noexcept;
    bool await_suspend(std::coroutine_handle<> caller) noexcept;
    void await_resume();

private:
    friend struct detail::RoutineRunner;
    // Ending a routine while routines run (it may be the one running, or wait on one) only marks it;
    // its frame goes when the outermost resume returns.
    void Destroy();
    detail::RoutineHandleT _h{};
    std::exception_ptr _awaitError;
};

namespace detail {
struct RoutinePromise {
    RoutineWait wait;
    Routine child;
    std::exception_ptr error;
    bool cancelled = false;  // ended while it was running: never resumed again

    Routine get_return_object() { return Routine(RoutineHandleT::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
};

long CurrentFrameForRoutines();

struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(RoutineHandleT h) noexcept {
        h.promise().wait = wait;
        h.promise().wait.startFrame = CurrentFrameForRoutines();
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Waits N seconds of scaled game time: ends on the first frame at which the time gathered since the
// wait began reaches N. Frames are counted from the one after the wait began.
inline detail::WaitAwaiter WaitForSeconds(double seconds) {
    return {RoutineWait{RoutineWait::Kind::ScaledSeconds, seconds}};
}
// Waits N seconds of real time; goes on while the game is paused.
inline detail::WaitAwaiter WaitForSecondsRealtime(double seconds) {
    return {RoutineWait{RoutineWait::Kind::UnscaledSeconds, seconds}};
}
// Waits until the routines of the next frame run.
inline detail::WaitAwaiter NextFrame() { return {RoutineWait{RoutineWait::Kind::NextFrame}}; }

// Waits until the condition holds; checked once per frame.
template <class F>
struct WaitUntilAwaiter {
    F condition;
    bool await_ready() { return condition(); }
    void await_suspend(detail::RoutineHandleT h) noexcept {
        auto& w = h.promise().wait;
        w = RoutineWait{RoutineWait::Kind::Until};
        w.predicate = [](void* self) { return static_cast<WaitUntilAwaiter*>(self)->condition(); };
        w.predicateState = this;
        w.startFrame = detail::CurrentFrameForRoutines();
    }
    void await_resume() const noexcept {}
};
template <class F>
WaitUntilAwaiter<F> WaitUntil(F condition) {
    return {std::move(condition)};
}

// A wait object that can be kept and reused, as designers set delays once.
struct WaitSeconds {
    double Seconds = 0;
    detail::WaitAwaiter operator co_await() const { return WaitForSeconds(Seconds); }
};

}  // namespace eng
