/*
 * Files renderers lazily: Add and MarkChanged only queue them, and FileChanged, run at the start
 * of ForEachNear, moves each from its old cells to those of its present bounds. The list
 * positions, flags and cell range live in the renderer itself, so a list and its renderer's fields
 * must change together.
 */
#include "engine/render/RenderGrid.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"

namespace eng {

// Renderers can outlive the grid; without this, their Leave would call into a destroyed one.
RenderGrid::~RenderGrid() {
    for (Renderer* r : _members) {
        r->_grid = nullptr;
        r->_changed = r->_filed = r->_everywhere = false;
    }
}

void RenderGrid::Add(Renderer& r) {
    if (r._grid == this) return;
    if (r._grid) r._grid->Remove(r);
    r._grid = this;
    r._memberIndex = _members.size();
    _members.push_back(&r);
    r._filed = r._everywhere = false;
    r._changed = false;
    MarkChanged(r);
}

void RenderGrid::Remove(Renderer& r) {
    if (r._grid != this) return;
    Unfile(r);
    if (r._changed) {
        // Headless runs never file anyone, so this list can hold every renderer of the scene.
        size_t i = r._changedIndex;
        // The last entry fills the gap, so removal needs no search, but its stored index must
        // follow it.
        _changed[i] = _changed.back();
        _changed[i]->_changedIndex = i;
        _changed.pop_back();
    }
    r._changed = false;
    size_t i = r._memberIndex;
    _members[i] = _members.back();
    _members[i]->_memberIndex = i;
    _members.pop_back();
    r._grid = nullptr;
}

bool RenderGrid::Contains(const Renderer& r) const { return r._grid == this; }

void RenderGrid::MarkChanged(Renderer& r) {
    if (r._grid != this || r._changed) return;
    r._changed = true;
    r._changedIndex = _changed.size();
    _changed.push_back(&r);
}

RenderGrid::CellRange RenderGrid::CellsOf(const Rect& b) const {
    // Floor, not truncation, keeps cells even across zero: -0.5 falls in cell -1, not 0.
    auto cell = [](float v) { return static_cast<int>(std::floor(v / CellSize)); };
    return {cell(b.x), cell(b.y), cell(b.x + b.width), cell(b.y + b.height)};
}

void RenderGrid::File(Renderer& r) {
    Rect bounds;
    CellRange c;
    bool bounded = r.WorldBounds(bounds) && std::isfinite(bounds.x) && std::isfinite(bounds.y) &&
                   std::isfinite(bounds.width) && std::isfinite(bounds.height);
    if (bounded) {
        c = CellsOf(bounds);
        long long cells = (static_cast<long long>(c.X1) - c.X0 + 1) * (static_cast<long long>(c.Y1) - c.Y0 + 1);
        // A renderer over 8 by 8 cells is still filed; one over 9 by 8 is visited every frame
        // instead.
        bounded = cells <= MaxCellsPerRenderer;
    }
    r._filed = true;
    if (!bounded) {
        r._everywhere = true;
        _everywhere.push_back(&r);
        return;
    }
    r._everywhere = false;
    r._cellX0 = c.X0;
    r._cellY0 = c.Y0;
    r._cellX1 = c.X1;
    r._cellY1 = c.Y1;
    for (int y = c.Y0; y <= c.Y1; ++y)
        for (int x = c.X0; x <= c.X1; ++x) _cells[Key(x, y)].push_back(&r);
}

void RenderGrid::Unfile(Renderer& r) {
    if (!r._filed) return;
    r._filed = false;
    if (r._everywhere) {
        std::erase(_everywhere, &r);
        r._everywhere = false;
        return;
    }
    // Walks the range stored by File, since the bounds may have changed since then.
    for (int y = r._cellY0; y <= r._cellY1; ++y)
        for (int x = r._cellX0; x <= r._cellX1; ++x) {
            auto it = _cells.find(Key(x, y));
            if (it == _cells.end()) continue;
            std::erase(it->second, &r);
            if (it->second.empty()) _cells.erase(it);
        }
}

void RenderGrid::FileChanged() {
    auto changed = std::move(_changed);
    _changed.clear();
    for (Renderer* r : changed) {
        r->_changed = false;
        Unfile(*r);
        File(*r);
    }
}

}  // namespace eng
