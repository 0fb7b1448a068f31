#pragma once
#include <string>
#include <vector>

#include "engine/core/Assets.h"

namespace game {

// The designer data of the pooled explosion (assets/effects/Explosion.json):
//   {"Radius": world units, "DamageLayers": ["Enemy", "Walls", ...] the layers it hurts, at least one}
struct ExplosionTemplate {
    static constexpr const char* DefaultAsset = "effects/Explosion";

    float Radius = 1.5f;
    std::vector<std::string> DamageLayers;
    int DamageLayer = 0;  // the mask of DamageLayers

    static void Read(ExplosionTemplate& t, const eng::AssetReader& reader);
};

}  // namespace game
