#include "game/frame/LevelSettings.h"

#include "engine/core/Random.h"

namespace game {

// An unknown kind throws here, whereas LargestEnemiesCount answers 0 for it. Both arrays are
// checked because a level built in code does not pass through Read and its lists may differ in
// length.
int LevelSettings::EnemiesCount(int enemyIndex) const {
    if (enemyIndex < 0 || enemyIndex >= static_cast<int>(_minEnemiesCount.size()) ||
        enemyIndex >= static_cast<int>(_maxEnemiesCount.size()))
        throw std::out_of_range("no enemy counts for enemy kind " + std::to_string(enemyIndex));
    // A minimum of 2 and a maximum of 5 give 2, 3 or 4.
    return eng::Random::Range(_minEnemiesCount[enemyIndex], _maxEnemiesCount[enemyIndex]);
}

int LevelSettings::LargestEnemiesCount(int enemyIndex) const {
    if (enemyIndex < 0 || enemyIndex >= static_cast<int>(_minEnemiesCount.size()) ||
        enemyIndex >= static_cast<int>(_maxEnemiesCount.size()))
        return 0;
    // For 2 and 5 the result is 4; for 3 and 3 it is 3.
    const int low = _minEnemiesCount[enemyIndex], high = _maxEnemiesCount[enemyIndex];
    // The top is excluded, and an empty range gives its lower bound.
    return high > low ? high - 1 : low;
}

namespace {
// A template a level names. The game registers its templates at start-up, possibly after the chain of
// levels was first read, so a name not yet known is looked up when the template is built; the start
// checks every name (CheckTemplates).
eng::Prefab NamedPrefab(const std::string& name) {
    if (eng::Prefabs::Has(name)) return eng::Prefabs::Get(name);
    return eng::Prefab{name, [name](eng::GameObject& root) { eng::Prefabs::Get(name).Build(root); }};
}

std::vector<eng::Prefab> ReadPrefabs(const eng::AssetReader& r, const std::string& field) {
    std::vector<eng::Prefab> out;
    for (const std::string& name : r.StringArray(field, true)) out.push_back(NamedPrefab(name));
    return out;
}

// {"Template": name, "Count": n, "On": "Floor" | "Wall"}
TrapSpawn ReadTrap(const eng::AssetReader& r) {
    TrapSpawn trap;
    trap.Template = NamedPrefab(r.String("Template"));
    trap.Count = r.Int("Count", eng::Bounds<int>::Within(0, LevelSettings::MaxTrapsPerKind));
    const std::string on = r.String("On");
    if (on == "Floor") {
        trap.On = TrapSurface::Floor;
    } else if (on == "Wall") {
        trap.On = TrapSurface::Wall;
    } else {
        r.Fail("On", "expected \"Floor\" or \"Wall\", not \"" + on + "\"");
    }
    return trap;
}

// Stops at the first unregistered name and reports its position, such as _enemies[2] for the third
// entry.
void CheckNames(const std::string& file, const std::string& field, const std::vector<eng::Prefab>& prefabs) {
    for (size_t i = 0; i < prefabs.size(); ++i)
        if (!eng::Prefabs::Has(prefabs[i].Name))
            throw eng::AssetError(file, field + "[" + std::to_string(i) + "]",
                                  "unknown template \"" + prefabs[i].Name + "\"");
}
}  // namespace

void LevelSettings::CheckTemplates() const {
    CheckNames(_file, "_enemies", _enemies);
    CheckNames(_file, "_decorations", _decorations);
    for (size_t i = 0; i < _traps.size(); ++i)
        if (!eng::Prefabs::Has(_traps[i].Template.Name))
            throw eng::AssetError(_file, "_traps[" + std::to_string(i) + "].Template",
                                  "unknown template \"" + _traps[i].Template.Name + "\"");
}

void LevelSettings::Read(LevelSettings& s, const eng::AssetReader& r) {
    s._file = r.File();
    // Required: what has no value of its own (the scene, the look, the music, the enemy and decoration
    // kinds). A scene id of 0 would be the start scene, and a level without music would play silence.
    std::string type = r.String("LevelType", "Caves");
    auto parsed = ParseLevelType(type);
    if (!parsed) r.Fail("LevelType", "expected \"Caves\" or \"Snow\", not \"" + type + "\"");
    s.LevelType = *parsed;
    s.Palette = &r.Asset<LevelPalette>("Palette");
    s.Theme = r.String("Theme");
    s._hasSecretRoom = r.Bool("_hasSecretRoom", false);
    if (s._hasSecretRoom)
        s._secretRoomSceneId = r.Int("_secretRoomSceneId", eng::Bounds<int>::AtLeast(0));
    else
        s._secretRoomSceneId = r.Int("_secretRoomSceneId", eng::Bounds<int>::AtLeast(0), s._secretRoomSceneId);
    s._levelBuildId = r.Int("_levelBuildId", eng::Bounds<int>::AtLeast(0));
    s._enemies = ReadPrefabs(r, "_enemies");
    s._minEnemiesCount = r.IntArray("_minEnemiesCount", eng::Bounds<int>::AtLeast(0), true);
    s._maxEnemiesCount = r.IntArray("_maxEnemiesCount", eng::Bounds<int>::AtLeast(0), true);
    if (s._minEnemiesCount.size() != s._enemies.size() || s._maxEnemiesCount.size() != s._enemies.size())
        r.Fail("_minEnemiesCount", "needs one minimum and one maximum per enemy kind");
    for (size_t i = 0; i < s._enemies.size(); ++i)
        r.Require("_maxEnemiesCount[" + std::to_string(i) + "]", s._maxEnemiesCount[i],
                  eng::Bounds<int>::AtLeast(s._minEnemiesCount[i]));
    s._decorations = ReadPrefabs(r, "_decorations");
    s._decorationSpawnChance = r.FloatArray("_decorationSpawnChance", eng::Bounds<float>::Chance(), true);
    if (s._decorationSpawnChance.size() != s._decorations.size())
        r.Fail("_decorationSpawnChance", "needs one chance per decoration kind");
    s._levelSize = r.Int("_levelSize", eng::Bounds<int>::Within(MinLevelSize, MaxLevelSize), s._levelSize);
    s._randomFillPercent = r.Int("_randomFillPercent", eng::Bounds<int>::Within(0, 100), s._randomFillPercent);
    s._crystallSpawnChance = r.Float("_crystallSpawnChance", eng::Bounds<float>::Chance(), s._crystallSpawnChance);
    s._maxEnemiesOnMap = r.Int("_maxEnemiesOnMap", eng::Bounds<int>::AtLeast(0), s._maxEnemiesOnMap);
    s._minEnemiesOnMap = r.Int("_minEnemiesOnMap", eng::Bounds<int>::Within(0, s._maxEnemiesOnMap), s._minEnemiesOnMap);
    s._traps.clear();
    for (const eng::AssetReader& trap : r.Children("_traps")) s._traps.push_back(ReadTrap(trap));
}

}  // namespace game
