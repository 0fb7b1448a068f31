#include "engine/ui/ImageFill.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

ImageFill::Point At(const Rect& r, float u, float v01) {
    // u, v01: 0..1 across the rectangle from its bottom left.
    return {{r.x + u * r.width, r.y + v01 * r.height}, {u, 1 - v01}};
}

void Quad(std::vector<ImageFill::Point>& out, const Rect& r, float u0, float v0, float u1, float v1) {
    auto a = At(r, u0, v0), b = At(r, u1, v0), c = At(r, u1, v1), d = At(r, u0, v1);
    out.insert(out.end(), {a, b, c, a, c, d});
}

// Where the ray from the unit square's centre at `degrees` leaves the square, as 0..1 coordinates.
Vector2 Edge(double degrees) {
    double a = degrees * Pi / 180.0;
    double x = std::cos(a), y = std::sin(a);
    double t = 1.0 / std::max(std::fabs(x), std::fabs(y));
    return {static_cast<float>(0.5 + 0.5 * x * t), static_cast<float>(0.5 + 0.5 * y * t)};
}

}  // namespace

std::vector<ImageFill::Point> ImageFill::Build(const Rect& rect, FillMethod method, int origin, bool clockwise,
                                               float amount) {
    std::vector<Point> out;
    if (!(amount > 0)) return out;  // also drops NaN
    amount = std::min(amount, 1.0f);
    switch (method) {
        case FillMethod::Horizontal:
            if (origin == FillOrigin::Right) Quad(out, rect, 1 - amount, 0, 1, 1);
            else Quad(out, rect, 0, 0, amount, 1);
            return out;
        case FillMethod::Vertical:
            if (origin == FillOrigin::Top) Quad(out, rect, 0, 1 - amount, 1, 1);
            else Quad(out, rect, 0, 0, 1, amount);
            return out;
        case FillMethod::Radial360:
            break;
    }
    if (amount >= 1) {
        Quad(out, rect, 0, 0, 1, 1);
        return out;
    }
    // Angles in degrees, counter-clockwise from +x; a clockwise sweep runs them down.
    static const double starts[4] = {-90, 0, 90, 180};
    double start = starts[std::clamp(origin, 0, 3)];
    double sweep = (clockwise ? -360.0 : 360.0) * amount;
    double end = start + sweep;
    // Split the fan where it passes a corner, so each triangle's outer side lies on one edge.
    std::vector<double> angles{start};
    double lo = std::min(start, end), hi = std::max(start, end);
    std::vector<double> corners;
    for (int k = -6; k <= 6; ++k) {  // every corner a sweep from any origin may pass
        double c = 45.0 + 90.0 * k;
        if (c > lo + 1e-9 && c < hi - 1e-9) corners.push_back(c);
    }
    if (clockwise) std::sort(corners.rbegin(), corners.rend());
    else std::sort(corners.begin(), corners.end());
    angles.insert(angles.end(), corners.begin(), corners.end());
    angles.push_back(end);
    Point centre = At(rect, 0.5f, 0.5f);
    for (size_t i = 1; i < angles.size(); ++i) {
        Vector2 a = Edge(angles[i - 1]), b = Edge(angles[i]);
        out.push_back(centre);
        out.push_back(At(rect, a.x, a.y));
        out.push_back(At(rect, b.x, b.y));
    }
    return out;
}

float ImageFill::Area(const std::vector<Point>& t) {
    double area = 0;
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        Vector2 a = t[i].Position, b = t[i + 1].Position, c = t[i + 2].Position;
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5;
    }
    return static_cast<float>(area);
}

}  // namespace eng
