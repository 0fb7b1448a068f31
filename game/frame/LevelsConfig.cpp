/*
 * Reads the chain of levels and turns CurrentLevel into that level's settings. The index is
 * checked on each lookup as well as on reading, because CurrentLevel is public and can move past
 * the end during a run.
 */
#include "game/frame/LevelsConfig.h"

#include <stdexcept>

namespace game {

LevelSettings* LevelsConfig::TryCurrentLevelSettings() const {
    // In a chain of 5 levels, 0 to 4 are valid and 5 gives null.
    if (CurrentLevel < 0 || CurrentLevel >= static_cast<int>(_levels.size())) return nullptr;
    return _levels[CurrentLevel];
}

LevelSettings& LevelsConfig::CurrentLevelSettings() const {
    if (auto* s = TryCurrentLevelSettings()) return *s;
    throw std::out_of_range("CurrentLevel " + std::to_string(CurrentLevel) + " is outside the chain of " +
                            std::to_string(_levels.size()) + " levels");
}

void LevelsConfig::Read(LevelsConfig& c, const eng::AssetReader& r) {
    c._levels = r.AssetArray<LevelSettings>("_levels", true);
    if (c._levels.empty()) r.Fail("_levels", "the chain needs at least one level");
    // The check for an empty chain comes first, as the upper bound here would otherwise be -1.
    c.CurrentLevel = r.Int("CurrentLevel", eng::Bounds<int>::Within(0, static_cast<int>(c._levels.size()) - 1), c.CurrentLevel);
}

LevelsConfig& LevelsConfig::Default() { return eng::Assets::Get<LevelsConfig>("levels/LevelsConfig"); }

}  // namespace game
