#include "game/enemies/EnemyTemplate.h"

#include "engine/anim/AnimatorController.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/SpriteLibrary.h"
#include "game/enemies/FerrowPattern.h"
#include "game/weapons/WeaponTemplate.h"

namespace game {

namespace {

const eng::Sprite* SpriteField(const eng::AssetReader& r, const std::string& field) {
    const std::string name = r.String(field);
    const eng::Sprite* sprite = eng::SpriteLibrary::Find(name);
    if (!sprite) r.Fail(field, "no sprite named \"" + name + "\"");
    return sprite;
}

// Keeps the clips in the order of the file. A required list must be present and also hold at least
// one name, which is why emptiness is tested separately at the end.
std::vector<const eng::AudioClip*> ClipsField(const eng::AssetReader& r, const std::string& field, bool required) {
    std::vector<const eng::AudioClip*> out;
    const auto names = r.StringArray(field, required);
    for (size_t i = 0; i < names.size(); ++i) {
        const eng::AudioClip* clip = eng::ClipLibrary::Shared().Find(names[i]);
        // The index makes the message point at the exact entry: an unknown second name in
        // HitSounds is reported as HitSounds[1].
        if (!clip) r.Fail(field + "[" + std::to_string(i) + "]", "no sound clip named \"" + names[i] + "\"");
        out.push_back(clip);
    }
    if (required && out.empty()) r.Fail(field, "needs at least one clip");
    return out;
}

float Positive(const eng::AssetReader& r, const std::string& field, float fallback) {
    const float value = r.Float(field, fallback);
    // Written as a negated comparison so that NaN is refused too; value <= 0 would let it through.
    if (!(value > 0)) r.Fail(field, "must be above 0");
    return value;
}

EnemyKind ReadKind(const eng::AssetReader& r) {
    const std::string kind = r.String("Kind");
    if (kind == "Melee") return EnemyKind::Melee;
    if (kind == "Gun") return EnemyKind::Gun;
    if (kind == "Shotgun") return EnemyKind::Shotgun;
    if (kind == "Contact") return EnemyKind::Contact;
    if (kind == "Unarmed") return EnemyKind::Unarmed;
    r.Fail("Kind", "expected \"Melee\", \"Gun\", \"Shotgun\", \"Contact\" or \"Unarmed\", not \"" + kind + "\"");
}

int LayersField(const eng::AssetReader& r, const std::string& field) {
    const auto names = r.StringArray(field, true);
    if (names.empty()) r.Fail(field, "needs at least one layer");
    for (size_t i = 0; i < names.size(); ++i)
        if (eng::LayerMask::NameToLayer(names[i]) < 0)
            r.Fail(field + "[" + std::to_string(i) + "]", "no physics layer named \"" + names[i] + "\"");
    return eng::LayerMask::GetMask(names);
}

void ReadScout(EnemyTemplate& t, const eng::AssetReader& r) {
    t.Scout.SkillTimer = r.Float("SkillTimer", eng::Bounds<float>::AtLeast(0), t.Scout.SkillTimer);
    t.Scout.RollForce = r.Float("RollForce", eng::Bounds<float>::AtLeast(0), t.Scout.RollForce);
    t.ScoutObstacles.DetectionRadius =
        r.Float("DetectionRadius", eng::Bounds<float>::AboveAndAtMost(0, eng::SightLimit), t.ScoutObstacles.DetectionRadius);
    t.ScoutObstacles.ObstacleLayer = LayersField(r, "ObstacleLayers");
}

void ReadDog(EnemyTemplate& t, const eng::AssetReader& r) {
    t.Dog.AttackTimer = r.Float("AttackTimer", eng::Bounds<float>::AtLeast(0), t.Dog.AttackTimer);
    t.Dog.AttackTime = r.Float("AttackTime", eng::Bounds<float>::AtLeast(0), t.Dog.AttackTime);
    t.Bite.AttackRadius = r.Float("AttackRadius", eng::Bounds<float>::AboveAndAtMost(0, eng::OffsetLimit), t.Bite.AttackRadius);
    t.BitePoint = r.Vec2("AttackPoint", eng::Bounds<float>::Near(eng::OffsetLimit), t.BitePoint);
}

void ReadCaster(EnemyTemplate& t, const eng::AssetReader& r) {
    TecnoGoblinBehaviour::Settings& c = t.Caster;
    c.MinAttackSpeed = r.Float("MinAttackSpeed", eng::Bounds<float>::Above(0), c.MinAttackSpeed);
    c.MaxAttackSpeed = r.Float("MaxAttackSpeed", eng::Bounds<float>::AtLeast(c.MinAttackSpeed), c.MaxAttackSpeed);
    c.BulletsForRoundAttack = r.Int("BulletsForRoundAttack", eng::Bounds<int>::AtLeast(0), c.BulletsForRoundAttack);
    c.BulletsForBurstAttack = r.Int("BulletsForBurstAttack", eng::Bounds<int>::AtLeast(0), c.BulletsForBurstAttack);
    // Picked from by index at every cast: an empty list could cast nothing.
    c.SkillNames = r.StringArray("SkillNames", true);
    if (c.SkillNames.empty()) r.Fail("SkillNames", "needs at least one spell");
    for (size_t i = 0; i < c.SkillNames.size(); ++i)
        if (!TecnoGoblinBehaviour::IsSpell(c.SkillNames[i]))
            r.Fail("SkillNames[" + std::to_string(i) + "]", "no spell named \"" + c.SkillNames[i] + "\" (\"" +
                                                                TecnoGoblinBehaviour::RoundAttackName + "\" or \"" +
                                                                TecnoGoblinBehaviour::BurstAttackName + "\")");
    const std::string cast = r.String("CastSound");
    t.Sounds.CastSound = eng::ClipLibrary::Shared().Find(cast);
    if (!t.Sounds.CastSound) r.Fail("CastSound", "no sound clip named \"" + cast + "\"");
}

void ReadBehaviour(EnemyTemplate& t, const eng::AssetReader& r) {
    const std::string kind = r.String("Kind");
    if (kind == "GoblinScout") {
        t.Behaviour = EnemyBehaviourKind::GoblinScout;
        ReadScout(t, r);
    } else if (kind == "SnowDog") {
        t.Behaviour = EnemyBehaviourKind::SnowDog;
        ReadDog(t, r);
    } else if (kind == "TecnoGoblin") {
        t.Behaviour = EnemyBehaviourKind::TecnoGoblin;
        ReadCaster(t, r);
    } else {
        r.Fail("Kind", "expected \"GoblinScout\", \"SnowDog\" or \"TecnoGoblin\", not \"" + kind + "\"");
    }
}

void ReadMelee(EnemyTemplate& t, const eng::AssetReader& r) {
    t.WeaponSprite = SpriteField(r, "Sprite");
    t.MeleeDamage = r.Int("Damage", t.MeleeDamage);
    t.AttackInterval = Positive(r, "AttackInterval", t.AttackInterval);
    t.WooshSounds = ClipsField(r, "WooshSounds", true);
    if (r.Has("HitBox")) {
        const auto box = r.Child("HitBox");
        t.HitBoxSize = box.Vec2("Size", eng::Bounds<float>::AboveAndAtMost(0, eng::OffsetLimit), t.HitBoxSize);
        t.HitBoxOffset = box.Vec2("Offset", eng::Bounds<float>::Near(eng::OffsetLimit), t.HitBoxOffset);
    }
}

void ReadGun(EnemyTemplate& t, const eng::AssetReader& r) {
    EnemyGun::Settings& g = t.GunSettings;
    t.WeaponSprite = SpriteField(r, "Sprite");
    g.MinShootingSpeed = Positive(r, "MinShootingSpeed", g.MinShootingSpeed);
    g.MaxShootingSpeed = r.Float("MaxShootingSpeed", g.MaxShootingSpeed);
    if (g.MaxShootingSpeed < g.MinShootingSpeed) r.Fail("MaxShootingSpeed", "must not be below MinShootingSpeed");
    g.BulletFlySpeed = r.Float("BulletFlySpeed", eng::Bounds<float>::AboveAndAtMost(0, 100), g.BulletFlySpeed);
    g.BulletsPerShoot = r.Int("BulletsPerShoot", g.BulletsPerShoot);
    if (g.BulletsPerShoot < 1) r.Fail("BulletsPerShoot", "must be at least 1");
    g.ShotsCount = r.Int("ShotsCount", g.ShotsCount);
    if (g.ShotsCount < 1) r.Fail("ShotsCount", "must be at least 1");
    g.Spread = r.Float("Spread", g.Spread);
    g.TimeBetweenShots = r.Float("TimeBetweenShots", g.TimeBetweenShots);
    g.AddAngleRight = r.Float("AddAngleRight", g.AddAngleRight);
    g.AddAngleLeft = r.Float("AddAngleLeft", g.AddAngleLeft);
    const std::string look = r.String("BulletType", "RectangleBig");
    if (!ParseBulletType(look, g.Type)) r.Fail("BulletType", "unknown bullet look \"" + look + "\"");
    g.GunSounds = ClipsField(r, "GunSounds", true);
    const std::string fire = r.String("FireType", "Pistol");
    if (!ParseFireType(fire, t.Fire)) r.Fail("FireType", "unknown fire type \"" + fire + "\"");
    t.Muzzle = r.Vec2("Muzzle", eng::Bounds<float>::Near(eng::OffsetLimit), t.Muzzle);
    g.ShootWithPattern = t.Kind == EnemyKind::Shotgun;
    if (g.ShootWithPattern) t.Pattern = &r.Asset<FerrowPattern>("Pattern");
}

}  // namespace

void EnemyTemplate::Read(EnemyTemplate& t, const eng::AssetReader& r) {
    t.Kind = ReadKind(r);
    t.Body = SpriteField(r, "Body");
    t.Animation = &r.Asset<eng::AnimatorController>("Animation");
    Enemy::Settings& unit = t.Unit;
    unit.MaxHp = r.Int("MaxHp", unit.MaxHp);
    if (unit.MaxHp < 1) r.Fail("MaxHp", "must be at least 1");
    unit.InvulnerableTime = r.Float("InvulnerableTime", unit.InvulnerableTime);
    unit.FireDamageTime = r.Float("FireDamageTime", unit.FireDamageTime);
    t.MoveSpeed = Positive(r, "MoveSpeed", t.MoveSpeed);
    t.AttackRange = r.Float("AttackRange", eng::Bounds<float>::AboveAndAtMost(0, eng::SightLimit), t.AttackRange);
    t.DetectionRange = r.Float("DetectionRange", eng::Bounds<float>::AboveAndAtMost(0, eng::SightLimit), t.DetectionRange);
    t.Sounds.HitClips = ClipsField(r, "HitSounds", true);
    t.Sounds.DeathSounds = ClipsField(r, "DeathSounds", true);

    switch (t.Kind) {
        case EnemyKind::Melee:
            ReadMelee(t, r.Child("Melee"));
            break;
        case EnemyKind::Gun:
        case EnemyKind::Shotgun:
            ReadGun(t, r.Child("Gun"));
            break;
        case EnemyKind::Contact: {
            const auto contact = r.Child("Contact");
            t.ContactDamage = contact.Int("Damage", t.ContactDamage);
            t.StopDistance = contact.Float("StopDistance", eng::Bounds<float>::Within(0, eng::SightLimit), t.StopDistance);
            break;
        }
        case EnemyKind::Unarmed:
            break;
    }
    if (r.Has("Behaviour")) {
        // The behaviours stop and start the path follower, which the steering chaser has not.
        if (t.Kind == EnemyKind::Contact) r.Fail("Behaviour", "a \"Contact\" enemy chases by steering and takes no behaviour");
        ReadBehaviour(t, r.Child("Behaviour"));
    } else if (t.Kind == EnemyKind::Unarmed) {
        r.Fail("Behaviour", "an \"Unarmed\" enemy needs a behaviour to fight with");
    }
    t.Loot = EnemyLoot::Settings::Read(r.Child("Loot"));  // every kind says what it drops
}

}  // namespace game
