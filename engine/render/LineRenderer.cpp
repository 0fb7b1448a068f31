/*
 * Builds a line's triangles from its points at draw time. The points are copied, moved to world
 * space if needed, tested against the visible area and turned into one quad per segment. Width and
 * colour follow the distance travelled along the line, not the point index, so uneven spacing does
 * not distort the blend. The whole strip goes out as a single command.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"

namespace eng {

void LineRenderer::SetPosition(int index, Vector2 point) {
    if (index >= 0 && index < PositionCount()) _points[index] = point;
}

Vector2 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < PositionCount() ? _points[index] : Vector2{};
}

void LineRenderer::CollectDraws(DrawList& list, const Rect& visible) const {
    if (_points.size() < 2) return;
    std::vector<Vector2> pts(_points);
    if (!_worldSpace) {
        Affine2 m = GetTransform().LocalToWorld();
        // Only the points are transformed; the widths stay in world units, so scaling the object
        // does not thicken the line.
        for (auto& p : pts) p = m.Apply(p);
    }
    // Skip a line wholly off screen; the widest end bounds the strip.
    float pad = std::max(_startWidth, _endWidth);
    float lx = pts[0].x, hx = lx, ly = pts[0].y, hy = ly;
    for (auto& p : pts) {
        lx = std::min(lx, p.x);
        hx = std::max(hx, p.x);
        ly = std::min(ly, p.y);
        hy = std::max(hy, p.y);
    }
    if (hx + pad < visible.x || lx - pad > visible.x + visible.width || hy + pad < visible.y ||
        ly - pad > visible.y + visible.height)
        return;

    float total = 0;
    for (size_t i = 1; i < pts.size(); ++i) total += Vector2::Distance(pts[i - 1], pts[i]);
    // With all points in one place there is no direction to draw in, and the divisions by total
    // below would fail.
    if (total <= 1e-6f) return;
    auto lerpColor = [](Color a, Color b, float t) {
        return Color{Mathf::Lerp(a.r, b.r, t), Mathf::Lerp(a.g, b.g, t), Mathf::Lerp(a.b, b.b, t),
                     Mathf::Lerp(a.a, b.a, t)};
    };
    std::vector<Vertex> verts;
    float run = 0;
    for (size_t i = 1; i < pts.size(); ++i) {
        Vector2 a = pts[i - 1], b = pts[i];
        float len = Vector2::Distance(a, b);
        if (len <= 1e-6f) continue;
        // Segments of length 3 and 1 cover 0 to 0.75 and 0.75 to 1, so widths and colours agree
        // where they meet.
        float t0 = run / total, t1 = (run + len) / total;
        run += len;
        Vector2 dir = (b - a) / len;
        // The direction turned a quarter counter-clockwise: (1, 0) gives (0, 1). Half the width
        // goes to each side.
        Vector2 normal{-dir.y, dir.x};
        Vector2 n0 = normal * (Mathf::Lerp(_startWidth, _endWidth, t0) * 0.5f);
        Vector2 n1 = normal * (Mathf::Lerp(_startWidth, _endWidth, t1) * 0.5f);
        Color c0 = lerpColor(_startColor, _endColor, t0), c1 = lerpColor(_startColor, _endColor, t1);
        Vertex q[4] = {{a - n0, {0, 1}, c0}, {b - n1, {1, 1}, c1}, {b + n1, {1, 0}, c1}, {a + n0, {0, 0}, c0}};
        verts.insert(verts.end(), {q[0], q[1], q[2], q[0], q[2], q[3]});
    }
    if (!verts.empty()) list.AddTriangles(DrawKind::Line, SortingOrder(), CreationIndex(), _sprite, verts);
}

}  // namespace eng
