#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

struct Sprite;

// One corner of a drawn triangle. World commands carry world units, screen commands screen pixels
// (origin at the bottom left, y up). Uv (0, 0) is the sprite's top-left pixel.
struct Vertex {
    Vector2 Position;
    Vector2 Uv;
    Color Tint = Color::White();
};

enum class DrawKind { Sprite, Tile, Line, Image, Shape, Text, Vignette };

// One draw of the frame: a triangle list (a sprite, a tile, a line, an image), a line of text, or the
// vignette. Commands are sorted by (SortingOrder, Creation); those of one source keep their order.
struct DrawCommand {
    DrawKind Kind = DrawKind::Sprite;
    int SortingOrder = 0;
    uint64_t Creation = 0;
    const Sprite* SpriteRef = nullptr;  // null: untextured
    bool Solid = false;                 // the flash material: opaque pixels in the vertex colour
    bool Static = false;                // from a static renderer: may be drawn as part of a batch
    int BatchOrder = 0;                 // the sorting order of that batch
    uint32_t FirstVertex = 0;
    uint32_t VertexCount = 0;
    // Text: one line whose box has its bottom-left corner at TextOrigin.
    std::string Text;
    float TextPixelSize = 0;
    Vector2 TextOrigin;
    Color TextColor = Color::White();
    // Vignette.
    float Intensity = 0;
    Color VignetteColor = Color::Black();
};

// What the scene systems gather during OnDraw, drawn and cleared by Graphics once per frame.
class DrawList {
public:
    // A textured (or, without a sprite, plain) quad given by its four corners, bottom-left first,
    // counter-clockwise; uv corners follow the same order.
    DrawCommand& AddQuad(DrawKind kind, int order, uint64_t creation, const Sprite* sprite,
                         const Vector2 (&corners)[4], const Vector2 (&uvs)[4], Color tint, bool solid = false);
    DrawCommand& AddTriangles(DrawKind kind, int order, uint64_t creation, const Sprite* sprite,
                              std::span<const Vertex> vertices, bool solid = false);
    DrawCommand& AddText(int order, uint64_t creation, std::string text, float pixelSize, Vector2 origin,
                         Color color);

    std::vector<DrawCommand>& Commands() { return _commands; }
    const std::vector<DrawCommand>& Commands() const { return _commands; }
    std::vector<Vertex>& Vertices() { return _vertices; }
    const std::vector<Vertex>& Vertices() const { return _vertices; }
    std::span<const Vertex> VerticesOf(const DrawCommand& c) const {
        return {_vertices.data() + c.FirstVertex, c.VertexCount};
    }
    bool Empty() const { return _commands.empty(); }
    void Clear() {
        _commands.clear();
        _vertices.clear();
    }
    // Stable: commands of one source stay in the order they were added.
    void Sort();

private:
    std::vector<DrawCommand> _commands;
    std::vector<Vertex> _vertices;
};

}  // namespace eng
