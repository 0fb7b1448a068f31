#pragma once
#include <optional>

#include "engine/core/Math.h"

namespace eng {

// The size of the drawing surface in pixels and its safe area (the part free of notches and rounded
// corners), origin at the bottom left. The drawing backend keeps the size current.
class Screen {
public:
    static int Width() { return _width; }
    static int Height() { return _height; }
    static Vector2 Size() { return {static_cast<float>(_width), static_cast<float>(_height)}; }
    // The whole screen unless a safe area was set.
    static Rect SafeArea();
    static void SetSize(int width, int height);
    static void SetSafeArea(std::optional<Rect> area) { _safeArea = area; }

private:
    static inline int _width = 1280;
    static inline int _height = 720;
    static inline std::optional<Rect> _safeArea;
};

}  // namespace eng
