#pragma once
#include "engine/core/Math.h"
#include "engine/camera/CameraView.h"

namespace eng {

// Maps world units to screen pixels for one view and one screen size. Screen points have their origin
// at the bottom left with y up, as the interface and the pointer events use them.
class ViewProjection {
public:
    ViewProjection(const CameraView& view, Vector2 screenSize);

    Vector2 WorldToScreen(Vector2 world) const {
        return {_screenCentre.x + (world.x - _eye.x) * _pixelsPerUnit,
                _screenCentre.y + (world.y - _eye.y) * _pixelsPerUnit};
    }
    Vector2 ScreenToWorld(Vector2 screen) const {
        return {_eye.x + (screen.x - _screenCentre.x) / _pixelsPerUnit,
                _eye.y + (screen.y - _screenCentre.y) / _pixelsPerUnit};
    }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    // The visible world rectangle.
    Rect WorldBounds() const;
    Vector2 ScreenSize() const { return _screenSize; }

private:
    Vector2 _eye;
    Vector2 _screenSize;
    Vector2 _screenCentre;
    float _pixelsPerUnit;
};

}  // namespace eng
