#pragma once
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace eng {

// A grid of sprites, one per cell. Cell (x, y) covers local [x, x + 1) x [y, y + 1) times CellSize; its
// sprite's pivot sits at the cell's TileAnchor (the centre by default), so a tilemap placed at
// (-0.5, -0.5) centres tile (x, y) on the world point (x, y). The grid grows to hold any cell.
class Tilemap : public Renderer {
public:
    explicit Tilemap(int sortingOrder = 0) : Renderer(sortingOrder) {}

    // A null sprite empties the cell.
    void SetTile(int x, int y, const Sprite* sprite);
    const Sprite* GetTile(int x, int y) const;
    bool HasTile(int x, int y) const { return GetTile(x, y) != nullptr; }
    // A per-cell tint on top of the map's colour.
    void SetTileColor(int x, int y, Color color);
    Color GetTileColor(int x, int y) const;
    void ClearAllTiles();
    int TileCount() const { return _count; }

    Color GetColor() const { return _color; }
    void SetColor(Color c) { _color = c; }
    Vector2 CellSize() const { return _cellSize; }
    void SetCellSize(Vector2 size) { _cellSize = size; }
    Vector2 TileAnchor() const { return _anchor; }
    void SetTileAnchor(Vector2 anchor) { _anchor = anchor; }

    // The world point of a cell's anchor, and the cell holding a world point.
    Vector2 CellToWorld(int x, int y) const;
    void WorldToCell(Vector2 world, int& x, int& y) const;

    void CollectDraws(DrawList& list, const Rect& visible) const override;

private:
    struct Cell {
        const Sprite* SpriteRef = nullptr;
        Color Tint = Color::White();
    };
    Cell* At(int x, int y);
    const Cell* At(int x, int y) const;
    void Grow(int x, int y);

    std::vector<Cell> _cells;  // row-major from (_minX, _minY)
    int _minX = 0, _minY = 0, _width = 0, _height = 0;
    int _count = 0;
    Color _color = Color::White();
    Vector2 _cellSize{1, 1};
    Vector2 _anchor{0.5f, 0.5f};
};

}  // namespace eng
