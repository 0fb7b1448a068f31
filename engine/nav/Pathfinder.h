#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/nav/GridAStar.h"
#include "engine/nav/GridGraph.h"

namespace eng {

class Scene;

// A way through the grid in world points, from the start's cell to the destination.
struct NavRoute {
    std::vector<Vector2> Points;
    // False when the destination cannot be reached; the points then lead as near as the grid allows.
    bool Complete = false;
};

// The scene's path-finding service: one grid graph with its obstacle mask, scanned in full on demand,
// and the search that followers ask for routes. One per scene; followers find it themselves.
class Pathfinder final : public Component {
public:
    struct Settings {
        int Width = 0, Height = 0;
        Vector2 Origin{};
        float NodeSize = 1;
        int ObstacleMask = 0;
        float CellFill = 0.9f;  // share of a cell's side an obstacle must reach into to block it
    };
    Pathfinder() : Pathfinder(Settings{}) {}
    explicit Pathfinder(Settings settings);

    GridGraph& Graph() { return _graph; }
    const GridGraph& Graph() const { return _graph; }
    const Settings& GetSettings() const { return _settings; }
    // New grid dimensions (all cells open until the next scan).
    void Configure(int width, int height, Vector2 origin = {}, float nodeSize = 1);
    void SetObstacleMask(int mask) { _settings.ObstacleMask = mask; }

    // A full, synchronous scan from this scene's colliders.
    void Scan();
    // Rescans only the cells that the world areas touch (where obstacles went or came), leaving the
    // graph as a full scan would when nothing else changed.
    void ScanAreas(std::span<const Rect> areas);
    // Raised after every scan.
    Event<> Scanned;

    // A route from `from` to `to`: it starts at the open cell nearest `from` and ends at `to` itself
    // when `to` lies in an open cell. No points when `from` is nowhere near an open cell.
    NavRoute FindPath(Vector2 from, Vector2 to);

    // The scene's first active pathfinder, or null.
    static Pathfinder* Of(const Scene& scene);

private:
    Settings _settings;
    GridGraph _graph;
    GridAStar _search;
};

}  // namespace eng
