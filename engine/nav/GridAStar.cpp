/*
 * Runs an A* search over the eight neighbours of each cell and, when the goal is not reached,
 * returns the path to the reached cell nearest to it by the estimate. The cost, parent and mark
 * arrays persist between calls, and a stamp tells which marks belong to the current search, which
 * saves clearing them each time. One instance therefore cannot run two searches at once.
 */
#include "engine/nav/GridAStar.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace eng {
namespace {
constexpr float Diagonal = 1.41421356f;

// Cost of the shortest way on an open grid: dx = 5 and dy = 2 give 3 straight steps and 2 diagonal
// ones, about 5.83. Obstacles can only make the way longer, so the estimate does not exceed the
// real cost, as A* needs for cheapest paths.
float Octile(GridCell a, GridCell b) {
    int dx = std::abs(a.X - b.X), dy = std::abs(a.Y - b.Y);
    return static_cast<float>(std::max(dx, dy) - std::min(dx, dy)) + Diagonal * static_cast<float>(std::min(dx, dy));
}

// Smallest F first; among equals the one nearer the goal, which keeps the search narrow.
bool Later(float fa, float ha, float fb, float hb) { return fa > fb || (fa == fb && ha > hb); }
}  // namespace

GridPath GridAStar::FindPath(const GridGraph& graph, GridCell start, GridCell goal) {
    GridPath out;
    if (!graph.IsWalkable(start)) return out;
    size_t cells = static_cast<size_t>(graph.Width()) * graph.Height();
    if (_g.size() != cells) {
        _g.assign(cells, 0);
        _parent.assign(cells, -1);
        _seen.assign(cells, 0);
        _closed.assign(cells, 0);
        _stamp = 0;
    }
    // Fresh marks hold 0, so 0 must never be a live stamp or untouched cells would look visited.
    if (++_stamp == 0) {  // wrapped: start the stamps afresh
        std::fill(_seen.begin(), _seen.end(), 0);
        std::fill(_closed.begin(), _closed.end(), 0);
        _stamp = 1;
    }
    // The standard heap functions keep the largest element in front, so ordering by Later brings
    // the smallest F there.
    auto heapLess = [](const Open& a, const Open& b) { return Later(a.F, a.H, b.F, b.H); };
    const int width = graph.Width();
    auto cellOf = [width](int i) { return GridCell{i % width, i / width}; };

    int startIndex = graph.Index(start);
    _g[startIndex] = 0;
    _parent[startIndex] = -1;
    _seen[startIndex] = _stamp;
    _open.clear();
    float h0 = Octile(start, goal);
    _open.push_back({h0, h0, startIndex});

    int best = startIndex;
    float bestH = h0;
    bool reached = false;
    // With a blocked goal the loop ends only once all cells reachable from the start are closed,
    // and best then decides the path.
    bool goalOpen = graph.IsWalkable(goal);
    static constexpr int Steps[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

    while (!_open.empty()) {
        std::pop_heap(_open.begin(), _open.end(), heapLess);
        Open cur = _open.back();
        _open.pop_back();
        if (_closed[cur.Index] == _stamp) continue;  // a stale, costlier entry
        _closed[cur.Index] = _stamp;
        GridCell c = cellOf(cur.Index);
        if (cur.H < bestH || (cur.H == bestH && _g[cur.Index] < _g[best])) {
            best = cur.Index;
            bestH = cur.H;
        }
        if (goalOpen && c == goal) {
            reached = true;
            best = cur.Index;
            break;
        }
        for (auto& s : Steps) {
            GridCell n{c.X + s[0], c.Y + s[1]};
            if (!graph.IsWalkable(n)) continue;
            bool diagonal = s[0] != 0 && s[1] != 0;
            // A diagonal step may not cut a corner: going from (2, 2) to (3, 3) needs both (3, 2)
            // and (2, 3) walkable.
            if (diagonal && (!graph.IsWalkable({c.X + s[0], c.Y}) || !graph.IsWalkable({c.X, c.Y + s[1]}))) continue;
            int ni = graph.Index(n);
            if (_closed[ni] == _stamp) continue;
            float g = _g[cur.Index] + (diagonal ? Diagonal : 1.0f);
            if (_seen[ni] == _stamp && g >= _g[ni]) continue;
            _seen[ni] = _stamp;
            _g[ni] = g;
            _parent[ni] = cur.Index;
            float h = Octile(n, goal);
            // A cheaper way to an open cell adds a second entry instead of changing the first; the
            // old one is dropped when popped, as the cell is closed by then.
            _open.push_back({g + h, h, ni});
            std::push_heap(_open.begin(), _open.end(), heapLess);
        }
    }

    // Parents lead from best back to the start, whose parent is -1, hence the reversal afterwards.
    for (int i = best; i != -1; i = _parent[i]) out.Cells.push_back(cellOf(i));
    std::reverse(out.Cells.begin(), out.Cells.end());
    out.Complete = reached;
    out.Cost = _g[best];
    return out;
}

}  // namespace eng
