#include "game/enemies/TrapTemplate.h"

#include "engine/anim/AnimatorController.h"
#include "engine/render/SpriteLibrary.h"

namespace game {

namespace {

// A turret pool this big holds more bullets than any cave has room to keep in flight.
constexpr int MostTurretBullets = 32;

// Any clip of the controller will do, so the two spike events may sit in different clips.
bool HasEvent(const eng::AnimatorController& controller, const std::string& method) {
    for (const auto& clip : controller.Clips)
        for (const auto& event : clip.Events)
            if (event.Method == method) return true;
    return false;
}

void ReadSpikes(TrapTemplate& t, const eng::AssetReader& r) {
    t.Animation = &r.Asset<eng::AnimatorController>("Animation");
    if (t.Animation->FindParameter("Activate") < 0) r.Fail("Animation", "has no trigger \"Activate\"");
    // Spikes that never come up, or never go down, make no trap.
    for (const char* method : {"SwitchOn", "SwitchOff"})
        if (!HasEvent(*t.Animation, method)) r.Fail("Animation", std::string("has no event \"") + method + "\"");
    t.Clock.ActivationDelay = r.Float("ActivationDelay", eng::Bounds<float>::AtLeast(0), t.Clock.ActivationDelay);
    t.HitBox = r.Vec2("HitBox", eng::Bounds<float>::AboveAndAtMost(0, eng::OffsetLimit), t.HitBox);
    if (!(t.HitBox.x > 0 && t.HitBox.y > 0)) r.Fail("HitBox", "needs a width and a height above 0");
}

void ReadTurret(TrapTemplate& t, const eng::AssetReader& r) {
    t.Gun.TimeBetweenShot = r.Float("TimeBetweenShot", eng::Bounds<float>::Above(0), t.Gun.TimeBetweenShot);
    t.Gun.BulletSpeed = r.Float("BulletSpeed", eng::Bounds<float>::Above(0), t.Gun.BulletSpeed);
    t.Bullets = r.Int("Bullets", eng::Bounds<int>::Within(1, MostTurretBullets), t.Bullets);
    t.Muzzle = r.Float("Muzzle", eng::Bounds<float>::AtLeast(0), t.Muzzle);
}

}  // namespace

void TrapTemplate::Read(TrapTemplate& t, const eng::AssetReader& r) {
    const std::string kind = r.String("Kind");
    const std::string sprite = r.String("Sprite");
    t.Sprite = eng::SpriteLibrary::Find(sprite);
    if (!t.Sprite) r.Fail("Sprite", "no sprite named \"" + sprite + "\"");
    if (kind == "Spikes") {
        t.Kind = TrapKind::Spikes;
        ReadSpikes(t, r);
    } else if (kind == "Turret") {
        t.Kind = TrapKind::Turret;
        ReadTurret(t, r);
    } else {
        r.Fail("Kind", "expected \"Spikes\" or \"Turret\", not \"" + kind + "\"");
    }
}

}  // namespace game
