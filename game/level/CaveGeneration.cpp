#include "game/level/CaveGeneration.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace game {

namespace {
// The four neighbours of a cell, in the order every walk visits them: left, down, up, right.
constexpr int StepX[4] = {-1, 0, 0, 1};
constexpr int StepY[4] = {0, -1, 1, 0};

// Breadth-first spread from the cells already in `cells` (claimed by the caller): each in-range
// neighbour that `claim` takes is appended, so cells stay in the order they were reached.
template <class Claim>
void Spread(const CaveGeneration& generation, std::vector<Coord>& cells, Claim claim) {
    for (size_t head = 0; head < cells.size(); ++head) {
        Coord tile = cells[head];
        for (int i = 0; i < 4; ++i) {
            int x = tile.tileX + StepX[i], y = tile.tileY + StepY[i];
            if (generation.IsInMapRange(x, y) && claim(x, y)) cells.emplace_back(x, y);
        }
    }
}
}  // namespace

CaveGeneration::CaveGeneration(CaveSettings settings) : _settings(settings) {
    // A negative border would let the range test reach past the grid; a size that leaves no cell
    // inside the range could never hold a room.
    _settings.BorderSize = std::max(0, _settings.BorderSize);
    int minSize = _settings.BorderSize + 1;
    if (_settings.Width < minSize || _settings.Height < minSize || settings.BorderSize < 0) {
        eng::Log::Warning("Cave size " + std::to_string(settings.Width) + "x" + std::to_string(settings.Height) +
                          " with border " + std::to_string(settings.BorderSize) + " is too small; using " +
                          std::to_string(std::max(minSize, settings.Width)) + "x" +
                          std::to_string(std::max(minSize, settings.Height)));
    }
    _settings.Width = std::max(minSize, _settings.Width);
    _settings.Height = std::max(minSize, _settings.Height);

    _width = _settings.Width;
    _height = _settings.Height;
    _borderSize = _settings.BorderSize;
    _randomFillPercent = _settings.RandomFillPercent;
    _smoothIterations = _settings.SmoothIterations;
    _wallThresholdSize = _settings.WallThresholdSize;
    _roomThreshholdSize = _settings.RoomThreshholdSize;
}

void CaveGeneration::Generate(int32_t seed) {
    _attempts = 0;
    _usedFallbackRoom = false;
    for (int i = 0; i <= MaxRegenerations; ++i) {
        // Wraps instead of overflowing at the ends of the int range.
        auto attemptSeed = static_cast<int32_t>(static_cast<uint32_t>(seed) + static_cast<uint32_t>(i));
        ++_attempts;
        _usedSeed = attemptSeed;
        if (TryGenerate(attemptSeed)) return;
    }
    eng::Log::Warning("No room survived in " + std::to_string(_attempts) + " caves from seed " +
                      std::to_string(seed) + "; carving one in the centre");
    CarveFallbackRoom();
    _usedFallbackRoom = true;
}

bool CaveGeneration::TryGenerate(int32_t seed) {
    _map = std::make_shared<MapGrid>(_width, _height, MapGrid::Floor);
    RandomFillMap(seed);
    for (int i = 0; i < _smoothIterations; ++i) SmoothMap();
    AddBorder();
    ProcessMap();
    return !_survivingRooms.empty();
}

void CaveGeneration::SetMap(std::shared_ptr<MapGrid> grid) {
    _map = std::move(grid);
    _survivingRooms.clear();
}

void CaveGeneration::RandomFillMap(int32_t seed) {
    eng::RandomGenerator generator(static_cast<uint64_t>(static_cast<int64_t>(seed)));
    MapGrid& grid = *_map;
    for (int x = 0; x < _width; ++x) {
        for (int y = 0; y < _height; ++y) {
            if (x == 0 || x == _width - 1 || y == 0 || y == _height - 1) {
                grid(x, y) = MapGrid::Wall;
            } else {
                grid(x, y) = generator.Range(0, 100) < _randomFillPercent ? MapGrid::Wall : MapGrid::Floor;
            }
        }
    }
}

int CaveGeneration::GetSurroundingWallCount(int gridX, int gridY) const {
    const MapGrid& grid = *_map;
    int wallCount = 0;
    for (int x = gridX - 1; x <= gridX + 1; ++x) {
        for (int y = gridY - 1; y <= gridY + 1; ++y) {
            // Out of range counts as wall, the centre included; in range, the centre does not count.
            if (!IsInMapRange(x, y))
                ++wallCount;
            else if (x != gridX || y != gridY)
                wallCount += grid(x, y);
        }
    }
    return wallCount;
}

void CaveGeneration::SmoothMap() {
    // In place: cells later in the pass see the new values of earlier ones.
    MapGrid& grid = *_map;
    const int height = grid.Height();
    for (int x = 0; x < _width; ++x) {
        // Cells whose whole neighbourhood lies in range are summed straight from the column below,
        // this and the next one; the rest take the full count with its range tests.
        bool innerColumn = x - 1 >= _borderSize && x + 1 < _width;
        for (int y = 0; y < _height; ++y) {
            int walls;
            if (innerColumn && y - 1 >= _borderSize && y + 1 < _height) {
                const int32_t* left = &grid(x - 1, y);
                const int32_t* mid = left + height;
                const int32_t* right = mid + height;
                walls = left[-1] + left[0] + left[1] + mid[-1] + mid[1] + right[-1] + right[0] + right[1];
            } else {
                walls = GetSurroundingWallCount(x, y);
            }
            if (walls > 4)
                grid(x, y) = MapGrid::Wall;
            else if (walls < 4)
                grid(x, y) = MapGrid::Floor;
        }
    }
}

void CaveGeneration::AddBorder() {
    const MapGrid& inner = *_map;
    int b = _borderSize;
    auto bordered = std::make_shared<MapGrid>(_width + 2 * b, _height + 2 * b, MapGrid::Wall);
    for (int x = 0; x < _width; ++x)
        for (int y = 0; y < _height; ++y) (*bordered)(x + b, y + b) = inner(x, y);
    _map = std::move(bordered);
}

void CaveGeneration::ProcessMap() {
    MapGrid& grid = *_map;
    PruneWallRegions();

    _survivingRooms.clear();
    for (auto& region : GetRegions(MapGrid::Floor)) {
        if (static_cast<int>(region.size()) < _roomThreshholdSize) {
            for (const Coord& tile : region) grid(tile.tileX, tile.tileY) = MapGrid::Wall;
        } else {
            _survivingRooms.push_back(std::make_shared<Room>(std::move(region), _map));
        }
    }

    // Rooms of equal size keep their discovery order.
    std::stable_sort(_survivingRooms.begin(), _survivingRooms.end(),
                     [](const auto& a, const auto& b) { return a->CompareTo(*b) < 0; });
    if (_survivingRooms.empty()) return;

    _survivingRooms[0]->isMainRoom = true;
    _survivingRooms[0]->isAccessibleFromMainRoom = true;
    ConnectClosestRooms(_survivingRooms, false);
}

void CaveGeneration::PruneWallRegions() {
    // GetRegions lists the outer wall once more for every border cell of the low rings that touches
    // it, each listing a fresh walk of the whole mass. The same decisions come from walking every
    // in-range wall region once and replaying the listing order with its sizes.
    MapGrid& grid = *_map;
    const int gridHeight = grid.Height();
    std::vector<int> label(static_cast<size_t>(grid.Width()) * gridHeight, -1);
    auto labelAt = [&](int x, int y) -> int& { return label[static_cast<size_t>(x) * gridHeight + y]; };

    std::vector<int> regionSize;
    std::vector<Coord> queue;
    for (int x = 0; x < grid.Width(); ++x) {
        for (int y = 0; y < gridHeight; ++y) {
            if (!IsInMapRange(x, y) || grid(x, y) != MapGrid::Wall || labelAt(x, y) >= 0) continue;
            int id = static_cast<int>(regionSize.size());
            queue.clear();
            queue.emplace_back(x, y);
            labelAt(x, y) = id;
            Spread(*this, queue, [&](int nx, int ny) {
                if (grid(nx, ny) != MapGrid::Wall || labelAt(nx, ny) >= 0) return false;
                labelAt(nx, ny) = id;
                return true;
            });
            regionSize.push_back(static_cast<int>(queue.size()));
        }
    }

    // The listings in GetRegions order. A cell in range starts one only while its region is unlisted;
    // a cell outside the range always starts one, of itself plus its in-range neighbour's region.
    std::vector<uint8_t> listed(regionSize.size(), 0);
    std::vector<uint8_t> pruned(regionSize.size(), 0);
    int width = std::min(_width, grid.Width());
    int height = std::min(_height, gridHeight);
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            if (grid(x, y) != MapGrid::Wall) continue;
            int id = -1;
            int size = 1;
            if (IsInMapRange(x, y)) {
                id = labelAt(x, y);
                if (listed[id]) continue;
                size = regionSize[id];
            } else {
                for (int i = 0; i < 4 && id < 0; ++i) {
                    int nx = x + StepX[i], ny = y + StepY[i];
                    if (IsInMapRange(nx, ny) && grid(nx, ny) == MapGrid::Wall) id = labelAt(nx, ny);
                }
                if (id >= 0) size += regionSize[id];
            }
            if (id < 0) continue;  // a lone border cell: the border rings stay rock
            listed[id] = 1;
            if (size < _wallThresholdSize) pruned[id] = 1;
        }
    }

    // Only cells inside the range open up: the border rings stay rock whatever wall they were listed with.
    for (int x = 0; x < grid.Width(); ++x)
        for (int y = 0; y < gridHeight; ++y)
            if (int id = labelAt(x, y); id >= 0 && pruned[id]) grid(x, y) = MapGrid::Floor;
}

std::vector<std::vector<Coord>> CaveGeneration::GetRegions(int32_t tileType) {
    std::vector<std::vector<Coord>> regions;
    const MapGrid& grid = *_map;
    int width = std::min(_width, grid.Width());
    int height = std::min(_height, grid.Height());
    std::vector<uint8_t> flags(static_cast<size_t>(width) * height, 0);
    auto flag = [&](int x, int y) -> uint8_t& { return flags[static_cast<size_t>(x) * height + y]; };

    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            if (flag(x, y) != 0 || grid(x, y) != tileType) continue;
            auto region = GetRegionTiles(x, y);
            for (const Coord& tile : region)
                if (tile.tileX < width && tile.tileY < height) flag(tile.tileX, tile.tileY) = 1;
            regions.push_back(std::move(region));
        }
    }
    return regions;
}

std::vector<Coord> CaveGeneration::GetRegionTiles(int startX, int startY) {
    std::vector<Coord> tiles;
    const MapGrid& grid = *_map;
    if (!grid.Contains(startX, startY)) return tiles;

    size_t cellCount = static_cast<size_t>(grid.Width()) * grid.Height();
    if (_visited.size() != cellCount) {
        _visited.assign(cellCount, 0);
        _visitStamp = 0;
    }
    if (++_visitStamp == 0) {
        std::fill(_visited.begin(), _visited.end(), 0);
        _visitStamp = 1;
    }
    auto visited = [&](int x, int y) -> uint32_t& { return _visited[static_cast<size_t>(x) * grid.Height() + y]; };

    int32_t tileType = grid(startX, startY);
    // The queue is the result itself: cells leave it in the order they entered.
    tiles.emplace_back(startX, startY);
    visited(startX, startY) = _visitStamp;
    Spread(*this, tiles, [&](int x, int y) {
        if (visited(x, y) == _visitStamp || grid(x, y) != tileType) return false;
        visited(x, y) = _visitStamp;
        return true;
    });
    return tiles;
}

namespace {

// The box around a room's edge cells: no pair of cells can be closer than the boxes are.
struct EdgeBox {
    int minX = 0, minY = 0, maxX = -1, maxY = -1;

    explicit EdgeBox(const Room& room) {
        if (room.edgeTiles.empty()) return;
        minX = maxX = room.edgeTiles.front().tileX;
        minY = maxY = room.edgeTiles.front().tileY;
        for (const Coord& c : room.edgeTiles) {
            minX = std::min(minX, c.tileX);
            maxX = std::max(maxX, c.tileX);
            minY = std::min(minY, c.tileY);
            maxY = std::max(maxY, c.tileY);
        }
    }
    int SquaredGapTo(int x, int y) const {
        int dx = x < minX ? minX - x : (x > maxX ? x - maxX : 0);
        int dy = y < minY ? minY - y : (y > maxY ? y - maxY : 0);
        return dx * dx + dy * dy;
    }
    int SquaredGapTo(const EdgeBox& o) const {
        int dx = std::max({0, o.minX - maxX, minX - o.maxX});
        int dy = std::max({0, o.minY - maxY, minY - o.maxY});
        return dx * dx + dy * dy;
    }
};

// A room's edge cells by column, each column sorted by y, so the nearest cell to a point is found
// by widening from the point's column instead of measuring against every cell. A cell listed more
// than once keeps its first position, which is the one a plain scan would pick.
class EdgeColumns {
public:
    struct Nearest {
        int Distance = 0;
        int Index = -1;  // in edgeTiles; -1 when no cell lies within the limit
    };

    EdgeColumns(const Room& room, const EdgeBox& box) : _minX(box.minX), _maxX(box.maxX) {
        const auto& edges = room.edgeTiles;
        if (edges.empty()) return;
        std::vector<Entry> all;
        all.reserve(edges.size());
        for (size_t i = 0; i < edges.size(); ++i)
            all.push_back({edges[i].tileX, edges[i].tileY, static_cast<int>(i)});
        std::sort(all.begin(), all.end(), [](const Entry& a, const Entry& b) {
            return a.X != b.X ? a.X < b.X : (a.Y != b.Y ? a.Y < b.Y : a.Index < b.Index);
        });
        _columnStart.assign(static_cast<size_t>(_maxX - _minX) + 2, 0);
        for (size_t i = 0; i < all.size(); ++i) {
            if (i > 0 && all[i].X == all[i - 1].X && all[i].Y == all[i - 1].Y) continue;
            _entries.push_back(all[i]);
            ++_columnStart[static_cast<size_t>(all[i].X - _minX) + 1];
        }
        for (size_t c = 1; c < _columnStart.size(); ++c) _columnStart[c] += _columnStart[c - 1];
    }

    // The cell nearest to (x, y) by squared distance, at most `limit` away; among equally near
    // cells the one listed first.
    Nearest Find(int x, int y, int limit) const {
        Nearest best{limit, -1};
        if (_entries.empty()) return best;
        auto consider = [&](const Entry& e, int d) {
            if (d < best.Distance || (d == best.Distance && (best.Index < 0 || e.Index < best.Index))) {
                best.Distance = d;
                best.Index = e.Index;
            }
        };
        auto scanColumn = [&](int column, int dx2) {
            const Entry* first = _entries.data() + _columnStart[static_cast<size_t>(column - _minX)];
            const Entry* last = _entries.data() + _columnStart[static_cast<size_t>(column - _minX) + 1];
            const Entry* mid = std::lower_bound(first, last, y, [](const Entry& e, int v) { return e.Y < v; });
            for (const Entry* e = mid; e < last; ++e) {
                int dy = e->Y - y;
                int d = dx2 + dy * dy;
                if (d > best.Distance) break;
                consider(*e, d);
            }
            for (const Entry* e = mid; e > first;) {
                --e;
                int dy = y - e->Y;
                int d = dx2 + dy * dy;
                if (d > best.Distance) break;
                consider(*e, d);
            }
        };
        int startDx = x < _minX ? _minX - x : (x > _maxX ? x - _maxX : 0);
        for (int dx = startDx;; ++dx) {
            int dx2 = dx * dx;
            if (dx2 > best.Distance) break;
            bool inside = false;
            if (x - dx >= _minX && x - dx <= _maxX) {
                scanColumn(x - dx, dx2);
                inside = true;
            }
            if (dx != 0 && x + dx >= _minX && x + dx <= _maxX) {
                scanColumn(x + dx, dx2);
                inside = true;
            }
            if (!inside && dx > startDx) break;  // past both ends of the room
        }
        return best;
    }

private:
    struct Entry {
        int X, Y, Index;
    };
    int _minX, _maxX;
    std::vector<int> _columnStart;  // entries of column c lie in [_columnStart[c - minX], _columnStart[c - minX + 1])
    std::vector<Entry> _entries;
};

}  // namespace

void CaveGeneration::ConnectClosestRooms(const std::vector<std::shared_ptr<Room>>& allRooms,
                                         bool forceAccessibilityFromMainRoom) {
    // Pairs whose boxes are already as far as the best distance are skipped: only a strictly
    // shorter pair could replace the best, so the chosen passage is the same as without skipping.
    std::vector<EdgeBox> boxes;
    boxes.reserve(allRooms.size());
    for (const auto& room : allRooms) boxes.emplace_back(*room);
    std::vector<EdgeColumns> columns;
    columns.reserve(allRooms.size());
    for (size_t i = 0; i < allRooms.size(); ++i) columns.emplace_back(*allRooms[i], boxes[i]);

    // Each forced pass carves one passage and asks for another; a loop stands in for that chain.
    bool force = forceAccessibilityFromMainRoom;
    std::vector<size_t> roomListA;
    std::vector<size_t> roomListB;
    for (;;) {
        roomListA.clear();
        roomListB.clear();
        for (size_t i = 0; i < allRooms.size(); ++i) {
            if (!force || !allRooms[i]->isAccessibleFromMainRoom) roomListA.push_back(i);
            if (!force || allRooms[i]->isAccessibleFromMainRoom) roomListB.push_back(i);
        }

        int bestDistance = 0;
        bool possibleConnectionFound = false;
        Room* bestRoomA = nullptr;
        Room* bestRoomB = nullptr;
        Coord bestTileA(0, 0);
        Coord bestTileB(0, 0);

        for (size_t a : roomListA) {
            Room* roomA = allRooms[a].get();
            if (!force) {
                possibleConnectionFound = false;
                if (!roomA->connectedRooms.empty()) continue;
            }
            for (size_t b : roomListB) {
                Room* roomB = allRooms[b].get();
                if (roomA == roomB || roomA->IsConnected(*roomB)) continue;
                if (possibleConnectionFound && boxes[a].SquaredGapTo(boxes[b]) >= bestDistance) continue;
                for (const Coord& tileA : roomA->edgeTiles) {
                    if (possibleConnectionFound && boxes[b].SquaredGapTo(tileA.tileX, tileA.tileY) >= bestDistance)
                        continue;
                    // Only a strictly shorter pair replaces the best: ties keep the first met, which
                    // for this tile is the nearest cell of room B listed first.
                    int limit = possibleConnectionFound ? bestDistance - 1 : std::numeric_limits<int>::max();
                    auto nearest = columns[b].Find(tileA.tileX, tileA.tileY, limit);
                    if (nearest.Index < 0) continue;
                    bestDistance = nearest.Distance;
                    possibleConnectionFound = true;
                    bestTileA = tileA;
                    bestTileB = roomB->edgeTiles[static_cast<size_t>(nearest.Index)];
                    bestRoomA = roomA;
                    bestRoomB = roomB;
                }
            }
            if (!force && possibleConnectionFound)
                CreatePassage(*bestRoomA, *bestRoomB, bestTileA, bestTileB);
        }

        if (force) {
            if (!possibleConnectionFound) return;
            CreatePassage(*bestRoomA, *bestRoomB, bestTileA, bestTileB);
        }
        force = true;
    }
}

void CaveGeneration::CreatePassage(Room& roomA, Room& roomB, Coord tileA, Coord tileB) {
    Room::ConnectRooms(roomA, roomB);
    for (const Coord& c : GetLine(tileA, tileB)) DrawCircle(c, PassageRadius);
}

std::vector<Coord> CaveGeneration::GetLine(Coord from, Coord to) {
    std::vector<Coord> line;
    int x = from.tileX;
    int y = from.tileY;
    int dx = to.tileX - from.tileX;
    int dy = to.tileY - from.tileY;

    bool inverted = false;
    int step = Sign(dx);
    int gradientStep = Sign(dy);
    int longest = std::abs(dx);
    int shortest = std::abs(dy);
    if (longest < shortest) {
        inverted = true;
        longest = std::abs(dy);
        shortest = std::abs(dx);
        step = Sign(dy);
        gradientStep = Sign(dx);
    }

    int gradientAccumulation = longest / 2;
    line.reserve(static_cast<size_t>(longest));
    for (int i = 0; i < longest; ++i) {
        line.emplace_back(x, y);
        if (inverted)
            y += step;
        else
            x += step;
        gradientAccumulation += shortest;
        if (gradientAccumulation >= longest) {
            if (inverted)
                x += gradientStep;
            else
                y += gradientStep;
            gradientAccumulation -= longest;
        }
    }
    return line;
}

void CaveGeneration::DrawCircle(Coord c, int r) {
    MapGrid& grid = *_map;
    for (int x = -r; x <= r; ++x) {
        for (int y = -r; y <= r; ++y) {
            if (x * x + y * y > r * r) continue;
            int drawX = c.tileX + x;
            int drawY = c.tileY + y;
            if (IsInMapRange(drawX, drawY)) grid(drawX, drawY) = MapGrid::Floor;
        }
    }
}

void CaveGeneration::CarveFallbackRoom() {
    // The centre of the range, with a disc as large as a passage's where the range allows it.
    int spanX = _width - _borderSize;
    int spanY = _height - _borderSize;
    Coord centre(_borderSize + (spanX - 1) / 2, _borderSize + (spanY - 1) / 2);
    int radius = std::min({PassageRadius, (spanX - 1) / 2, (spanY - 1) / 2});
    DrawCircle(centre, radius);

    auto room = std::make_shared<Room>(GetRegionTiles(centre.tileX, centre.tileY), _map);
    room->isMainRoom = true;
    room->isAccessibleFromMainRoom = true;
    _survivingRooms.clear();
    _survivingRooms.push_back(std::move(room));
}

}  // namespace game
