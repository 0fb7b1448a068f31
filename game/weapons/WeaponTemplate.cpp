#include "game/weapons/WeaponTemplate.h"

#include <array>

#include "engine/audio/ClipLibrary.h"
#include "engine/render/SpriteLibrary.h"
#include "game/core/WeaponLoot.h"

namespace game {

namespace {

// Units a second. The physics moves a body at most 2 units a 0.02 s step: a faster bullet would only
// be slowed down to that.
const eng::Bounds<float> BulletSpeed = eng::Bounds<float>::AboveAndAtMost(0, 100);

const eng::Sprite* SpriteField(const eng::AssetReader& r, const std::string& field, const std::string& name) {
    const eng::Sprite* sprite = eng::SpriteLibrary::Find(name);
    if (!sprite) r.Fail(field, "no sprite named \"" + name + "\"");
    return sprite;
}

// Keeps the listed order and names a bad entry by its index, such as WooshSounds[1]. Whether an
// empty list is acceptable is left to the caller.
std::vector<const eng::AudioClip*> Clips(const eng::AssetReader& r, const std::string& field) {
    std::vector<const eng::AudioClip*> out;
    auto names = r.StringArray(field);
    for (size_t i = 0; i < names.size(); ++i) {
        const eng::AudioClip* clip = eng::ClipLibrary::Shared().Find(names[i]);
        if (!clip) r.Fail(field + "[" + std::to_string(i) + "]", "no sound clip named \"" + names[i] + "\"");
        out.push_back(clip);
    }
    return out;
}

void ReadGun(WeaponTemplate& t, const eng::AssetReader& g) {
    Gun::Settings& s = t.GunSettings;
    s.Damage = g.Int("Damage", eng::Bounds<int>::AtLeast(0), s.Damage);
    s.MaxBullets = g.Int("MaxBullets", eng::Bounds<int>::AtLeast(0), s.MaxBullets);
    s.BulletsLeft = g.Int("BulletsLeft", eng::Bounds<int>::Within(0, s.MaxBullets), s.MaxBullets);
    s.BulletsPerShoot = g.Int("BulletsPerShoot", eng::Bounds<int>::AtLeast(1), s.BulletsPerShoot);
    s.ShootingSpeed = g.Float("ShootingSpeed", eng::Bounds<float>::Above(0), s.ShootingSpeed);
    s.Spread = g.Float("Spread", eng::Bounds<float>::AtLeast(0), s.Spread);
    s.MinBulletSpeed = g.Float("MinBulletSpeed", BulletSpeed, s.MinBulletSpeed);
    s.MaxBulletSpeed = g.Float("MaxBulletSpeed", BulletSpeed, s.MaxBulletSpeed);
    if (s.MaxBulletSpeed < s.MinBulletSpeed) g.Fail("MaxBulletSpeed", "must not be below MinBulletSpeed");
    s.ShootSplitBullets = g.Bool("Split", false);
    s.ShootBounceBullets = g.Bool("Bounce", false);
    if (g.Has("BulletTypes")) {
        s.BulletTypes.clear();
        auto looks = g.StringArray("BulletTypes");
        for (size_t i = 0; i < looks.size(); ++i) {
            BulletType look;
            if (!ParseBulletType(looks[i], look))
                g.Fail("BulletTypes[" + std::to_string(i) + "]", "unknown bullet look \"" + looks[i] + "\"");
            s.BulletTypes.push_back(look);
        }
        if (s.BulletTypes.empty()) g.Fail("BulletTypes", "needs at least one look");
    }
    s.GunSounds = Clips(g, "GunSounds");
    if (t.Type == game::WeaponType::Range && s.GunSounds.empty()) g.Fail("GunSounds", "a gun needs at least one");
    std::string fire = g.String("FireType", "Pistol");
    if (!ParseFireType(fire, t.Fire)) g.Fail("FireType", "unknown fire type \"" + fire + "\"");
    t.Muzzle = g.Vec2("Muzzle", eng::Bounds<float>::Near(eng::OffsetLimit), t.Muzzle);
    if (g.Has("Impulse")) {
        auto i = g.Child("Impulse");
        t.Impulse.Amplitude = i.Float("Amplitude", eng::Bounds<float>::AtLeast(0), t.Impulse.Amplitude);
        t.Impulse.Duration = i.Float("Duration", eng::Bounds<float>::AtLeast(0), t.Impulse.Duration);
        t.Impulse.Frequency = i.Float("Frequency", eng::Bounds<float>::AtLeast(0), t.Impulse.Frequency);
        t.Impulse.Direction = i.Vec2("Direction", eng::Bounds<float>::Near(eng::OffsetLimit), t.Impulse.Direction);
    }
    if (g.Has("Recoil")) {
        auto r = g.Child("Recoil");
        t.Recoil.BackOffset = r.Float("BackOffset", eng::Bounds<float>::Near(eng::OffsetLimit), t.Recoil.BackOffset);
        t.Recoil.AnimationTime = r.Float("AnimationTime", eng::Bounds<float>::AtLeast(0), t.Recoil.AnimationTime);
        t.Recoil.Rotation = r.Float("Rotation", t.Recoil.Rotation);
    }
    if (g.Has("Lazer")) {
        auto l = g.Child("Lazer");
        t.LazerWidth = l.Float("Width", eng::Bounds<float>::AboveAndAtMost(0, eng::OffsetLimit), t.LazerWidth);
        t.LazerColor = l.ColorValue("Color", t.LazerColor);
    }
}

}  // namespace

bool ParseBulletType(const std::string& name, BulletType& out) {
    // A name's position is its enum value, so this list must keep the order of BulletType: "Lazer"
    // at index 6 becomes value 6. Names must match exactly, "RectangeSmall" included, and `out` is
    // left untouched when none does.
    static const std::array<const char*, 8> names{"RectangeSmall", "RectangleBig", "RoundExtraSmall", "RoundSmall",
                                                  "RoundBig",      "RoundExtraBig", "Lazer",          "MegaBullet"};
    for (size_t i = 0; i < names.size(); ++i)
        if (name == names[i]) {
            out = static_cast<BulletType>(i);
            return true;
        }
    return false;
}

void WeaponTemplate::Read(WeaponTemplate& t, const eng::AssetReader& r) {
    std::string type = r.String("Type");
    if (type == "Pickaxe")
        t.Type = game::WeaponType::Pickaxe;
    else if (type == "Melee")
        t.Type = game::WeaponType::Melee;
    else if (type == "Range")
        t.Type = game::WeaponType::Range;
    else
        r.Fail("Type", "must be Pickaxe, Melee or Range, not \"" + type + "\"");
    t.Loot = r.OptionalAsset<WeaponLoot>("Loot");
    t.Damage = r.Int("Damage", eng::Bounds<int>::AtLeast(0), t.Damage);
    t.AttackSpeed = r.Float("AttackSpeed", t.AttackSpeed);
    std::string sprite = r.String("Sprite");
    t.Sprite = SpriteField(r, "Sprite", sprite);
    t.Icon = SpriteField(r, "Icon", r.String("Icon", sprite));
    t.WooshSounds = Clips(r, "WooshSounds");
    if (t.Type != game::WeaponType::Range) {
        if (!r.Has("HitBox")) r.Fail("HitBox", "a pickaxe or melee weapon needs its hit box");
        auto box = r.Child("HitBox");
        t.HasHitBox = true;
        t.HitBoxSize = box.Vec2("Size", eng::Bounds<float>::AboveAndAtMost(0, eng::OffsetLimit));
        t.HitBoxOffset = box.Vec2("Offset", eng::Bounds<float>::Near(eng::OffsetLimit), eng::Vector2{});
        if (t.WooshSounds.empty()) r.Fail("WooshSounds", "a swung weapon needs at least one swish");
    }
    if (r.Has("Gun")) {
        t.HasGun = true;
        ReadGun(t, r.Child("Gun"));
    } else if (t.Type == game::WeaponType::Range) {
        r.Fail("Gun", "a ranged weapon needs its gun");
    } else if (t.Type == game::WeaponType::Melee) {
        // Every weapon the inventory takes carries a gun; a melee weapon's shoots nothing.
        t.HasGun = true;
        t.GunSettings.MaxBullets = 0;
        t.GunSettings.BulletsLeft = 0;
    }
    // Seconds between attacks, given or not: 0 would attack on every frame.
    r.Require("AttackSpeed", t.AttackSpeed, eng::Bounds<float>::Above(0));
}

}  // namespace game
