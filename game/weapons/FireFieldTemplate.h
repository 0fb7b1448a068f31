#pragma once
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Math.h"

namespace game {

// The designer data of the dynamite's fire field (assets/effects/FireField.json):
//   {"LifeTime": seconds at full strength, "Radius": reach of its fire,
//    "HurtsThrower": whether it sets its own thrower on fire (default false),
//    "Elements": [{"At": [x, y]}, ...] the flames, at least one, placed around its centre}
struct FireFieldTemplate {
    static constexpr const char* DefaultAsset = "effects/FireField";

    float LifeTime = 2;
    float Radius = 1;
    bool HurtsThrower = false;
    std::vector<eng::Vector2> Elements;

    static void Read(FireFieldTemplate& t, const eng::AssetReader& reader);
};

}  // namespace game
