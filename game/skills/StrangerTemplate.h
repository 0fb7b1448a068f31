#pragma once
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Math.h"

namespace game {

// The designer data of the helping stranger (assets/skills/companions/Stranger.json):
//   {"LifeTime": shooting time, counted in half-second volleys, "DelayBetweenShots": seconds,
//    "BulletsToShot": the fan's width (from -(n / 2) to n / 2 bullets around the aim),
//    "ShotSound": the clip of a revolver's volley,
//    "FirePoints": [{"At": [x, y], "Angle": degrees}, ...] the revolvers, at least one}
struct StrangerTemplate {
    static constexpr const char* DefaultAsset = "skills/companions/Stranger";

    struct FirePointPlace {
        eng::Vector2 At{};
        float Angle = 0;
    };

    float LifeTime = 3;
    float DelayBetweenShots = 0.5f;
    int BulletsToShot = 6;
    std::string ShotSound = "shot";
    std::vector<FirePointPlace> FirePoints;

    // Bullets of one volley from all fire points.
    int VolleyBullets() const;

    static void Read(StrangerTemplate& t, const eng::AssetReader& reader);
};

}  // namespace game
