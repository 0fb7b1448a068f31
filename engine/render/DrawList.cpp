/*
 * Gathers draws as commands beside one shared vertex array. Triangle commands refer to their
 * vertices by offset and count, which stay valid when the array grows and reallocates. Text
 * carries its string in the command and adds no vertices. Sorting moves the commands alone, so
 * their ranges still fit.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

namespace eng {

DrawCommand& DrawList::AddQuad(DrawKind kind, int order, uint64_t creation, const Sprite* sprite,
                               const Vector2 (&corners)[4], const Vector2 (&uvs)[4], Color tint, bool solid) {
    // The two triangles, 0-1-2 and 0-2-3, share the diagonal from corner 0 to corner 2 and keep
    // the corners' winding.
    Vertex v[6] = {{corners[0], uvs[0], tint}, {corners[1], uvs[1], tint}, {corners[2], uvs[2], tint},
                   {corners[0], uvs[0], tint}, {corners[2], uvs[2], tint}, {corners[3], uvs[3], tint}};
    return AddTriangles(kind, order, creation, sprite, v, solid);
}

DrawCommand& DrawList::AddTriangles(DrawKind kind, int order, uint64_t creation, const Sprite* sprite,
                                    std::span<const Vertex> vertices, bool solid) {
    DrawCommand& c = _commands.emplace_back();
    c.Kind = kind;
    c.SortingOrder = order;
    c.Creation = creation;
    c.SpriteRef = sprite;
    c.Solid = solid;
    // Taken before the vertices are appended: with 6 already stored, a new quad covers 6 to 11.
    c.FirstVertex = static_cast<uint32_t>(_vertices.size());
    c.VertexCount = static_cast<uint32_t>(vertices.size());
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    // The reference holds only until another command is added, which may reallocate the vector.
    return c;
}

DrawCommand& DrawList::AddText(int order, uint64_t creation, std::string text, float pixelSize, Vector2 origin,
                               Color color) {
    DrawCommand& c = _commands.emplace_back();
    c.Kind = DrawKind::Text;
    c.SortingOrder = order;
    c.Creation = creation;
    c.Text = std::move(text);
    c.TextPixelSize = pixelSize;
    c.TextOrigin = origin;
    c.TextColor = color;
    return c;
}

void DrawList::Sort() {
    std::stable_sort(_commands.begin(), _commands.end(), [](const DrawCommand& a, const DrawCommand& b) {
        if (a.SortingOrder != b.SortingOrder) return a.SortingOrder < b.SortingOrder;
        return a.Creation < b.Creation;
    });
}

}  // namespace eng
