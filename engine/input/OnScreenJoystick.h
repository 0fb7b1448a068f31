#pragma once
#include "engine/core/Component.h"

namespace eng {

// The touch stick: a press sets its base (anywhere in its area when floating, else on its resting
// centre), dragging moves the knob, and the knob's offset over the radius gives the axes, held inside
// the unit circle. Positions are screen pixels (origin top left, y down); up on screen is +1 vertical.
// While enabled it is one of the sources of Input's axes and receives the pointers the UI leaves alone.
// The interface draws it from Center() and Handle().
class OnScreenJoystick : public Component {
public:
    struct Settings {
        float Radius = 80;       // pixels from the base to full deflection
        float DeadZone = 0.1f;   // share of the radius that still reads 0
        bool Floating = true;    // the base jumps to where the press lands
        Rect Area{};             // where a press may start; empty: anywhere
        Vector2 RestCenter{};    // where the base sits while released (and the fixed stick's centre)
    };

    OnScreenJoystick() = default;
    explicit OnScreenJoystick(Settings settings) : _settings(settings), _center(settings.RestCenter) {}

    // True when the stick takes this pointer.
    bool Press(int pointerId, Vector2 screen);
    void Drag(int pointerId, Vector2 screen);
    void Release(int pointerId);
    void ReleaseAll();

    float Horizontal() const { return _value.x; }
    float Vertical() const { return _value.y; }
    Vector2 Direction() const { return _value; }
    bool IsPressed() const { return _pressed; }
    Vector2 Center() const { return _center; }
    Vector2 Handle() const { return _handle; }
    const Settings& GetSettings() const { return _settings; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Follow(Vector2 screen);

    Settings _settings;
    int _pointer = 0;
    bool _pressed = false;
    Vector2 _center{};
    Vector2 _handle{};
    Vector2 _value{};
};

}  // namespace eng
