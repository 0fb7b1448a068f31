#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace eng {

class OnScreenJoystick;

// Keyboard keys and gamepad buttons the game reads. The movement keys (WASD, arrows, the pad's d-pad)
// drive the axes; every key and button may also stand for actions (see Action).
enum class Key {
    W, A, S, D, Up, Down, Left, Right, Alpha1, Alpha2, Alpha3,
    E, Q, Enter, Space, Escape, P,
    PadA, PadB, PadX, PadY, PadLeftShoulder, PadRightShoulder, PadStart, PadBack,
    PadDpadUp, PadDpadDown, PadDpadLeft, PadDpadRight,
};
inline constexpr int KeyCount = static_cast<int>(Key::PadDpadRight) + 1;

// What a key or pad button means to the game, so that every listener reads one table:
// - Interact: E, pad A;  Ability: Q, pad X;  Slot1..Slot3: 1, 2, 3;  NextSlot/PreviousSlot: the pad's
//   right and left shoulders;
// - Confirm: Enter, Space, pad A;  Back: pad B;  Pause: Escape, P, pad Start;
// - Left/Right/Up/Down (moving a panel's focus): the arrows, WASD, the d-pad, and the pad's left stick
//   pushed past half way.
enum class Action {
    Interact, Ability, Slot1, Slot2, Slot3, NextSlot, PreviousSlot,
    Confirm, Back, Pause, Left, Right, Up, Down,
};

enum class Axis { Horizontal, Vertical };

// One step of scripted input: hold these axis values for `Duration` seconds of real time. With a tap,
// the step begins with a press at that screen point (pixels, origin top left, as pointers give them),
// released on the next frame. With a drag as well, the press is held for the whole step: the pointer
// moves on the next frame to `DragTo` and lets go as the step ends (a finger on the on-screen stick).
struct InputStep {
    InputStep() = default;
    InputStep(float duration, float horizontal, float vertical, std::optional<Vector2> tap = std::nullopt,
              std::optional<Vector2> dragTo = std::nullopt)
        : Duration(duration), Horizontal(horizontal), Vertical(vertical), Tap(tap), DragTo(dragTo) {}

    float Duration = 0;
    float Horizontal = 0;
    float Vertical = 0;
    std::optional<Vector2> Tap;
    std::optional<Vector2> DragTo;
};

// One scripted key press: the key goes down `At` seconds of real time after the script starts and up
// again on the same frame, or `Hold` seconds later when that is above 0.
struct KeyPress {
    float At = 0;
    Key Pressed = Key::Alpha1;
    float Hold = 0;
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
    // Raised right after KeyPressed, once for each action the key stands for; the pad's stick raises
    // the focus moves when it is pushed past half way.
    static Event<Action>& ActionPressed();
    static std::vector<Action> ActionsOf(Key key);
    // Key names as scripts and the command line write them ("E", "Enter", "PadA", "1", ...), any case.
    static std::optional<Key> KeyNamed(const std::string& name);
    static std::string NameOf(Key key);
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
