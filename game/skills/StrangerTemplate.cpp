#include "game/skills/StrangerTemplate.h"

#include "engine/audio/ClipLibrary.h"
#include "game/skills/MysteriousStranger.h"

namespace game {

int StrangerTemplate::VolleyBullets() const {
    // Each fire point shoots a whole fan: two points with a fan of 7 make 14.
    return static_cast<int>(FirePoints.size()) * MysteriousStranger::FanSize(BulletsToShot);
}

void StrangerTemplate::Read(StrangerTemplate& t, const eng::AssetReader& r) {
    t.LifeTime = r.Float("LifeTime", eng::Bounds<float>::AtLeast(0), t.LifeTime);
    t.DelayBetweenShots = r.Float("DelayBetweenShots", eng::Bounds<float>::Above(0), t.DelayBetweenShots);
    t.BulletsToShot = r.Int("BulletsToShot", eng::Bounds<int>::AtLeast(1), t.BulletsToShot);
    t.ShotSound = r.String("ShotSound", t.ShotSound);
    if (!eng::ClipLibrary::Shared().Find(t.ShotSound))
        r.Fail("ShotSound", "no sound clip named \"" + t.ShotSound + "\"");
    t.FirePoints.clear();
    for (const eng::AssetReader& point : r.Children("FirePoints", true))
        t.FirePoints.push_back({point.Vec2("At", eng::Bounds<float>::Near(eng::OffsetLimit)), point.Float("Angle", 0)});
    // A stranger without a revolver would come and leave without a shot.
    if (t.FirePoints.empty()) r.Fail("FirePoints", "needs at least one fire point");
}

}  // namespace game
