/*
 * Turns one captured pointer into a stick deflection. Press decides whether to claim a pointer and
 * fixes the base, Drag and Release act only for that pointer's id, and Follow recomputes the knob
 * and the value from the base.
 */
#include "engine/input/OnScreenJoystick.h"

#include "engine/input/Input.h"

namespace eng {

bool OnScreenJoystick::Press(int pointerId, Vector2 screen) {
    if (_pressed || !IsActiveAndEnabled()) return false;
    const Rect& area = _settings.Area;
    bool hasArea = area.width > 0 && area.height > 0;
    if (_settings.Floating) {
        if (hasArea && !area.Contains(screen)) return false;
        _center = screen;
    } else {
        if (hasArea && !area.Contains(screen)) return false;
        // A fixed stick needs the press inside both its area, when one is set, and the circle of
        // its radius around the rest centre.
        if (Vector2::Distance(screen, _settings.RestCenter) > _settings.Radius) return false;
        _center = _settings.RestCenter;
    }
    _pressed = true;
    _pointer = pointerId;
    // Follow measures from _center, so the base must be set first; a floating stick therefore
    // starts at zero deflection.
    Follow(screen);
    return true;
}

void OnScreenJoystick::Drag(int pointerId, Vector2 screen) {
    if (_pressed && pointerId == _pointer) Follow(screen);
}

void OnScreenJoystick::Release(int pointerId) {
    if (_pressed && pointerId == _pointer) ReleaseAll();
}

void OnScreenJoystick::ReleaseAll() {
    _pressed = false;
    _center = _settings.RestCenter;
    _handle = _center;
    _value = {};
}

void OnScreenJoystick::Follow(Vector2 screen) {
    Vector2 offset = screen - _center;
    float radius = _settings.Radius > 0 ? _settings.Radius : 1;
    float length = offset.Magnitude();
    // With radius 80, an offset of (160, 0) is halved to (80, 0) and reads as 1 horizontally.
    if (length > radius) offset = offset * (radius / length);
    _handle = _center + offset;
    // Screen y grows downwards; the game's up is positive.
    Vector2 value{offset.x / radius, -offset.y / radius};
    _value = value.Magnitude() < _settings.DeadZone ? Vector2{} : value;
}

void OnScreenJoystick::OnEnable() {
    ReleaseAll();
    Input::AddStick(*this);
}

void OnScreenJoystick::OnDisable() {
    ReleaseAll();
    Input::RemoveStick(*this);
}

}  // namespace eng
