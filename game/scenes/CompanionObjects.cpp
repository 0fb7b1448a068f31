#include "game/scenes/CompanionObjects.h"

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/Assets.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "game/frame/EffectsPool.h"
#include "game/frame/FollowCamera.h"
#include "game/player/PlayerWeaponHolder.h"
#include "game/skills/CompanionBullet.h"
#include "game/skills/DroidGuard.h"
#include "game/skills/DroidTemplate.h"
#include "game/skills/Knife.h"
#include "game/skills/MysteriousStranger.h"
#include "game/skills/Orb.h"
#include "game/skills/OrbsField.h"
#include "game/skills/OrbsFieldTemplate.h"
#include "game/skills/Shield.h"
#include "game/skills/StrangerTemplate.h"
#include "game/weapons/BulletsPool.h"
#include "game/weapons/Crosshair.h"
#include "game/weapons/FirePoint.h"
#include "game/weapons/GunFieldOfView.h"
#include "game/weapons/WeaponPrefabs.h"

namespace game {

namespace {

using namespace eng;

constexpr const char* CompanionBulletPrefab = "CompanionBullet";
constexpr int StrangerOrder = 20;  // among the characters
constexpr int DroidOrder = 22;     // above the character and its weapon
// The ring members draw over the droid at 22 and the stranger at 20.
constexpr int MemberOrder = 23;
constexpr float MemberRadius = 0.2f;

void SetLayer(GameObject& object, const char* layer) { object.SetLayer(LayerMask::NameToLayer(layer)); }

// A player bullet that also tells the log what it hits.
void RegisterCompanionBullet() {
    // The build function is copied into the closure, so the new template keeps working without the
    // reference to the player's bullet template. It runs that build first and adds CompanionBullet
    // on top, so a change to the player's bullet reaches the companions too, provided it is
    // registered before this point.
    const Prefab& bullet = Prefabs::Get(WeaponPrefabNames::PlayerBullet);
    Prefabs::Register(CompanionBulletPrefab, [build = bullet.Build](GameObject& o) {
        build(o);
        o.AddComponent<CompanionBullet>();
    });
}

// Fills the two pool pointers of the result. When the player's bullet template is not registered,
// it logs an error and returns with both still null; the companions are then built all the same
// and get a null bullet pool.
void AddPools(Scene& scene, CompanionObjects& o) {
    if (!Prefabs::Has(WeaponPrefabNames::PlayerBullet)) {
        Log::Error("no player bullet template: the companions cannot shoot");
        return;
    }
    RegisterCompanionBullet();
    // The hits pool must exist before the bullets pool, which takes its pointer as a constructor
    // argument.
    o.BulletHits = &scene.CreateObject("CompanionBulletHits")
                        .AddComponent<EffectsPool>(Prefabs::Get(WeaponPrefabNames::BulletHit), CompanionBulletHitsCount);
    o.Bullets = &scene.CreateObject("CompanionBullets")
                     .AddComponent<BulletsPool>(Prefabs::Get(CompanionBulletPrefab), o.BulletHits, CompanionBulletsCount);
}

// The droid hangs under the player at the place given by the data, so it moves with the character.
// Its muzzle is a child in turn, which keeps the shooting point in step with the droid's own
// transform.
DroidGuard& BuildDroid(GameObject& player, BulletsPool* bullets) {
    const DroidTemplate& data = Assets::Get<DroidTemplate>(DroidTemplate::DefaultAsset);
    GameObject& droid = player.CreateChild("DroidGuard");
    droid.GetTransform().SetLocalPosition(data.Place);
    droid.AddComponent<SpriteRenderer>(SpriteLibrary::Find("droid"), DroidOrder);
    GunFieldOfView::Settings sensor;
    sensor.VisionRadius = data.VisionRadius;
    // Targets are looked for on the enemies' layer and the walls count as obstacles; both names
    // must match layers known to LayerMask.
    sensor.TargetMask = LayerMask::GetMask({"Enemy"});
    sensor.ObstacleMask = LayerMask::GetMask({"Walls"});
    sensor.CheckEnemies = true;
    sensor.Companion = true;
    GameObject& muzzle = droid.CreateChild("ShootingPoint");
    muzzle.GetTransform().SetLocalPosition(data.Muzzle);
    DroidGuard::Settings settings;
    // The sensor is added before the guard because the guard's settings carry a pointer to it.
    settings.FieldOfView = &droid.AddComponent<GunFieldOfView>(sensor);
    settings.ShootingSpeed = data.ShootingSpeed;
    settings.ShootingPoint = &muzzle.GetTransform();
    settings.Bullets = bullets;
    settings.Look = data.Look;
    settings.MinBulletSpeed = data.MinBulletSpeed;
    settings.MaxBulletSpeed = data.MaxBulletSpeed;
    auto& component = droid.AddComponent<DroidGuard>(settings);
    // Switched off only when complete, so whoever activates it later finds every component and
    // link in place.
    droid.SetActive(false);
    return component;
}

// Unlike the droid, the stranger has no parent, so the player's movement does not carry it along.
// The bullet pool may be null here if the template was not registered.
MysteriousStranger& BuildStranger(Scene& scene, BulletsPool* bullets) {
    const StrangerTemplate& data = Assets::Get<StrangerTemplate>(StrangerTemplate::DefaultAsset);
    GameObject& stranger = scene.CreateObject("MysteriousStranger");
    stranger.AddComponent<SpriteRenderer>(SpriteLibrary::Find("stranger"), StrangerOrder);
    stranger.AddComponent<AudioSource>();
    MysteriousStranger::Settings settings;
    settings.LifeTime = data.LifeTime;
    settings.DelayBetweenShots = data.DelayBetweenShots;
    settings.BulletsToShot = data.BulletsToShot;
    settings.ShotSound = ClipLibrary::Shared().Find(data.ShotSound);
    settings.Bullets = bullets;
    // One child per fire point of the data, in the data's order: two entries give Revolver0 and
    // Revolver1, and an empty list leaves the stranger without any. The angle turns the child
    // around the z axis, which sets its direction in the plane of the game.
    for (size_t i = 0; i < data.FirePoints.size(); ++i) {
        GameObject& point = stranger.CreateChild("Revolver" + std::to_string(i));
        point.GetTransform().SetLocalPosition(data.FirePoints[i].At);
        point.GetTransform().SetLocalEulerAngles({0, 0, data.FirePoints[i].Angle});
        // The renderer starts without a sprite and sits at order 21, just over the stranger's 20.
        point.AddComponent<SpriteRenderer>(nullptr, StrangerOrder + 1);
        auto& flash = point.AddComponent<Animator>(&Assets::Get<AnimatorController>("animations/Muzzle"));
        settings.FirePoints.push_back(&point.AddComponent<FirePoint>(FireType::Pistol, &flash));
    }
    // The settings hold the list of fire points, so they are moved rather than copied and must not
    // be read after this line.
    auto& component = stranger.AddComponent<MysteriousStranger>(std::move(settings));
    stranger.SetActive(false);
    return component;
}

// One member of a ring: what it is decides its layer, its look and what it does on a contact.
GameObject& BuildMember(GameObject& field, const OrbsFieldTemplate& data, size_t i, std::vector<Event<>*>& hides) {
    using Member = OrbsFieldTemplate::Member;
    const Member kind = data.Members[i];
    GameObject& member = field.CreateChild("Member" + std::to_string(i));
    // The place depends on the member's index, so the order of the data's list decides who stands
    // where on the ring.
    member.GetTransform().SetLocalPosition(data.MemberPlace(i));
    member.AddComponent<CircleCollider2D>(MemberRadius).SetIsTrigger(true);
    switch (kind) {
        case Member::Knife:
            SetLayer(member, "PlayerWeapon");
            member.AddComponent<SpriteRenderer>(SpriteLibrary::Find("orbit_knife"), MemberOrder);
            // The field component does not exist yet, so the address of the hide event is only
            // collected here and subscribed to once the field is made.
            hides.push_back(&member.AddComponent<Knife>(Knife::Settings{data.KnifeDamage}).OnHide);
            break;
        case Member::Shield:
            SetLayer(member, "Shield");
            member.AddComponent<SpriteRenderer>(SpriteLibrary::Find("orbit_shield"), MemberOrder);
            hides.push_back(&member.AddComponent<Shield>(Shield::Settings{data.ShieldHp}).OnHide);
            break;
        // An orb adds nothing to the list of hide events, so a ring of orbs alone never calls for
        // a reactivation through them.
        case Member::Orb:
            SetLayer(member, "PlayerWeapon");
            member.AddComponent<SpriteRenderer>(SpriteLibrary::Find("orbit_orb"), MemberOrder);
            member.AddComponent<Orb>(Orb::Settings{data.OrbDamageType, data.OrbDamage});
            break;
    }
    return member;
}

OrbsField& BuildField(GameObject& player, const char* name, const char* asset) {
    const OrbsFieldTemplate& data = Assets::Get<OrbsFieldTemplate>(asset);
    GameObject& field = player.CreateChild(name);
    field.GetTransform().SetLocalPosition(data.Place);
    OrbsField::Settings settings;
    settings.OrbsRotationSpeed = data.RotationSpeed;
    settings.ReactivateDelay = data.ReactivateDelay;
    std::vector<Event<>*> hides;
    // Members are built before the field component because its settings need the finished list.
    // Orbs gets every member, hides only the knives and shields: three knives and one orb give
    // four entries in the first list and three in the second.
    for (size_t i = 0; i < data.Members.size(); ++i) settings.Orbs.push_back(&BuildMember(field, data, i, hides));
    auto& component = field.AddComponent<OrbsField>(std::move(settings));
    // Every member that vanishes asks its field to bring the vanished back.
    for (Event<>* hide : hides) hide->Add(&component, &OrbsField::ReactivateOrbs);
    // Turning the field object off also takes its members out of play, since they are its
    // children.
    field.SetActive(false);
    return component;
}

}  // namespace

// The pools must be added before the droid and the stranger, which read o.Bullets by value; built
// earlier, they would keep a null pointer even after the pool appeared. The two fields do not
// shoot and differ only in name and data asset.
CompanionObjects BuildCompanions(Scene& scene, GameObject& player) {
    CompanionObjects o;
    AddPools(scene, o);
    o.Droid = &BuildDroid(player, o.Bullets);
    o.KnifesField = &BuildField(player, "KnifesField", OrbsFieldTemplate::KnifesAsset);
    o.ShieldsField = &BuildField(player, "ShieldsField", OrbsFieldTemplate::ShieldsAsset);
    o.Stranger = &BuildStranger(scene, o.Bullets);
    return o;
}

}  // namespace game
