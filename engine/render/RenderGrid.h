#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace eng {

// A scene's renderers filed by where they stand, so that a frame visits the ones near the view and not
// every stone of the cave. Renderers with bounds sit in the square cells their bounds meet; those
// without (tile maps, lines) or too big for a few cells are visited every frame. A renderer that
// moved or changed its look is filed again before the next visit.
class RenderGrid {
public:
    static constexpr float CellSize = 4;
    static constexpr int MaxCellsPerRenderer = 64;

    RenderGrid() = default;
    ~RenderGrid();
    RenderGrid(const RenderGrid&) = delete;
    RenderGrid& operator=(const RenderGrid&) = delete;

    // A new member waits unfiled until the first visit.
    void Add(Renderer& r);
    void Remove(Renderer& r);
    void MarkChanged(Renderer& r);
    bool Contains(const Renderer& r) const;
    const std::vector<Renderer*>& Members() const { return _members; }

    // Every member whose bounds may meet `area`, each once, in no fixed order.
    template <class F>
    void ForEachNear(const Rect& area, F&& visit);

private:
    struct CellRange {
        int X0 = 0, Y0 = 0, X1 = -1, Y1 = -1;
    };
    static int64_t Key(int x, int y) { return (static_cast<int64_t>(x) << 32) ^ static_cast<uint32_t>(y); }
    CellRange CellsOf(const Rect& r) const;
    void File(Renderer& r);
    void Unfile(Renderer& r);
    void FileChanged();

    std::vector<Renderer*> _members;
    std::vector<Renderer*> _changed;
    std::vector<Renderer*> _everywhere;  // no bounds, or too big to file
    std::unordered_map<int64_t, std::vector<Renderer*>> _cells;
    uint64_t _visit = 0;
};

template <class F>
void RenderGrid::ForEachNear(const Rect& area, F&& visit) {
    FileChanged();
    ++_visit;
    for (size_t i = 0; i < _everywhere.size(); ++i) visit(*_everywhere[i]);
    auto visitCell = [&](const std::vector<Renderer*>& cell) {
        for (Renderer* r : cell)
            if (r->_visit != _visit) {
                r->_visit = _visit;
                visit(*r);
            }
    };
    const double span = (static_cast<double>(area.width) / CellSize + 2) * (static_cast<double>(area.height) / CellSize + 2);
    if (!(span <= static_cast<double>(_cells.size()))) {
        // A view wider than the filed world (or not finite): every filed cell is looked at instead.
        for (auto& [key, cell] : _cells) {
            int x = static_cast<int>(key >> 32), y = static_cast<int>(static_cast<uint32_t>(key));
            Rect box{x * CellSize, y * CellSize, CellSize, CellSize};
            if (box.x <= area.x + area.width && box.x + box.width >= area.x && box.y <= area.y + area.height &&
                box.y + box.height >= area.y)
                visitCell(cell);
        }
        return;
    }
    CellRange c = CellsOf(area);
    for (int y = c.Y0; y <= c.Y1; ++y)
        for (int x = c.X0; x <= c.X1; ++x) {
            auto it = _cells.find(Key(x, y));
            if (it != _cells.end()) visitCell(it->second);
        }
}

}  // namespace eng
