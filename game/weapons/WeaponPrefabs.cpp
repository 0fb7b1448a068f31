#include "game/weapons/WeaponPrefabs.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/CameraImpulseSource.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/WeaponLoot.h"
#include "game/frame/DelayDisabler.h"
#include "game/frame/EffectsPool.h"
#include "game/skills/ActiveAbilities.h"
#include "game/weapons/BulletsGraphics.h"
#include "game/weapons/BulletsPool.h"
#include "game/weapons/DamageAnimation.h"
#include "game/weapons/EnemyBullet.h"
#include "game/weapons/ExplosionBullet.h"
#include "game/weapons/FirePoint.h"
#include "game/weapons/FreezeBullet.h"
#include "game/weapons/Gun.h"
#include "game/weapons/GunAnimations.h"
#include "game/weapons/PlayerBullet.h"
#include "game/weapons/SineBullet.h"
#include "game/weapons/SplitBullet.h"
#include "game/weapons/TrainingDummy.h"
#include "game/weapons/VampireBullet.h"
#include "game/weapons/Weapon.h"
#include "game/weapons/WeaponTemplate.h"

namespace game {

namespace {

constexpr const char* TemplatesFolder = "weapons/templates";
constexpr int WeaponSortingOrder = 21;  // just above the character
constexpr int BulletSortingOrder = 30;
constexpr int EffectSortingOrder = 31;
constexpr float BulletRadius = 0.08f;
constexpr float HitEffectTime = 0.2f;

void SetLayer(eng::GameObject& object, const char* layer) { object.SetLayer(eng::LayerMask::NameToLayer(layer)); }

BulletsGraphics::Sprites BulletSprites() {
    auto find = [](const char* name) { return &eng::SpriteLibrary::Get(name); };
    // Entries are indexed by the enum's value. Lazer has no sprite here and keeps the empty
    // initial value, because its look is the beam line that BuildWeapon makes.
    BulletsGraphics::Sprites s{};
    s[static_cast<int>(BulletType::RectangeSmall)] = find("bullet_rect_small");
    s[static_cast<int>(BulletType::RectangleBig)] = find("bullet_rect_big");
    s[static_cast<int>(BulletType::RoundExtraSmall)] = find("bullet_round_xs");
    s[static_cast<int>(BulletType::RoundSmall)] = find("bullet_round_small");
    s[static_cast<int>(BulletType::RoundBig)] = find("bullet_round_big");
    s[static_cast<int>(BulletType::RoundExtraBig)] = find("bullet_round_xl");
    s[static_cast<int>(BulletType::MegaBullet)] = find("bullet_mega");
    return s;
}

// What every bullet is made of: a light body that an impulse of speed S starts at S units a second.
void BuildBulletBody(eng::GameObject& o, const char* layer) {
    SetLayer(o, layer);
    auto& rb = o.AddComponent<eng::Rigidbody2D>();
    rb.SetFreezeRotation(true);
    // Speed gained is impulse divided by mass, so changing this rescales every bullet: at mass 2
    // an impulse of 6 would start it at 3 units a second.
    rb.SetMass(1);
    o.AddComponent<eng::CircleCollider2D>(BulletRadius);
    // Created without a sprite and before BulletsGraphics, which receives this renderer together
    // with the sprite table.
    auto& sprite = o.AddComponent<eng::SpriteRenderer>(nullptr, BulletSortingOrder);
    o.AddComponent<BulletsGraphics>(BulletSprites(), &sprite);
}

// The effects are attached to every player bullet in advance. VampireBullet and SplitBullet stay
// idle until their Init is called: the first starts with its effect off, the second with no pool
// and a count of 0.
void BuildPlayerBullet(eng::GameObject& o) {
    BuildBulletBody(o, "PlayerBullet");
    o.AddComponent<PlayerBullet>();
    o.AddComponent<VampireBullet>();
    o.AddComponent<ExplosionBullet>();
    o.AddComponent<FreezeBullet>();
    o.AddComponent<SplitBullet>();
}

void BuildEnemyBullet(eng::GameObject& o) {
    BuildBulletBody(o, "EnemyBullet");
    o.AddComponent<SplitBullet>().SetEnabled(false);
    // While enabled, SineBullet writes the position itself on each update. It starts disabled so
    // that a plain enemy bullet is moved by its body alone.
    o.AddComponent<SineBullet>().SetEnabled(false);
    o.AddComponent<EnemyBullet>();
}

void BuildBulletHit(eng::GameObject& o) {
    o.AddComponent<eng::SpriteRenderer>(&eng::SpriteLibrary::Get("bullet_hit"), EffectSortingOrder);
    o.AddComponent<DelayDisabler>(HitEffectTime);
}

void BuildTrainingDummy(eng::GameObject& o) {
    SetLayer(o, "Enemy");
    auto& sprite = o.AddComponent<eng::SpriteRenderer>(&eng::SpriteLibrary::Get("training_dummy"), 19);
    // The box is 0.8 high and centred 0.35 above the origin, so it reaches from -0.05 to 0.75. The
    // child below, at 0.4, is what CenterPoint() returns.
    o.AddComponent<eng::BoxCollider2D>(eng::Vector2{0.7f, 0.8f}, eng::Vector2{0, 0.35f});
    auto& center = o.CreateChild("Center");
    center.GetTransform().SetLocalPosition({0, 0.4f});
    DamageAnimation::Settings flash;
    flash.BodyParts = {&sprite};
    o.AddComponent<DamageAnimation>(flash);
    TrainingDummy::Settings settings;
    settings.CenterPoint = &center;
    o.AddComponent<TrainingDummy>(settings);
}

// Builds from the outside in: renderer and audio come first because Weapon and Gun are given
// pointers to them, and the Gun comes last because its links gather the muzzle, recoil, impulse
// and beam. A template without a gun ends after the Weapon.
void BuildWeapon(eng::GameObject& o, const WeaponTemplate& t) {
    SetLayer(o, "PlayerWeapon");
    auto& renderer = o.AddComponent<eng::SpriteRenderer>(t.Sprite, WeaponSortingOrder);
    auto& audio = o.AddComponent<eng::AudioSource>();
    if (t.HasHitBox) {
        auto& box = o.AddComponent<eng::BoxCollider2D>(t.HitBoxSize, t.HitBoxOffset);
        // A trigger reports overlaps without pushing bodies apart, and Weapon takes its hits from
        // OnTriggerEnter2D.
        box.SetIsTrigger(true);
        box.SetEnabled(false);  // the hit window opens only during a swing
    }
    Weapon::Settings weapon;
    weapon.Damage = t.Damage;
    weapon.AttackSpeed = t.AttackSpeed;
    weapon.Type = t.Type;
    weapon.Icon = t.Icon;
    weapon.Loot = t.Loot;
    weapon.WooshSounds = t.WooshSounds;
    // The holder is left null because the weapon's parent is not known here; Awake searches the
    // ancestors for it.
    o.AddComponent<Weapon>(weapon, Weapon::Links{&renderer, nullptr});
    if (!t.HasGun) return;

    Gun::Links links;
    auto& muzzle = o.CreateChild("FirePoint");
    muzzle.GetTransform().SetLocalPosition(t.Muzzle);
    // One order above the weapon, 22, so the muzzle flash is drawn over the gun. It has no sprite
    // to begin with.
    auto& flash = muzzle.AddComponent<eng::SpriteRenderer>(nullptr, WeaponSortingOrder + 1);
    (void)flash;
    auto& animator = muzzle.AddComponent<eng::Animator>(&eng::Assets::Get<eng::AnimatorController>("animations/Muzzle"));
    links.ShootingPoint = &muzzle.AddComponent<FirePoint>(t.Fire, &animator);
    links.Animations = &o.AddComponent<GunAnimations>(t.Recoil);
    links.Impulse = &o.AddComponent<eng::CameraImpulseSource>(t.Impulse);
    links.Audio = &audio;
    // Only the first look decides whether the gun gets a beam. The empty test must come first, as
    // front() on an empty vector is undefined.
    bool lazer = !t.GunSettings.BulletTypes.empty() && t.GunSettings.BulletTypes.front() == BulletType::Lazer;
    if (lazer) {
        auto& beam = o.CreateChild("LazerTrail");
        auto& line = beam.AddComponent<eng::LineRenderer>(BulletSortingOrder);
        line.SetWidth(t.LazerWidth);
        line.SetColor(t.LazerColor);
        line.SetEnabled(false);
        links.LazerTrail = &line;
    }
    o.AddComponent<Gun>(t.GunSettings, links);
}

}  // namespace

std::vector<std::string> WeaponTemplateNames() { return eng::Assets::NamesIn(TemplatesFolder); }

void RegisterWeaponPrefabs() {
    eng::Prefabs::Register(WeaponPrefabNames::PlayerBullet, BuildPlayerBullet);
    eng::Prefabs::Register(WeaponPrefabNames::EnemyBullet, BuildEnemyBullet);
    eng::Prefabs::Register(WeaponPrefabNames::BulletHit, BuildBulletHit);
    eng::Prefabs::Register(WeaponPrefabNames::TrainingDummy, BuildTrainingDummy);
    for (const std::string& name : WeaponTemplateNames()) {
        std::string path = std::string(TemplatesFolder) + "/" + name;
        // The path is captured by value because the loop's string is gone by the time the builder
        // runs. The template is fetched inside the builder, so registering needs only the file
        // names.
        eng::Prefabs::Register(name, [path](eng::GameObject& o) { BuildWeapon(o, eng::Assets::Get<WeaponTemplate>(path)); });
    }
}

// Loading a template checks its own fields; the test here covers what one file cannot know,
// whether the weapon named by its loot record exists. That needs the prefabs registered first, or
// valid names would be refused. A template without loot skips it.
void ValidateWeaponData() {
    for (const std::string& name : WeaponTemplateNames()) {
        const WeaponTemplate& t = eng::Assets::Get<WeaponTemplate>(std::string(TemplatesFolder) + "/" + name);
        if (t.Loot && !eng::Prefabs::Has(t.Loot->WeaponPrefab))
            throw eng::AssetError(std::string(TemplatesFolder) + "/" + name + ".json", "Loot",
                                  "its record names the template \"" + t.Loot->WeaponPrefab + "\", which does not exist");
    }
}

const eng::Sprite* WeaponTemplateIcon(const std::string& templateName) {
    std::string path = std::string(TemplatesFolder) + "/" + templateName;
    std::error_code ec;
    // The file is looked for first so that an unknown name gives null instead of reaching Get. The
    // error_code form makes a failed file query return false rather than throw.
    if (templateName.empty() || !std::filesystem::is_regular_file(eng::Assets::PathOf(path + ".json"), ec)) return nullptr;
    return eng::Assets::Get<WeaponTemplate>(path).Icon;
}

PlayerBulletPools AddPlayerBulletPools(eng::Scene& scene, int bullets, int hitEffects) {
    PlayerBulletPools pools;
    // The effects pool is made first because the bullet pool takes a pointer to it. The result
    // only points at components of scene objects, so it is valid no longer than they are.
    pools.HitEffects = &scene.CreateObject("PlayerBulletHits")
                            .AddComponent<EffectsPool>(eng::Prefabs::Get(WeaponPrefabNames::BulletHit), hitEffects);
    pools.Bullets = &scene.CreateObject("PlayerBullets")
                         .AddComponent<BulletsPool>(eng::Prefabs::Get(WeaponPrefabNames::PlayerBullet),
                                                    pools.HitEffects, bullets);
    return pools;
}

// The effects pool comes from the caller, so several bullet pools can share one.
BulletsPool& AddEnemyBulletPool(eng::Scene& scene, EffectsPool* hitEffects, int bullets, const std::string& name) {
    return scene.CreateObject(name).AddComponent<BulletsPool>(eng::Prefabs::Get(WeaponPrefabNames::EnemyBullet),
                                                              hitEffects, bullets);
}

TrainingDummy& AddTrainingDummy(eng::Scene& scene, eng::Vector2 position, bool mortal, int hp) {
    eng::GameObject& o = scene.Instantiate(eng::Prefabs::Get(WeaponPrefabNames::TrainingDummy), position);
    // Used without a null check because BuildTrainingDummy adds this component. The builder leaves
    // mortality and hit points at their defaults, so the caller's values are set afterwards.
    auto* dummy = o.GetComponent<TrainingDummy>();
    dummy->SetMortal(mortal);
    dummy->SetHp(hp);
    return *dummy;
}

}  // namespace game
