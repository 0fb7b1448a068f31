/*
 * Keeps one byte per cell and fills it from collider shapes, a ready bitmap or a callback. Both
 * collider scans first open the cells they cover, then turn each obstacle's bounds into clamped
 * cell ranges with CellsAcross and let BlockUnder run the exact shape test there. BlockUnder can
 * only close cells, so the order of the obstacles does not change the result. Resize and the scans
 * raise the version that PathFollower compares with its route's; SetWalkable leaves it alone.
 */
#include "engine/nav/GridGraph.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace eng {

GridGraph::GridGraph(int width, int height, Vector2 origin, float nodeSize) { Resize(width, height, origin, nodeSize); }

// Both checks come before the first assignment, so a refused size or node size leaves the old grid
// as it was.
void GridGraph::Resize(int width, int height, Vector2 origin, float nodeSize) {
    if (width < 0 || height < 0) throw std::invalid_argument("a grid graph cannot have a negative size");
    // Written as a negation so that NaN is refused too, since a comparison with NaN is false.
    if (!(nodeSize > 0)) throw std::invalid_argument("a grid graph's node size must be positive");
    _width = width;
    _height = height;
    _origin = origin;
    _nodeSize = nodeSize;
    // The cast widens the width first, so the product is not computed in int, where a large grid
    // could overflow.
    _walkable.assign(static_cast<size_t>(width) * height, 1);
    ++_version;
}

void GridGraph::SetWalkable(GridCell c, bool walkable) {
    if (!InBounds(c)) return;
    _walkable[Index(c)] = walkable ? 1 : 0;
}

int GridGraph::WalkableCount() const { return static_cast<int>(std::count(_walkable.begin(), _walkable.end(), 1)); }

GridCell GridGraph::CellAt(Vector2 world) const {
    Vector2 local = (world - _origin) / _nodeSize;
    // Cells are centred on whole steps from the origin, hence the half before rounding down. With
    // origin 0 and node size 1, 1.4 gives cell 1 and -0.6 gives cell -1; a plain cast would round
    // -0.1 towards zero and give cell 0.
    return {static_cast<int>(std::floor(local.x + 0.5f)), static_cast<int>(std::floor(local.y + 0.5f))};
}

std::optional<GridCell> GridGraph::NearestWalkable(Vector2 world, int maxRings) const {
    GridCell home = CellAt(world);
    if (IsWalkable(home)) return home;
    std::optional<GridCell> best;
    float bestDistance = 0;
    for (int ring = 1; ring <= maxRings; ++ring) {
        for (int dy = -ring; dy <= ring; ++dy)
            for (int dx = -ring; dx <= ring; ++dx) {
                // Only the rim of the square is tested; its inside was covered by the home cell
                // and the smaller rings.
                if (std::max(std::abs(dx), std::abs(dy)) != ring) continue;
                GridCell c{home.X + dx, home.Y + dy};
                if (!IsWalkable(c)) continue;
                float d = (CellCenter(c) - world).SqrMagnitude();
                // The strict comparison keeps the first cell found on a tie, the one with the
                // lower row, then the lower column.
                if (!best || d < bestDistance) {
                    best = c;
                    bestDistance = d;
                }
            }
        if (best) return best;  // a nearer ring always wins over a farther one
    }
    return std::nullopt;
}

GridGraph::Span GridGraph::CellsAcross(float lo, float hi, float origin, float reach, int count) const {
    // With origin 0, node size 1 and reach 0.45, bounds from 0.5 to 1.5 give ceil(0.05) = 1 and
    // floor(1.95) = 1, so only cell 1. Bounds off the grid, or thin ones between two tested
    // squares, give First greater than Last, which callers' loops treat as empty.
    int first = static_cast<int>(std::ceil((lo - origin) / _nodeSize - reach));
    int last = static_cast<int>(std::floor((hi - origin) / _nodeSize + reach));
    return {std::max(first, 0), std::min(last, count - 1)};
}

void GridGraph::BlockUnder(const Collider2D& c, Span xs, Span ys, Vector2 testedSize) {
    for (int y = ys.First; y <= ys.Last; ++y)
        for (int x = xs.First; x <= xs.Last; ++x) {
            GridCell cell{x, y};
            // A cell that is already blocked skips the costlier shape test. Index does no bounds
            // check, so the ranges must arrive clamped to the grid.
            if (_walkable[Index(cell)] && c.OverlapsBox(CellCenter(cell), testedSize)) _walkable[Index(cell)] = 0;
        }
}

void GridGraph::ScanColliders(PhysicsWorld2D& world, int obstacleMask, float cellFill) {
    std::fill(_walkable.begin(), _walkable.end(), 1);
    // Bounds and OverlapsBox read the fixtures, so moved transforms must reach those before any
    // obstacle is looked up.
    world.SyncTransforms();
    float half = _nodeSize * 0.5f;
    Vector2 lo = _origin - Vector2{half, half};
    Vector2 hi = _origin + Vector2{(_width - 1) * _nodeSize + half, (_height - 1) * _nodeSize + half};
    Vector2 cellSize{_nodeSize * cellFill, _nodeSize * cellFill};
    float reach = cellFill * 0.5f;  // half a tested square, in cells
    // Each obstacle marks the cells whose tested squares meet its bounds and its shape.
    for (Collider2D* c : world.CollidersInArea(lo, hi, obstacleMask)) {
        if (c->IsTrigger()) continue;
        Rect b = c->Bounds();
        BlockUnder(*c, CellsAcross(b.x, b.x + b.width, _origin.x, reach, _width),
                   CellsAcross(b.y, b.y + b.height, _origin.y, reach, _height), cellSize);
    }
    ++_version;
}

void GridGraph::ScanColliders(PhysicsWorld2D& world, int obstacleMask, std::span<const Rect> areas, float cellFill) {
    world.SyncTransforms();
    Vector2 cellSize{_nodeSize * cellFill, _nodeSize * cellFill};
    float reach = cellFill * 0.5f;
    for (const Rect& area : areas) {
        Span xs = CellsAcross(area.x, area.x + area.width, _origin.x, reach, _width);
        Span ys = CellsAcross(area.y, area.y + area.height, _origin.y, reach, _height);
        if (xs.First > xs.Last || ys.First > ys.Last) continue;
        // These cells are opened again first because BlockUnder never opens one; otherwise a
        // removed obstacle would stay marked. Where areas overlap, the later one reopens the
        // shared cells and tests them against the obstacles again.
        for (int y = ys.First; y <= ys.Last; ++y)
            for (int x = xs.First; x <= xs.Last; ++x) _walkable[Index({x, y})] = 1;
        // Every obstacle whose range of cells meets these cells, found with a cell to spare, then
        // tested with the full scan's own ranges, so each cell ends as the full scan leaves it.
        Vector2 lo = CellCenter({xs.First - 1, ys.First - 1}), hi = CellCenter({xs.Last + 1, ys.Last + 1});
        for (Collider2D* c : world.CollidersInArea(lo, hi, obstacleMask)) {
            if (c->IsTrigger()) continue;
            Rect b = c->Bounds();
            Span cx = CellsAcross(b.x, b.x + b.width, _origin.x, reach, _width);
            Span cy = CellsAcross(b.y, b.y + b.height, _origin.y, reach, _height);
            // The obstacle's range is cut to the area's, so cells outside the area keep their
            // state. Ranges that do not meet come out empty.
            BlockUnder(*c, {std::max(cx.First, xs.First), std::min(cx.Last, xs.Last)},
                       {std::max(cy.First, ys.First), std::min(cy.Last, ys.Last)}, cellSize);
        }
    }
    ++_version;
}

void GridGraph::ScanBlocked(const std::vector<bool>& blocked) {
    if (blocked.size() != _walkable.size())
        throw std::invalid_argument("grid scan of " + std::to_string(blocked.size()) + " cells for a graph of " +
                                    std::to_string(_walkable.size()));
    for (size_t i = 0; i < blocked.size(); ++i) _walkable[i] = blocked[i] ? 0 : 1;
    ++_version;
}

void GridGraph::ScanBlocked(const std::function<bool(GridCell)>& isBlocked) {
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x) _walkable[Index({x, y})] = isBlocked({x, y}) ? 0 : 1;
    ++_version;
}

}  // namespace eng
