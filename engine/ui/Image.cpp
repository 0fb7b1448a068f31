/*
 * Turns an image into screen-space triangles for the draw list. The drawn rectangle is found in
 * the widget's own space first, then its points go through ToScreen, so rotation and scale apply
 * to the fitted picture. Without a sprite the same geometry goes out as a plain shape.
 */
#include "engine/ui/Image.h"

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

namespace eng {

Rect Image::DrawRect(const Rect& r) const {
    if (!PreserveAspect || !_sprite || _sprite->Width <= 0 || _sprite->Height <= 0 || r.width <= 0 || r.height <= 0)
        return r;
    float aspect = static_cast<float>(_sprite->Width) / _sprite->Height;
    // A 200 by 100 sprite (aspect 2) in a 100 by 100 rectangle takes the lower path: height 50,
    // moved up by 25.
    if (r.width / r.height > aspect) {
        float w = r.height * aspect;
        return {r.x + (r.width - w) * 0.5f, r.y, w, r.height};
    }
    float h = r.width / aspect;
    return {r.x, r.y + (r.height - h) * 0.5f, r.width, h};
}

void Image::Populate(const UiDrawContext& ctx) const {
    Color c = DrawColor(ctx.Alpha);
    if (c.a <= 0) return;
    Rect r = DrawRect(ctx.LocalRect);
    if (r.width <= 0 || r.height <= 0) return;
    DrawKind kind = _sprite ? DrawKind::Image : DrawKind::Shape;
    if (ImageType == Type::Simple) {
        Vector2 corners[4] = {ctx.ToScreen.Apply({r.x, r.y}), ctx.ToScreen.Apply({r.x + r.width, r.y}),
                              ctx.ToScreen.Apply({r.x + r.width, r.y + r.height}),
                              ctx.ToScreen.Apply({r.x, r.y + r.height})};
        // Corners start at the bottom left while v runs downwards, hence v = 1 first.
        static const Vector2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        ctx.List.AddQuad(kind, ctx.SortingOrder, ctx.Creation, _sprite, corners, uvs, c);
        return;
    }
    auto points = ImageFill::Build(r, Method, Origin, Clockwise, _fillAmount);
    if (points.empty()) return;
    std::vector<Vertex> verts;
    verts.reserve(points.size());
    for (auto& p : points) verts.push_back({ctx.ToScreen.Apply(p.Position), p.Uv, c});
    ctx.List.AddTriangles(kind, ctx.SortingOrder, ctx.Creation, _sprite, verts);
}

}  // namespace eng
