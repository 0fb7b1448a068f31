#include "game/level/MapGenerator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/nav/Pathfinder.h"
#include "engine/physics/Collider2D.h"
#include "game/enemies/EnemiesCounter.h"
#include "game/enemies/EnemyFactory.h"
#include "game/frame/MapSounds.h"
#include "game/level/EnemySpawner.h"
#include "game/level/ExplosionObject.h"
#include "game/level/FloorFill.h"
#include "game/level/Stone.h"
#include "game/level/TilesDrawer.h"

namespace game {

MapGenerator::MapGenerator(Settings settings) : MapGenerator(settings, Links{}) {}

// The references at the end read from _links, since the parameter is already moved from by then;
// this holds only while _links is declared before them in the class.
MapGenerator::MapGenerator(Settings settings, Links links)
    : _levelsConfig(settings.Levels),
      _levelSize(settings.LevelSize),
      _width(settings.LevelSize),
      _height(settings.LevelSize),
      _useRandomSeed(settings.UseRandomSeed),
      _borderSize(settings.BorderSize),
      _randomFillPercent(settings.RandomFillPercent),
      _smoothIterations(settings.SmoothIterations),
      _wallThresholdSize(settings.WallThresholdSize),
      _roomThreshholdSize(settings.RoomThreshholdSize),
      _rescanDelay(settings.RescanDelay),
      _randomStoneChance(settings.RandomStoneChance),
      _links(std::move(links)),
      _mapSounds(_links.Sounds),
      _pathfinder(_links.Pathfinder),
      _player(_links.Player),
      _portal(_links.Portal),
      _secretLevelTransition(_links.SecretLevelTransition) {}

MapGenerator::~MapGenerator() = default;

void MapGenerator::Construct(EnemyFactory* enemyFactory, eng::Container& container) {
    _enemyFactory = enemyFactory;
    _container = &container;
    if (_enemyFactory && _levelsConfig) _enemyFactory->Load(*_levelsConfig);
}

LevelSettings* MapGenerator::CurrentLevel() const {
    return _levelsConfig ? _levelsConfig->TryCurrentLevelSettings() : nullptr;
}

const LevelPalette* MapGenerator::CurrentPalette() const {
    LevelSettings* level = CurrentLevel();
    return level ? level->Palette : nullptr;
}

eng::Container& MapGenerator::StoneContainer() { return _container ? *_container : GetScene().GetContainer(); }

void MapGenerator::Start() {
    // In the creation step rather than on Awake: the container has injected the scene by now.
    if (!_mapSounds) _mapSounds = GetComponent<MapSounds>();
    _stonesMap.clear();
    _stoneOrder.clear();
    // The drawer needs the palette before GenerateMap, which already has it draw the stones.
    if (_links.Drawer)
        if (const LevelPalette* palette = CurrentPalette()) _links.Drawer->Init(*palette);
    // The level's own size beats the setting, which counts only without a current level. The cut
    // comes before _width and _height are set, so the cave is built at the reduced size.
    int levelSize = _levelSize;
    if (LevelSettings* level = CurrentLevel()) levelSize = level->LevelSize();
    if (levelSize > LevelSettings::MaxLevelSize) {
        // Level files are checked when read; this catches levels made in code.
        eng::Log::Error("a cave of " + std::to_string(levelSize) + " cells a side is cut to the largest allowed, " +
                        std::to_string(LevelSettings::MaxLevelSize));
        levelSize = LevelSettings::MaxLevelSize;
    }
    _width = levelSize;
    _height = levelSize;
    GenerateMap();

    if (auto* sounds = _mapSounds.Get()) {
        MapChanged.Add(sounds, &MapSounds::PlayStoneDestroySound);
    } else {
        eng::Log::Warning("the cave \"" + GetGameObject().Name + "\" has no map sounds: stones break silently");
    }
    MapChanged.Add(this, &MapGenerator::ScanGraph);
    _rescanWait = eng::WaitSeconds{_rescanDelay};
    if (auto* pathfinder = _pathfinder.Get()) pathfinder->Configure(_map->Width(), _map->Height(), {0, 0}, 1);
    ScanNow();
    // Repeats the full scan after the wait. Stones broken while it is pending start no scan of
    // their own, since this one covers the whole grid and empties _minedAreas.
    StartRoutine(RescanGrid(true));
}

CaveSettings MapGenerator::MakeCaveSettings() const {
    CaveSettings cave;
    cave.Width = _width;
    cave.Height = _height;
    cave.BorderSize = _borderSize;
    // A level may hold its own fill; the others take the scene's.
    const LevelSettings* level = CurrentLevel();
    cave.RandomFillPercent = level && level->RandomFillPercent() > 0 ? level->RandomFillPercent() : _randomFillPercent;
    cave.SmoothIterations = _smoothIterations;
    cave.WallThresholdSize = _wallThresholdSize;
    cave.RoomThreshholdSize = _roomThreshholdSize;
    return cave;
}

void MapGenerator::GenerateMap() {
    int32_t fillSeed = FixedSeed;
    _seed.clear();
    if (_useRandomSeed) {
        // From the global generator, so a run started with a fixed seed draws the same caves.
        fillSeed = eng::Random::Range(SeedDrawMin, SeedDrawMax);
        _seed = std::to_string(fillSeed);
    }

    CaveGeneration generation(MakeCaveSettings());
    generation.Generate(fillSeed);
    // Stored before FillCave runs, because DrawTiles seeds the choice of random stones from it.
    _usedSeed = generation.UsedSeed();
    _usedFallbackRoom = generation.UsedFallbackRoom();
    FillCave(generation.Map(), generation.SurvivingRooms());
}

void MapGenerator::FillCave(std::shared_ptr<MapGrid> borderedMap, std::vector<std::shared_ptr<Room>> rooms) {
    _map = std::move(borderedMap);
    _survivingRooms = std::move(rooms);
    _width = _map->Width() - 2 * _borderSize;
    _height = _map->Height() - 2 * _borderSize;
    _generated = true;

    if (_links.Floor)
        if (const LevelPalette* palette = CurrentPalette()) _links.Floor->Fill(_map->Width(), _map->Height(), *palette);
    DrawTiles(*_map);
    PlacePlayer();
    PlaceChest();
    SpawnEnemies();
    SpawnDecorations();
    SpawnSecretRoomEntrance();
    PlaceTraps();
}

void MapGenerator::DrawTiles(const MapGrid& borderedMap) {
    // One empty slot per cell, column by column: in a grid 29 high, cell (2, 3) has slot 2 * 29 +
    // 3 = 61. Without a stone template the slots stay empty and StoneAt answers null.
    _stonesMap.assign(static_cast<size_t>(borderedMap.Width()) * borderedMap.Height(), {});
    _stoneOrder.clear();
    if (!_links.StonePrefab) {
        eng::Log::Warning("the cave \"" + GetGameObject().Name + "\" has no stone template: its walls stay bare");
        return;
    }
    LevelSettings* level = CurrentLevel();
    const float crystalChance = level ? level->CrystallSpawnChance() : 0.1f;
    const LevelPalette* palette = level ? level->Palette : nullptr;
    eng::Container& container = StoneContainer();
    // Its own generator, so that the random stones belong to the cave's shape and leave the global
    // draws of the rest of the level as they are.
    eng::RandomGenerator randomStones(static_cast<uint64_t>(static_cast<uint32_t>(_usedSeed)) ^ 0x5a17u);
    for (int x = 0; x < borderedMap.Width(); ++x)
        for (int y = 0; y < borderedMap.Height(); ++y) {
            if (borderedMap(x, y) != MapGrid::Wall) continue;
            // The tests run left to right, so a value is drawn only for a wall cell in ring 2 or
            // deeper, and only with a random template linked. With a chance of 0.04 a draw of 0.03
            // makes a random stone and 0.05 a plain one. Another loop order or an extra draw would
            // move the random stones of a given seed.
            const bool random = _links.RandomStonePrefab && borderedMap.RingOf(x, y) >= 2 &&
                                randomStones.Value() < _randomStoneChance;
            eng::GameObject& made = container.Instantiate(random ? _links.RandomStonePrefab : _links.StonePrefab,
                                                          eng::Vector2{float(x), float(y)}, eng::Vector3{});
            Stone* stone = made.GetComponent<Stone>();
            if (!stone) throw std::runtime_error("stone template \"" + _links.StonePrefab.Name + "\" has no Stone");
            // Every wall cell rolls for a crystal; the ring rule takes it away again on the border.
            const bool crystal = eng::Random::Value() < crystalChance;
            stone->Initialize(_links.StoneEffectsPool, Coord(x, y), this, crystal, palette);
            _stonesMap[static_cast<size_t>(x) * borderedMap.Height() + y] = stone;
            _stoneOrder.emplace_back(x, y);
            if (_links.Drawer) _links.Drawer->DrawTile(*stone, Coord(x, y), borderedMap);
        }
}

Stone* MapGenerator::StoneAt(int x, int y) const {
    // The table is empty until DrawTiles has run, even though a grid exists from construction on.
    // Floor cells and mined cells give null through their empty slot.
    if (!_map->Contains(x, y) || _stonesMap.empty()) return nullptr;
    return _stonesMap[static_cast<size_t>(x) * _map->Height() + y].Get();
}

void MapGenerator::RedrawNearestTiles(Coord position) {
    const int x = position.tileX, y = position.tileY;
    // Taken before the listeners run: a rescan they start must know the cells to look at.
    eng::Rect area{x - 0.5f, y - 0.5f, 1, 1};
    // The collider's own bounds are preferred; without one in the world the square around the cell
    // stands in, for (5, 7) from (4.5, 6.5) to (5.5, 7.5).
    if (Stone* stone = StoneAt(x, y))
        if (auto* collider = stone->GetComponent<eng::Collider2D>(); collider && collider->IsInWorld())
            area = collider->Bounds();
    _minedAreas.push_back(area);
    MapChanged.Raise();
    if (_map->Contains(x, y) && !_stonesMap.empty()) {
        _stonesMap[static_cast<size_t>(x) * _map->Height() + y].Reset();
        auto it = std::find(_stoneOrder.begin(), _stoneOrder.end(), position);
        if (it != _stoneOrder.end()) _stoneOrder.erase(it);
    }
    // Must come before the redraw, so that the neighbours are drawn from a grid in which this cell
    // is already open.
    UpdateMapData(x, y, MapGrid::Floor);
    const Coord neighbours[4] = {{x, y + 1}, {x, y - 1}, {x - 1, y}, {x + 1, y}};
    for (Coord n : neighbours)
        if (Stone* stone = StoneAt(n.tileX, n.tileY); stone && _links.Drawer) _links.Drawer->DrawTile(*stone, n, *_map);
}

void MapGenerator::ScanGraph() {
    // No break is lost when a rescan is pending: its area is already in _minedAreas, and the scan
    // at the end of the wait takes it along.
    if (!_isMapScanning) StartRoutine(RescanGrid(false));
}

void MapGenerator::ScanNow() {
    ++_graphScans;
    ++_fullGraphScans;
    _minedAreas.clear();
    if (auto* pathfinder = _pathfinder.Get()) pathfinder->Scan();
}

void MapGenerator::UpdateGraph() {
    if (_minedAreas.empty()) return;
    ++_graphScans;
    // Only the broken stones' cells can have changed, so the grid ends as a full scan would leave it.
    if (auto* pathfinder = _pathfinder.Get()) pathfinder->ScanAreas(_minedAreas);
    _minedAreas.clear();
}

eng::Routine MapGenerator::RescanGrid(bool full) {
    // Everything mined while this waits is covered by the one scan at its end.
    _isMapScanning = true;
    // The wait runs from the first break and is not extended by later ones. With a delay of 1
    // second, stones broken at 0, 0.4 and 0.9 share the scan at 1, and one broken at 1.2 starts a
    // new wait.
    co_await _rescanWait;
    if (full) {
        ScanNow();
    } else {
        UpdateGraph();
    }
    _isMapScanning = false;
}

void MapGenerator::PlacePlayer() {
    if (_survivingRooms.empty()) return;
    const eng::Vector2 start = MainRoom().GetCenterTilePoint();
    if (auto* player = _player.Get()) player->GetTransform().SetPosition(start);
    // The exit waits hidden under the player's feet until the last enemy dies.
    if (auto* portal = _portal.Get()) portal->GetTransform().SetPosition(start);
}

void MapGenerator::PlaceChest() {
    if (_survivingRooms.empty()) return;
    const int rooms = static_cast<int>(_survivingRooms.size());
    // The upper bound is exclusive: 4 rooms give index 1, 2 or 3. A cave with one room has its
    // chest in the main room, without a draw.
    const int roomIndex = rooms == 1 ? 0 : eng::Random::Range(1, rooms);
    _chestPosition = _survivingRooms[roomIndex]->GetCenterTilePoint();
    // The chest is a plain copy, not made through the container.
    if (_links.Chest) GetScene().Instantiate(_links.Chest, *_chestPosition, eng::Vector3{});
}

void MapGenerator::SpawnEnemies() {
    _enemyPasses = 0;
    LevelSettings* level = CurrentLevel();
    // The links that the passes dereference are checked here, so EnemyPass and
    // AnotherEnemyPassCanAdd test none of them. With a minimum of 20 and 8 enemies a pass, totals
    // of 8, 16 and 24 end the loop after three passes.
    if (_links.Spawner && _enemyFactory && level && !_survivingRooms.empty()) {
        // At least one pass; more only while the minimum is unmet and another pass could still add.
        do {
            EnemyPass(*level);
            ++_enemyPasses;
        } while (_links.Spawner->TotalEnemies() < level->MinEnemiesOnMap() && AnotherEnemyPassCanAdd(*level));
        if (_links.Spawner->TotalEnemies() < level->MinEnemiesOnMap())
            eng::Log::Warning("the cave holds " + std::to_string(_links.Spawner->TotalEnemies()) +
                              " enemies, fewer than the level's minimum of " +
                              std::to_string(level->MinEnemiesOnMap()) + ": its rooms or counts allow no more");
    }
    // Never a level without a way out.
    if (_links.Counter) _links.Counter->ShowExitIfNoEnemies();
}

void MapGenerator::EnemyPass(LevelSettings& level) {
    const int kinds = static_cast<int>(level.Enemies().size());
    // Starts at 1 to leave out the main room, so a cave with one room gets no enemies. The maximum
    // is asked before each call, so later kinds and rooms go without once it is reached.
    for (size_t room = 1; room < _survivingRooms.size(); ++room)
        for (int i = 0; i < kinds; ++i)
            if (_links.Spawner->TotalEnemies() < level.MaxEnemiesOnMap())
                _links.Spawner->SpawnEnemies(i, *_levelsConfig, *_survivingRooms[room], nullptr, *_enemyFactory);
}

bool MapGenerator::AnotherEnemyPassCanAdd(const LevelSettings& level) const {
    // Ends the loop even when passes add nothing although some kind has a largest count above
    // zero.
    if (_enemyPasses >= MaxEnemyPasses) return false;
    if (_survivingRooms.size() < 2 || _links.Spawner->TotalEnemies() >= level.MaxEnemiesOnMap()) return false;
    for (int i = 0; i < static_cast<int>(level.Enemies().size()); ++i)
        if (level.LargestEnemiesCount(i) > 0) return true;
    return false;
}

void MapGenerator::SpawnSecretRoomEntrance() {
    LevelSettings* level = CurrentLevel();
    if (!level || !level->HasSecretRoom()) return;
    // With an inner size of 25 this accepts cells 4 to 24 on both axes, in bordered coordinates.
    auto inInnerSquare = [this](Coord c) {
        return c.tileX >= SecretEntranceMinCell && c.tileX < _width && c.tileY >= SecretEntranceMinCell &&
               c.tileY < _height;
    };
    // Proves that a stone inside exists before the drawing starts, and serves as the fallback if
    // the draws run out.
    const auto firstInner = std::find_if(_stoneOrder.begin(), _stoneOrder.end(), inInnerSquare);
    if (firstInner == _stoneOrder.end()) {
        eng::Log::Warning("the cave has no stone in its inner square: the level's secret entrance is left out");
        return;
    }
    const int stones = static_cast<int>(_stoneOrder.size());
    Coord cell = _stoneOrder[eng::Random::Range(0, stones)];
    // Drawn again until it lies inside; bounded, though with a stone inside the draws end soon anyway.
    for (int draws = 1; !inInnerSquare(cell) && draws < stones * 64; ++draws) cell = _stoneOrder[eng::Random::Range(0, stones)];
    if (!inInnerSquare(cell)) cell = *firstInner;
    if (auto* entrance = _secretLevelTransition.Get()) {
        entrance->GetTransform().SetPosition({static_cast<float>(cell.tileX), static_cast<float>(cell.tileY)});
        entrance->SetActive(true);
    }
}

void MapGenerator::SpawnDecorations() {
    LevelSettings* level = CurrentLevel();
    if (!level || level->Decorations().empty()) return;
    const auto& decorations = level->Decorations();
    const auto& chances = level->DecorationSpawnChances();
    if (chances.size() < decorations.size())
        eng::Log::Error("the level has " + std::to_string(decorations.size()) + " decorations but only " +
                        std::to_string(chances.size()) + " spawn chances; the rest are never placed");
    const size_t count = std::min(decorations.size(), chances.size());
    for (const auto& room : _survivingRooms) {
        // One draw per room; every decoration whose chance is above it is placed.
        const float draw = eng::Random::Value();
        // With a draw of 0.3 and chances of 0.5, 0.2 and 0.4 the first and third are placed. A
        // room that gets a rarer decoration therefore also gets each commoner one.
        for (size_t i = 0; i < count; ++i)
            if (draw < chances[i]) GetScene().Instantiate(decorations[i], room->GetRandomFreePosition(), eng::Vector3{});
    }
}

void MapGenerator::SpawnSmallDecorations() {
    if (_links.Grass.empty()) return;
    const int last = static_cast<int>(_links.Grass.size()) - 1;
    for (const auto& room : _survivingRooms) {
        const int count = eng::Random::Range(4, 8);
        for (int i = 0; i < count; ++i) {
            const eng::Prefab& grass = _links.Grass[eng::Random::Range(0, last)];
            GetScene().Instantiate(grass, room->GetRandomFreePosition(), eng::Vector3{});
        }
    }
}

void MapGenerator::PlaceTraps() {
    _trapSpots.clear();
    _traps.clear();
    LevelSettings* level = CurrentLevel();
    if (!level || level->Traps().empty()) return;
    std::vector<TrapPlacement::Request> requests;
    for (const TrapSpawn& trap : level->Traps()) requests.push_back({trap.Count, trap.On});
    std::vector<Coord> taken;
    if (_chestPosition) taken.emplace_back(static_cast<int>(_chestPosition->x), static_cast<int>(_chestPosition->y));
    // Its own generator, like the random stones: the traps belong to the cave's shape and leave the
    // global draws of the rest of the level alone.
    const uint64_t seed = static_cast<uint64_t>(static_cast<uint32_t>(_usedSeed)) ^ 0x7a95u;
    _trapSpots = TrapPlacement().Choose(*_map, _survivingRooms, requests, seed, taken);
    eng::Container& container = StoneContainer();
    for (const TrapPlacement::Spot& spot : _trapSpots) {
        const eng::Prefab& prefab = level->Traps()[spot.Request].Template;
        const eng::Vector2 at{static_cast<float>(spot.Cell.tileX), static_cast<float>(spot.Cell.tileY)};
        if (level->Traps()[spot.Request].On == TrapSurface::Floor) {
            eng::GameObject& trap = container.Instantiate(prefab, at, eng::Vector3{});
            if (auto* barrel = trap.GetComponent<ExplosionObject>()) barrel->SetExplosionsPool(_links.ExplosionsPool);
            _traps.emplace_back(&trap);
            continue;
        }
        Stone* stone = StoneAt(spot.Cell.tileX, spot.Cell.tileY);
        if (!stone) continue;
        // Turned so that its negative y axis, the way it shoots, points into the floor.
        const float angle = std::atan2(static_cast<float>(spot.FacingX), static_cast<float>(-spot.FacingY)) * eng::Rad2Deg;
        _traps.emplace_back(&container.Instantiate(prefab, at, eng::Vector3{0, 0, angle}, &stone->GetTransform()));
    }
}

// Reads the grid and not _stoneOrder, so it also lists walls that got no stone, as in a cave
// without a template; mined cells are floor and drop out.
std::vector<Coord> MapGenerator::WallCells() const {
    std::vector<Coord> cells;
    const MapGrid& grid = *_map;
    for (int x = 0; x < grid.Width(); ++x)
        for (int y = 0; y < grid.Height(); ++y)
            if (grid(x, y) == MapGrid::Wall) cells.emplace_back(x, y);
    return cells;
}

// Changes the grid alone: the stone table, the sprites and the path-finding grid are left to the
// caller, as RedrawNearestTiles shows.
void MapGenerator::UpdateMapData(int x, int y, int32_t value) {
    if (!_map->Contains(x, y)) {
        eng::Log::Error("Map cell " + std::to_string(x) + " " + std::to_string(y) + " is outside the map");
        return;
    }
    (*_map)(x, y) = value;
}

}  // namespace game
