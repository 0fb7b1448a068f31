#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <utility>

#include "engine/core/GameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/OnScreenJoystick.h"

namespace eng {
namespace {
struct State {
    std::array<bool, KeyCount> keys{};
    Vector2 stick{};
    std::vector<Ref<OnScreenJoystick>> sticks;
    std::function<bool(int, Vector2)> filter;
    std::deque<InputStep> script;
    bool scriptRunning = false;
    double stepElapsed = 0;
    Vector2 scripted{};
    std::deque<KeyPress> keyScript;
    double keyScriptElapsed = 0;
    bool stepBegun = false;  // the front step's tap, if any, was pressed
    bool tapHeld = false;
    Connection inputPhase;
};

State& S() {
    static State state;
    return state;
}

float Clamp1(float v) { return std::clamp(v, -1.0f, 1.0f); }

// The larger in size wins; on a tie the earlier source keeps it.
void Take(float& best, float v) {
    if (std::fabs(v) > std::fabs(best)) best = v;
}

float KeyAxis(bool positive, bool negative) { return (positive ? 1.0f : 0.0f) - (negative ? 1.0f : 0.0f); }

// In the order of Key.
constexpr std::array<const char*, KeyCount> KeyNames = {"W", "A", "S", "D", "Up", "Down", "Left", "Right",
                                                        "1", "2", "3", "P", "Escape", "Start"};
}  // namespace

std::optional<Key> KeyFromName(const std::string& name) {
    for (int i = 0; i < KeyCount; ++i)
        if (name == KeyNames[static_cast<size_t>(i)]) return static_cast<Key>(i);
    return std::nullopt;
}

const char* KeyName(Key key) {
    const auto index = static_cast<size_t>(key);
    return index < KeyNames.size() ? KeyNames[index] : "?";
}

float Input::GetAxis(Axis axis) {
    auto& s = S();
    auto key = [&](Key k) { return s.keys[static_cast<size_t>(k)]; };
    bool horizontal = axis == Axis::Horizontal;
    float best = horizontal ? KeyAxis(key(Key::D) || key(Key::Right), key(Key::A) || key(Key::Left))
                            : KeyAxis(key(Key::W) || key(Key::Up), key(Key::S) || key(Key::Down));
    Vector2 pad = GamepadStick();
    Take(best, horizontal ? pad.x : pad.y);
    for (auto& ref : s.sticks)
        if (OnScreenJoystick* j = ref.Get(); j && j->IsActiveAndEnabled())
            Take(best, horizontal ? j->Horizontal() : j->Vertical());
    if (s.scriptRunning) Take(best, horizontal ? s.scripted.x : s.scripted.y);
    return Clamp1(best);
}

float Input::GetAxis(const std::string& name) {
    if (name == "Horizontal") return GetAxis(Axis::Horizontal);
    if (name == "Vertical") return GetAxis(Axis::Vertical);
    Log::Error("input axis \"" + name + "\" is not set up");
    return 0;
}

void Input::SetKeyDown(Key key, bool down) {
    bool& held = S().keys[static_cast<size_t>(key)];
    bool pressed = down && !held;
    held = down;
    if (pressed) KeyPressed().Raise(key);
}

Event<Key>& Input::KeyPressed() {
    static Event<Key> e;
    return e;
}

void Input::ReleaseKeys() { S().keys.fill(false); }

bool Input::GetKey(Key key) { return S().keys[static_cast<size_t>(key)]; }

void Input::SetGamepadStick(Vector2 stick) { S().stick = stick; }

Vector2 Input::GamepadStick() {
    Vector2 v = S().stick;
    float length = v.Magnitude();
    if (length < GamepadDeadZone) return {};
    if (length > 1) v = v / length;
    return v;
}

void Input::PointerDown(int pointerId, Vector2 screen) {
    auto& s = S();
    bool claimed = s.filter && s.filter(pointerId, screen);
    if (!claimed) {
        auto sticks = s.sticks;
        for (auto it = sticks.rbegin(); it != sticks.rend(); ++it)
            if (OnScreenJoystick* j = it->Get(); j && j->Press(pointerId, screen)) break;
    }
    PointerPressed().Raise(pointerId, screen);
}

void Input::PointerMove(int pointerId, Vector2 screen) {
    auto sticks = S().sticks;
    for (auto& ref : sticks)
        if (OnScreenJoystick* j = ref.Get()) j->Drag(pointerId, screen);
    PointerMoved().Raise(pointerId, screen);
}

void Input::PointerUp(int pointerId) {
    auto sticks = S().sticks;
    for (auto& ref : sticks)
        if (OnScreenJoystick* j = ref.Get()) j->Release(pointerId);
    PointerReleased().Raise(pointerId);
}

void Input::SetPointerFilter(std::function<bool(int, Vector2)> filter) { S().filter = std::move(filter); }

Event<int, Vector2>& Input::PointerPressed() {
    static Event<int, Vector2> e;
    return e;
}

Event<int, Vector2>& Input::PointerMoved() {
    static Event<int, Vector2> e;
    return e;
}

Event<int>& Input::PointerReleased() {
    static Event<int> e;
    return e;
}

void Input::PlayScript(std::vector<InputStep> steps) {
    auto& s = S();
    if (std::exchange(s.tapHeld, false)) PointerUp(ScriptPointerId);
    s.script.assign(steps.begin(), steps.end());
    s.scriptRunning = true;
    s.stepElapsed = 0;
    s.scripted = {};
    s.stepBegun = false;
    if (!s.inputPhase.Connected()) s.inputPhase = GameLoop::InputPhase().Add([] { RunScriptFrame(); });
}

void Input::PlayKeyScript(std::vector<KeyPress> presses) {
    auto& s = S();
    std::stable_sort(presses.begin(), presses.end(), [](const KeyPress& a, const KeyPress& b) { return a.At < b.At; });
    s.keyScript.assign(presses.begin(), presses.end());
    s.keyScriptElapsed = 0;
    if (!s.inputPhase.Connected()) s.inputPhase = GameLoop::InputPhase().Add([] { RunScriptFrame(); });
}

bool Input::IsKeyScriptRunning() { return !S().keyScript.empty(); }

void Input::StopScript() {
    auto& s = S();
    if (std::exchange(s.tapHeld, false)) PointerUp(ScriptPointerId);
    s.script.clear();
    s.scriptRunning = false;
    s.scripted = {};
}

bool Input::IsScriptRunning() { return S().scriptRunning; }

void Input::RunScriptFrame() {
    auto& s = S();
    constexpr double epsilon = 1e-6;
    if (!s.keyScript.empty()) {
        while (!s.keyScript.empty() && s.keyScriptElapsed + epsilon >= s.keyScript.front().At) {
            Key key = s.keyScript.front().Pressed;
            s.keyScript.pop_front();
            SetKeyDown(key, true);
            SetKeyDown(key, false);
        }
        s.keyScriptElapsed += Time::UnscaledDeltaTime();
    }
    if (!s.scriptRunning) return;
    if (std::exchange(s.tapHeld, false)) PointerUp(ScriptPointerId);
    // This frame shows the step that holds the script's clock; the clock then moves on by the frame.
    while (!s.script.empty() && s.stepElapsed + epsilon >= s.script.front().Duration) {
        s.stepElapsed -= std::max(0.0f, s.script.front().Duration);
        if (s.stepElapsed < 0) s.stepElapsed = 0;
        s.script.pop_front();
        s.stepBegun = false;
    }
    if (s.script.empty()) {
        StopScript();
        return;
    }
    s.scripted = {Clamp1(s.script.front().Horizontal), Clamp1(s.script.front().Vertical)};
    if (!std::exchange(s.stepBegun, true))
        if (const auto& tap = s.script.front().Tap) {
            s.tapHeld = true;
            PointerDown(ScriptPointerId, *tap);
        }
    s.stepElapsed += Time::UnscaledDeltaTime();
}

void Input::Reset() {
    auto& s = S();
    s.keys.fill(false);
    s.stick = {};
    for (auto& ref : s.sticks)
        if (OnScreenJoystick* j = ref.Get()) j->ReleaseAll();
    s.filter = nullptr;
    StopScript();
    s.keyScript.clear();
}

void Input::AddStick(OnScreenJoystick& stick) {
    auto& s = S();
    std::erase_if(s.sticks, [&](const Ref<OnScreenJoystick>& r) { return !r || r.Raw() == &stick; });
    s.sticks.emplace_back(&stick);
}

void Input::RemoveStick(OnScreenJoystick& stick) {
    std::erase_if(S().sticks, [&](const Ref<OnScreenJoystick>& r) { return !r || r.Raw() == &stick; });
}

}  // namespace eng
