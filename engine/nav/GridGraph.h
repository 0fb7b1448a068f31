#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Collider2D;
class PhysicsWorld2D;

// A cell of a grid graph.
struct GridCell {
    int X = 0, Y = 0;
    constexpr bool operator==(const GridCell&) const = default;
};

// A rectangle of square cells for path-finding: cell (x, y) is centred at Origin + (x, y) * NodeSize
// and is either walkable or blocked. Scans replace every cell at once, from the colliders of an
// obstacle mask or from a ready grid; an area scan redoes only the cells that some areas touch (where
// a stone was mined), leaving them as a full scan would. Each bumps Version, which followers watch to
// find new paths.
class GridGraph {
public:
    GridGraph() = default;
    GridGraph(int width, int height, Vector2 origin = {}, float nodeSize = 1);

    // New dimensions; every cell walkable until the next scan.
    void Resize(int width, int height, Vector2 origin = {}, float nodeSize = 1);

    int Width() const { return _width; }
    int Height() const { return _height; }
    Vector2 Origin() const { return _origin; }
    float NodeSize() const { return _nodeSize; }
    unsigned Version() const { return _version; }

    bool InBounds(GridCell c) const { return c.X >= 0 && c.Y >= 0 && c.X < _width && c.Y < _height; }
    // False outside the grid.
    bool IsWalkable(GridCell c) const { return InBounds(c) && _walkable[Index(c)]; }
    void SetWalkable(GridCell c, bool walkable);
    int WalkableCount() const;

    Vector2 CellCenter(GridCell c) const { return _origin + Vector2{float(c.X), float(c.Y)} * _nodeSize; }
    // The cell whose square holds the point (it may lie outside the grid).
    GridCell CellAt(Vector2 world) const;
    // The walkable cell nearest the point within `maxRings` rings around its own cell.
    std::optional<GridCell> NearestWalkable(Vector2 world, int maxRings = 3) const;

    // A cell is blocked when a solid collider of `obstacleMask` overlaps its square shrunk to
    // `cellFill` of its side (so colliders that merely touch a cell's edge leave it open). Triggers
    // never block. The world's transforms are synced first.
    void ScanColliders(PhysicsWorld2D& world, int obstacleMask, float cellFill = 0.9f);
    // The same test for the cells whose tested squares meet one of the world areas; the rest stay.
    void ScanColliders(PhysicsWorld2D& world, int obstacleMask, std::span<const Rect> areas, float cellFill = 0.9f);
    // blocked[x + y * Width()] true for a blocked cell; the size must match the grid.
    void ScanBlocked(const std::vector<bool>& blocked);
    void ScanBlocked(const std::function<bool(GridCell)>& isBlocked);

    int Index(GridCell c) const { return c.X + c.Y * _width; }
    // One byte per cell, 1 walkable, by Index.
    const std::vector<uint8_t>& Cells() const { return _walkable; }

private:
    // The cells, clamped to the grid, whose tested squares (`reach` cells either side of a centre)
    // meet [lo, hi] on one axis.
    struct Span {
        int First, Last;
    };
    Span CellsAcross(float lo, float hi, float origin, float reach, int count) const;
    // Marks blocked the open cells of the given ranges that the collider's shape overlaps.
    void BlockUnder(const Collider2D& c, Span xs, Span ys, Vector2 testedSize);
    int _width = 0, _height = 0;
    Vector2 _origin{};
    float _nodeSize = 1;
    std::vector<uint8_t> _walkable;
    unsigned _version = 0;
};

}  // namespace eng
