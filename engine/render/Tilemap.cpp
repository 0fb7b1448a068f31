#include "engine/render/Tilemap.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"

namespace eng {

Tilemap::Cell* Tilemap::At(int x, int y) {
    if (x < _minX || y < _minY || x >= _minX + _width || y >= _minY + _height) return nullptr;
    // Rows are stored from the lowest up. With _minX -2, _minY -1 and _width 4, cell (0, 1) is at
    // 2 * 4 + 2 = 10. The pointer is good only until the grid grows or is cleared.
    return &_cells[static_cast<size_t>(y - _minY) * _width + (x - _minX)];
}

const Tilemap::Cell* Tilemap::At(int x, int y) const { return const_cast<Tilemap*>(this)->At(x, y); }

void Tilemap::Grow(int x, int y) {
    if (_width == 0) {
        _minX = x;
        _minY = y;
        _width = _height = 1;
        _cells.assign(1, Cell{});
        return;
    }
    // Grow by at least half again, so filling a map cell by cell does not copy the grid each time.
    int minX = std::min(_minX, x), minY = std::min(_minY, y);
    // The upper edges are exclusive, hence the + 1.
    int maxX = std::max(_minX + _width, x + 1), maxY = std::max(_minY + _height, y + 1);
    if (x < _minX) minX = std::min(minX, _minX - _width / 2);
    if (y < _minY) minY = std::min(minY, _minY - _height / 2);
    // A grid of columns 0 to 7 asked for column 8 grows to 12 columns, not 9; asked for column 20
    // it grows to 21, since the larger edge wins.
    if (x >= _minX + _width) maxX = std::max(maxX, _minX + _width + _width / 2);
    if (y >= _minY + _height) maxY = std::max(maxY, _minY + _height + _height / 2);
    std::vector<Cell> cells(static_cast<size_t>(maxX - minX) * (maxY - minY));
    // Old cells move by the difference between the old and new origins. The members change only
    // after this loop, which still indexes with the old width and origin.
    for (int cy = 0; cy < _height; ++cy)
        for (int cx = 0; cx < _width; ++cx)
            cells[static_cast<size_t>(cy + _minY - minY) * (maxX - minX) + (cx + _minX - minX)] =
                _cells[static_cast<size_t>(cy) * _width + cx];
    _cells = std::move(cells);
    _minX = minX;
    _minY = minY;
    _width = maxX - minX;
    _height = maxY - minY;
}

void Tilemap::SetTile(int x, int y, const Sprite* sprite) {
    Cell* c = At(x, y);
    if (!c) {
        // Erasing outside the grid changes nothing, so it must not grow it.
        if (!sprite) return;
        Grow(x, y);
        // Grow replaced the storage, so the cell is looked up again.
        c = At(x, y);
    }
    // Only a change between empty and filled moves the count; swapping one sprite for another
    // leaves it alone.
    if (c->SpriteRef && !sprite) --_count;
    if (!c->SpriteRef && sprite) ++_count;
    c->SpriteRef = sprite;
    // An erased cell forgets its tint, while replacing a tile directly keeps it.
    if (!sprite) c->Tint = Color::White();
}

const Sprite* Tilemap::GetTile(int x, int y) const {
    const Cell* c = At(x, y);
    return c ? c->SpriteRef : nullptr;
}

void Tilemap::SetTileColor(int x, int y, Color color) {
    if (Cell* c = At(x, y)) c->Tint = color;
}

Color Tilemap::GetTileColor(int x, int y) const {
    const Cell* c = At(x, y);
    return c ? c->Tint : Color::White();
}

void Tilemap::ClearAllTiles() {
    _cells.clear();
    _minX = _minY = _width = _height = 0;
    _count = 0;
}

Vector2 Tilemap::CellToWorld(int x, int y) const {
    return GetTransform().TransformPoint({(x + _anchor.x) * _cellSize.x, (y + _anchor.y) * _cellSize.y});
}

void Tilemap::WorldToCell(Vector2 world, int& x, int& y) const {
    Vector2 local = GetTransform().InverseTransformPoint(world);
    // Floor rather than a plain cast, which rounds towards zero: with cells 1 wide, -0.25 belongs
    // to cell -1, not 0. The anchor plays no part here.
    x = static_cast<int>(std::floor(local.x / _cellSize.x));
    y = static_cast<int>(std::floor(local.y / _cellSize.y));
}

void Tilemap::CollectDraws(DrawList& list, const Rect& visible) const {
    if (_count == 0) return;
    Affine2 m = GetTransform().LocalToWorld();
    // The visible rectangle in cells, widened by a cell for sprites larger than their cell.
    Affine2 inv = m.Inverse();
    Vector2 pts[4] = {inv.Apply({visible.x, visible.y}), inv.Apply({visible.x + visible.width, visible.y}),
                      inv.Apply({visible.x, visible.y + visible.height}),
                      inv.Apply({visible.x + visible.width, visible.y + visible.height})};
    float lx = pts[0].x, hx = pts[0].x, ly = pts[0].y, hy = pts[0].y;
    for (auto& p : pts) {
        lx = std::min(lx, p.x);
        hx = std::max(hx, p.x);
        ly = std::min(ly, p.y);
        hy = std::max(hy, p.y);
    }
    int x0 = std::max(_minX, static_cast<int>(std::floor(lx / _cellSize.x)) - 1);
    int x1 = std::min(_minX + _width - 1, static_cast<int>(std::floor(hx / _cellSize.x)) + 1);
    int y0 = std::max(_minY, static_cast<int>(std::floor(ly / _cellSize.y)) - 1);
    int y1 = std::min(_minY + _height - 1, static_cast<int>(std::floor(hy / _cellSize.y)) + 1);
    static const Vector2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    // Top rows first, so a tile taller than its cell overlaps the row above it.
    for (int y = y1; y >= y0; --y) {
        for (int x = x0; x <= x1; ++x) {
            const Cell& c = _cells[static_cast<size_t>(y - _minY) * _width + (x - _minX)];
            if (!c.SpriteRef) continue;
            const Sprite& s = *c.SpriteRef;
            Vector2 size = s.WorldSize();
            Vector2 at{(x + _anchor.x) * _cellSize.x, (y + _anchor.y) * _cellSize.y};
            float left = at.x - s.Pivot.x * size.x, bottom = at.y - s.Pivot.y * size.y;
            Vector2 corners[4] = {m.Apply({left, bottom}), m.Apply({left + size.x, bottom}),
                                  m.Apply({left + size.x, bottom + size.y}), m.Apply({left, bottom + size.y})};
            Color t{_color.r * c.Tint.r, _color.g * c.Tint.g, _color.b * c.Tint.b, _color.a * c.Tint.a};
            DrawCommand& d = list.AddQuad(DrawKind::Tile, SortingOrder(), CreationIndex(), c.SpriteRef, corners, uvs, t);
            d.Static = Static();
            d.BatchOrder = BatchOrder();
        }
    }
}

}  // namespace eng
