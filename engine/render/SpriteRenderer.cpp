#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"

namespace eng {

namespace {
Rect BoundsOf(const Vector2 (&c)[4]) {
    float minX = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), maxX = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    float minY = std::min({c[0].y, c[1].y, c[2].y, c[3].y}), maxY = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    return {minX, minY, maxX - minX, maxY - minY};
}

bool Overlaps(const Vector2 (&c)[4], const Rect& r) {
    float minX = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), maxX = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    float minY = std::min({c[0].y, c[1].y, c[2].y, c[3].y}), maxY = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    // Touching edges count as overlap. The test uses the corners' upright box, so a rotated sprite
    // can pass while lying just outside the view.
    return maxX >= r.x && minX <= r.x + r.width && maxY >= r.y && minY <= r.y + r.height;
}
}  // namespace

bool SpriteRenderer::WorldBounds(Rect& out) const {
    Vector2 corners[4];
    WorldCorners(corners);
    out = BoundsOf(corners);
    return true;
}

void SpriteRenderer::WorldCorners(Vector2 (&out)[4]) const {
    // Without a sprite the corners collapse to the object's position, so WorldBounds still gives a
    // rectangle, of zero size.
    if (!_sprite) {
        for (auto& p : out) p = GetTransform().Position();
        return;
    }
    Vector2 size = _sprite->WorldSize();
    // Offsets are relative to the pivot: a 1x1 sprite with pivot (0.5, 0.25) spans -0.5 to 0.5
    // across and -0.25 to 0.75 up. Negating them for a flip therefore mirrors about the pivot.
    float left = -_sprite->Pivot.x * size.x, bottom = -_sprite->Pivot.y * size.y;
    float right = left + size.x, top = bottom + size.y;
    float sx = _flipX ? -1.0f : 1.0f, sy = _flipY ? -1.0f : 1.0f;
    Affine2 m = GetTransform().LocalToWorld();
    out[0] = m.Apply({left * sx, bottom * sy});
    out[1] = m.Apply({right * sx, bottom * sy});
    out[2] = m.Apply({right * sx, top * sy});
    out[3] = m.Apply({left * sx, top * sy});
}

void SpriteRenderer::CollectDraws(DrawList& list, const Rect& visible) const {
    if (!_sprite || _sprite->Width <= 0 || _sprite->Height <= 0) return;
    Vector2 corners[4];
    WorldCorners(corners);
    if (!Overlaps(corners, visible)) return;
    static const Vector2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    bool solid = FlashOn();
    Color tint = _color;
    if (solid) {
        Color f = FlashColor();
        tint = {f.r, f.g, f.b, f.a * _color.a};
    }
    DrawCommand& c = list.AddQuad(DrawKind::Sprite, SortingOrder(), CreationIndex(), _sprite, corners, uvs, tint, solid);
    c.Static = Static();
    c.BatchOrder = BatchOrder();
}

}  // namespace eng
