#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace eng {

enum class FillMethod { Horizontal, Vertical, Radial360 };

// Origins of a fill. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
// Radial360: where the sweep begins, 0 bottom, 1 right, 2 top, 3 left.
namespace FillOrigin {
constexpr int Left = 0, Right = 1;
constexpr int Bottom = 0, Top = 1;
constexpr int RadialBottom = 0, RadialRight = 1, RadialTop = 2, RadialLeft = 3;
}  // namespace FillOrigin

// The visible part of a filled image as triangles. A radial fill sweeps angles measured in the
// rectangle's own unit square, so a quarter of the amount always ends at a corner-to-corner quarter
// whatever the rectangle's shape; it runs clockwise unless told otherwise.
class ImageFill {
public:
    struct Point {
        Vector2 Position;  // within the rectangle
        Vector2 Uv;        // (0, 0) top left, (1, 1) bottom right
    };
    // A triangle list; empty for an amount of 0 or less.
    static std::vector<Point> Build(const Rect& rect, FillMethod method, int origin, bool clockwise, float amount);
    // Area of a triangle list, for tests and checks.
    static float Area(const std::vector<Point>& triangles);
};

}  // namespace eng
