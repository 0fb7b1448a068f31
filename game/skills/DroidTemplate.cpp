#include "game/skills/DroidTemplate.h"

#include "game/weapons/WeaponTemplate.h"

namespace game {

void DroidTemplate::Read(DroidTemplate& t, const eng::AssetReader& r) {
    t.ShootingSpeed = r.Float("ShootingSpeed", eng::Bounds<float>::Above(0), t.ShootingSpeed);
    std::string look = r.String("BulletType", "RoundSmall");
    if (!ParseBulletType(look, t.Look) || t.Look == BulletType::Lazer)
        r.Fail("BulletType", "\"" + look + "\" is no bullet look the droid can fire");
    t.MinBulletSpeed = r.Float("MinBulletSpeed", eng::Bounds<float>::Above(0), t.MinBulletSpeed);
    t.MaxBulletSpeed = r.Float("MaxBulletSpeed", eng::Bounds<float>::Above(0), t.MaxBulletSpeed);
    if (t.MaxBulletSpeed < t.MinBulletSpeed) r.Fail("MaxBulletSpeed", "must not be below MinBulletSpeed");
    t.VisionRadius = r.Float("VisionRadius", eng::Bounds<float>::AboveAndAtMost(0, eng::SightLimit), t.VisionRadius);
    t.Place = r.Vec2("Place", eng::Bounds<float>::Near(eng::OffsetLimit), t.Place);
    t.Muzzle = r.Vec2("Muzzle", eng::Bounds<float>::Near(eng::OffsetLimit), t.Muzzle);
}

}  // namespace game
