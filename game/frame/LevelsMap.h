#pragma once
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Math.h"

namespace game {

// The map of levels as designer data: how many levels a location holds, where the location's steps
// stand on the map, and how long the map shows before the level loads.
class LevelsMap {
public:
    int LevelsOnLocation = 8;
    float TransitionDuration = 3;
    // One step per level of a location, in playing order.
    std::vector<eng::Vector2> LevelsSteps;

    static void Read(LevelsMap& map, const eng::AssetReader& reader);
    // The shipped map.
    static LevelsMap& Default();
};

}  // namespace game
