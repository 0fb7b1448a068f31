#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace eng {

class OnScreenJoystick;

// Keys that drive the movement axes, the number keys of the top row (the weapon slots), the pause
// keys, and the gamepad's buttons, which count as keys of their own.
enum class Key { W, A, S, D, Up, Down, Left, Right, Alpha1, Alpha2, Alpha3, P, Escape, PadStart };
inline constexpr int KeyCount = static_cast<int>(Key::PadStart) + 1;

// The names scripts and messages use for keys: "1", "2", "3", "P", "Escape", "Start" (the pad's), and
// the letters and arrows by their own names. Nothing for an unknown name.
std::optional<Key> KeyFromName(const std::string& name);
const char* KeyName(Key key);

enum class Axis { Horizontal, Vertical };

// One step of scripted input: hold these axis values for `Duration` seconds of real time. With a tap,
// the step begins with a press at that screen point (pixels, origin top left, as pointers give them),
// released on the next frame.
struct InputStep {
    InputStep() = default;
    InputStep(float duration, float horizontal, float vertical, std::optional<Vector2> tap = std::nullopt)
        : Duration(duration), Horizontal(horizontal), Vertical(vertical), Tap(tap) {}

    float Duration = 0;
    float Horizontal = 0;
    float Vertical = 0;
    std::optional<Vector2> Tap;
};

// One scripted key press: the key goes down and up again `At` seconds of real time after the script
// starts.
struct KeyPress {
    float At = 0;
    Key Pressed = Key::Alpha1;
};

// The game's input state. Backends feed it (the window: keys, gamepad, pointers; tests and headless runs:
// a script); the game reads the two axes. Each axis is in [-1, 1] and takes, among keyboard, gamepad
// stick, on-screen sticks and script, the value of largest size, so that no source cancels another.
// Keyboard axes are raw: a diagonal gives (1, 1).
//
// Pointer positions are screen pixels, origin top left, y down; the mouse is pointer 0, touches use
// their finger ids.
class Input {
public:
    static float GetAxis(Axis axis);
    // "Horizontal" or "Vertical"; any other name logs an error and reads 0.
    static float GetAxis(const std::string& name);

    static void SetKeyDown(Key key, bool down);
    static bool GetKey(Key key);
    // Raised when a key goes down (a key already held does not raise it again).
    static Event<Key>& KeyPressed();
    // Releases every key (the window lost the focus).
    static void ReleaseKeys();

    // Raw stick position; a small dead zone drops drift and the result is kept inside the unit circle.
    static void SetGamepadStick(Vector2 stick);
    static Vector2 GamepadStick();
    static constexpr float GamepadDeadZone = 0.15f;

    // Pointer events from the window. A press goes to the UI filter first; one it does not claim goes to
    // the on-screen sticks, the most recently enabled first.
    static void PointerDown(int pointerId, Vector2 screen);
    static void PointerMove(int pointerId, Vector2 screen);
    static void PointerUp(int pointerId);
    // True when the press lands on a widget (a button, a panel) so that no stick takes it.
    static void SetPointerFilter(std::function<bool(int pointerId, Vector2 screen)> filter);
    // Raised after routing, for the interface's taps.
    static Event<int, Vector2>& PointerPressed();
    static Event<int, Vector2>& PointerMoved();
    static Event<int>& PointerReleased();

    // Plays timed axis values and taps, one step after another, from the next frame's input phase on;
    // the axes fall back to 0 when the script ends. A new script replaces a running one.
    static void PlayScript(std::vector<InputStep> steps);
    static void StopScript();
    static bool IsScriptRunning();
    // Presses keys at set times, from the next frame's input phase on, in the order of their times;
    // a new key script replaces a running one.
    static void PlayKeyScript(std::vector<KeyPress> presses);
    static bool IsKeyScriptRunning();
    // The pointer id of the script's taps.
    static constexpr int ScriptPointerId = 90;

    // Releases keys, stick and pointers, ends the script and drops the filter (tests, scene resets).
    static void Reset();

private:
    friend class OnScreenJoystick;
    static void AddStick(OnScreenJoystick& stick);
    static void RemoveStick(OnScreenJoystick& stick);
    static void RunScriptFrame();
};

}  // namespace eng
