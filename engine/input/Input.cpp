#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cctype>
#include <deque>
#include <iterator>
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
    std::vector<std::pair<double, Key>> keyReleases;  // held scripted keys and when they go up
    double keyScriptElapsed = 0;
    Vector2 stickPush{};  // -1, 0 or 1 per axis: where the pad's stick was last pushed past half way
    bool stepBegun = false;  // the front step's tap, if any, was pressed
    bool tapHeld = false;
    bool dragHeld = false;  // the front step holds its press until it ends
    bool dragMoved = false;
    Connection inputPhase;
};

State& S() {
    static State state;
    return state;
}

float Clamp1(float v) { return std::clamp(v, -1.0f, 1.0f); }

// The larger in size wins; on a tie the earlier source keeps it.
void Take(float& best, float v) {
    // Sizes are compared, signs kept: -0.8 replaces 0.5.
    if (std::fabs(v) > std::fabs(best)) best = v;
}

float KeyAxis(bool positive, bool negative) { return (positive ? 1.0f : 0.0f) - (negative ? 1.0f : 0.0f); }

struct KeyName {
    Key key;
    const char* name;
};
constexpr KeyName KeyNames[] = {
    {Key::W, "W"}, {Key::A, "A"}, {Key::S, "S"}, {Key::D, "D"}, {Key::Up, "Up"}, {Key::Down, "Down"},
    {Key::Left, "Left"}, {Key::Right, "Right"}, {Key::Alpha1, "1"}, {Key::Alpha2, "2"}, {Key::Alpha3, "3"},
    {Key::E, "E"}, {Key::Q, "Q"}, {Key::Enter, "Enter"}, {Key::Space, "Space"}, {Key::Escape, "Escape"},
    {Key::P, "P"}, {Key::PadA, "PadA"}, {Key::PadB, "PadB"}, {Key::PadX, "PadX"}, {Key::PadY, "PadY"},
    {Key::PadLeftShoulder, "PadLB"}, {Key::PadRightShoulder, "PadRB"}, {Key::PadStart, "PadStart"},
    {Key::PadBack, "PadBack"}, {Key::PadDpadUp, "PadUp"}, {Key::PadDpadDown, "PadDown"},
    {Key::PadDpadLeft, "PadLeft"}, {Key::PadDpadRight, "PadRight"},
};
static_assert(std::size(KeyNames) == KeyCount, "every key has a name");

bool SameName(const std::string& a, const char* b) {
    size_t n = std::char_traits<char>::length(b);
    if (a.size() != n) return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

// The pad's stick as focus moves: one per push past half way, again only after it came back.
constexpr float StickPushThreshold = 0.5f;

float PushOf(float v, float previous) {
    if (std::fabs(v) >= StickPushThreshold) return v > 0 ? 1.0f : -1.0f;
    // A little slack on the way back, so a stick resting near the threshold does not chatter.
    return std::fabs(v) > StickPushThreshold * 0.6f ? previous : 0.0f;
}
}  // namespace

float Input::GetAxis(Axis axis) {
    auto& s = S();
    auto key = [&](Key k) { return s.keys[static_cast<size_t>(k)]; };
    bool horizontal = axis == Axis::Horizontal;
    float best = horizontal ? KeyAxis(key(Key::D) || key(Key::Right) || key(Key::PadDpadRight),
                                      key(Key::A) || key(Key::Left) || key(Key::PadDpadLeft))
                            : KeyAxis(key(Key::W) || key(Key::Up) || key(Key::PadDpadUp),
                                      key(Key::S) || key(Key::Down) || key(Key::PadDpadDown));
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
    if (!pressed) return;
    KeyPressed().Raise(key);
    for (Action action : ActionsOf(key)) ActionPressed().Raise(action);
}

Event<Key>& Input::KeyPressed() {
    static Event<Key> e;
    return e;
}

Event<Action>& Input::ActionPressed() {
    static Event<Action> e;
    return e;
}

std::vector<Action> Input::ActionsOf(Key key) {
    switch (key) {
        case Key::W: case Key::Up: case Key::PadDpadUp: return {Action::Up};
        case Key::S: case Key::Down: case Key::PadDpadDown: return {Action::Down};
        case Key::A: case Key::Left: case Key::PadDpadLeft: return {Action::Left};
        case Key::D: case Key::Right: case Key::PadDpadRight: return {Action::Right};
        case Key::Alpha1: return {Action::Slot1};
        case Key::Alpha2: return {Action::Slot2};
        case Key::Alpha3: return {Action::Slot3};
        case Key::E: return {Action::Interact};
        case Key::Q: case Key::PadX: return {Action::Ability};
        case Key::Enter: case Key::Space: return {Action::Confirm};
        // The pad's main button uses what is in reach in a level and confirms on a panel.
        case Key::PadA: return {Action::Interact, Action::Confirm};
        case Key::PadB: return {Action::Back};
        case Key::Escape: case Key::P: case Key::PadStart: return {Action::Pause};
        case Key::PadLeftShoulder: return {Action::PreviousSlot};
        case Key::PadRightShoulder: return {Action::NextSlot};
        case Key::PadY: case Key::PadBack: return {};
    }
    return {};
}

std::optional<Key> Input::KeyNamed(const std::string& name) {
    for (const KeyName& k : KeyNames)
        if (SameName(name, k.name)) return k.key;
    return std::nullopt;
}

std::string Input::NameOf(Key key) {
    for (const KeyName& k : KeyNames)
        if (k.key == key) return k.name;
    return "?";
}

void Input::ReleaseKeys() { S().keys.fill(false); }

bool Input::GetKey(Key key) { return S().keys[static_cast<size_t>(key)]; }

void Input::SetGamepadStick(Vector2 stick) {
    auto& s = S();
    s.stick = stick;
    Vector2 v = GamepadStick();
    Vector2 push{PushOf(v.x, s.stickPush.x), PushOf(v.y, s.stickPush.y)};
    Vector2 before = std::exchange(s.stickPush, push);
    if (push.x != 0 && push.x != before.x) ActionPressed().Raise(push.x > 0 ? Action::Right : Action::Left);
    if (push.y != 0 && push.y != before.y) ActionPressed().Raise(push.y > 0 ? Action::Up : Action::Down);
}

Vector2 Input::GamepadStick() {
    Vector2 v = S().stick;
    float length = v.Magnitude();
    if (length < GamepadDeadZone) return {};
    // Limits the stick to the unit circle: (1, 1) becomes about (0.71, 0.71).
    if (length > 1) v = v / length;
    return v;
}

void Input::PointerDown(int pointerId, Vector2 screen) {
    auto& s = S();
    // A claimed press is kept from the sticks, but PointerPressed is still raised for it.
    bool claimed = s.filter && s.filter(pointerId, screen);
    if (!claimed) {
        // Loops over a copy, so adding or removing sticks during a press cannot upset the
        // iteration. The stick added last is asked first, and the first to accept ends the search.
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

namespace {
void LetGoOfScriptPointer() {
    auto& s = S();
    s.dragHeld = false;
    if (std::exchange(s.tapHeld, false)) Input::PointerUp(Input::ScriptPointerId);
}
}  // namespace

void Input::PlayScript(std::vector<InputStep> steps) {
    auto& s = S();
    LetGoOfScriptPointer();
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
    for (auto& [at, key] : s.keyReleases) SetKeyDown(key, false);
    s.keyReleases.clear();
    s.keyScriptElapsed = 0;
    if (!s.inputPhase.Connected()) s.inputPhase = GameLoop::InputPhase().Add([] { RunScriptFrame(); });
}

bool Input::IsKeyScriptRunning() { return !S().keyScript.empty() || !S().keyReleases.empty(); }

void Input::StopScript() {
    auto& s = S();
    LetGoOfScriptPointer();
    s.script.clear();
    s.scriptRunning = false;
    s.scripted = {};
}

bool Input::IsScriptRunning() { return S().scriptRunning; }

void Input::RunScriptFrame() {
    auto& s = S();
    constexpr double epsilon = 1e-6;
    if (!s.keyScript.empty() || !s.keyReleases.empty()) {
        // Held keys whose time is up go first, so a key pressed again at that moment goes down anew.
        auto due = [&](const std::pair<double, Key>& r) { return s.keyScriptElapsed + epsilon >= r.first; };
        std::vector<std::pair<double, Key>> releases;
        std::copy_if(s.keyReleases.begin(), s.keyReleases.end(), std::back_inserter(releases), due);
        std::erase_if(s.keyReleases, due);
        for (auto& [at, key] : releases) SetKeyDown(key, false);
        while (!s.keyScript.empty() && s.keyScriptElapsed + epsilon >= s.keyScript.front().At) {
            KeyPress press = s.keyScript.front();
            s.keyScript.pop_front();
            SetKeyDown(press.Pressed, true);
            if (press.Hold > 0)
                s.keyReleases.emplace_back(press.At + press.Hold, press.Pressed);
            else
                SetKeyDown(press.Pressed, false);
        }
        s.keyScriptElapsed += Time::UnscaledDeltaTime();
    }
    if (!s.scriptRunning) return;
    if (!s.dragHeld && std::exchange(s.tapHeld, false)) PointerUp(ScriptPointerId);
    // This frame shows the step that holds the script's clock; the clock then moves on by the frame.
    while (!s.script.empty() && s.stepElapsed + epsilon >= s.script.front().Duration) {
        s.stepElapsed -= std::max(0.0f, s.script.front().Duration);
        if (s.stepElapsed < 0) s.stepElapsed = 0;
        s.script.pop_front();
        s.stepBegun = false;
        LetGoOfScriptPointer();
    }
    if (s.script.empty()) {
        StopScript();
        return;
    }
    s.scripted = {Clamp1(s.script.front().Horizontal), Clamp1(s.script.front().Vertical)};
    const InputStep& step = s.script.front();
    if (!std::exchange(s.stepBegun, true)) {
        if (step.Tap) {
            s.tapHeld = true;
            s.dragHeld = step.DragTo.has_value();
            s.dragMoved = false;
            PointerDown(ScriptPointerId, *step.Tap);
        }
    } else if (s.dragHeld && !std::exchange(s.dragMoved, true)) {
        PointerMove(ScriptPointerId, *step.DragTo);
    }
    s.stepElapsed += Time::UnscaledDeltaTime();
}

void Input::Reset() {
    auto& s = S();
    s.keys.fill(false);
    s.stick = {};
    s.stickPush = {};
    s.keyReleases.clear();
    for (auto& ref : s.sticks)
        if (OnScreenJoystick* j = ref.Get()) j->ReleaseAll();
    s.filter = nullptr;
    StopScript();
    s.keyScript.clear();
}

void Input::AddStick(OnScreenJoystick& stick) {
    auto& s = S();
    // Also clears out references to sticks that are gone. Adding a known stick again moves it to
    // the end, where PointerDown asks it first.
    std::erase_if(s.sticks, [&](const Ref<OnScreenJoystick>& r) { return !r || r.Raw() == &stick; });
    s.sticks.emplace_back(&stick);
}

void Input::RemoveStick(OnScreenJoystick& stick) {
    std::erase_if(S().sticks, [&](const Ref<OnScreenJoystick>& r) { return !r || r.Raw() == &stick; });
}

}  // namespace eng
