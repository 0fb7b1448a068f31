/*
 * Reads the map's data and refuses values the map cannot be shown with: a location without levels,
 * a negative wait or too few steps.
 */
#include "game/frame/LevelsMap.h"

namespace game {

void LevelsMap::Read(LevelsMap& map, const eng::AssetReader& r) {
    map.LevelsOnLocation = r.Int("_levelsOnLocation", 8);
    if (map.LevelsOnLocation < 1) r.Fail("_levelsOnLocation", "a location needs at least one level");
    map.TransitionDuration = r.Float("_transitionDuration", 3);
    if (map.TransitionDuration < 0) r.Fail("_transitionDuration", "must not be negative");
    map.LevelsSteps = r.Vec2Array("_levelsSteps", true);
    // Spare steps are accepted: for 8 levels, 8 or 9 steps pass and 7 fail.
    if (static_cast<int>(map.LevelsSteps.size()) < map.LevelsOnLocation)
        r.Fail("_levelsSteps", "has " + std::to_string(map.LevelsSteps.size()) + " steps for " +
                                   std::to_string(map.LevelsOnLocation) + " levels on a location");
}

LevelsMap& LevelsMap::Default() { return eng::Assets::Get<LevelsMap>("levels/LevelsMap"); }

}  // namespace game
