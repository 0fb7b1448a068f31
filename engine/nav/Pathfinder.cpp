/*
 * Owns the grid, its scan settings and the search, and turns world points into routes. FindPath
 * snaps both ends to walkable cells, searches between them and maps the cells back to their
 * centres. Scanned is raised after the graph is updated, so listeners see the new cells.
 */
#include "engine/nav/Pathfinder.h"

#include "engine/core/FastPaths.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace eng {

Pathfinder::Pathfinder(Settings settings) : _settings(settings) {
    _graph.Resize(settings.Width, settings.Height, settings.Origin, settings.NodeSize);
}

void Pathfinder::Configure(int width, int height, Vector2 origin, float nodeSize) {
    _settings.Width = width;
    _settings.Height = height;
    _settings.Origin = origin;
    _settings.NodeSize = nodeSize;
    _graph.Resize(width, height, origin, nodeSize);
}

void Pathfinder::Scan() {
    _graph.ScanColliders(GetScene().System<PhysicsWorld2D>(), _settings.ObstacleMask, _settings.CellFill);
    Scanned.Raise();
}

void Pathfinder::ScanAreas(std::span<const Rect> areas) {
    // Scan raises the event itself, hence the return.
    if (!FastPaths::On()) return Scan();
    _graph.ScanColliders(GetScene().System<PhysicsWorld2D>(), _settings.ObstacleMask, areas, _settings.CellFill);
    Scanned.Raise();
}

NavRoute Pathfinder::FindPath(Vector2 from, Vector2 to) {
    NavRoute route;
    auto start = _graph.NearestWalkable(from, 2);
    if (!start) return route;
    GridCell own = _graph.CellAt(to);
    // If no open cell lies within three rings, the goal stays blocked and the route ends at the
    // nearest reached cell.
    GridCell goal = own;
    if (!_graph.IsWalkable(own))
        if (auto near = _graph.NearestWalkable(to, 3)) goal = *near;
    GridPath path = _search.FindPath(_graph, *start, goal);
    for (GridCell c : path.Cells) route.Points.push_back(_graph.CellCenter(c));
    route.Complete = path.Complete;
    // A substituted goal keeps its cell centre as the last point.
    if (path.Complete && goal == own) route.Points.back() = to;
    return route;
}

Pathfinder* Pathfinder::Of(const Scene& scene) { return scene.FindObjectOfType<Pathfinder>(); }

}  // namespace eng
