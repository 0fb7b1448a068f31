#include "game/enemies/TrapPrefabs.h"

#include "engine/anim/Animator.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/SpriteRenderer.h"
#include "game/enemies/AnimatedTrap.h"
#include "game/enemies/AnimationSwitch.h"
#include "game/enemies/DamagableTrigger.h"
#include "game/enemies/Trap.h"
#include "game/enemies/TrapTemplate.h"
#include "game/enemies/WallTurret.h"
#include "game/frame/EffectsPool.h"
#include "game/weapons/BulletsPool.h"
#include "game/weapons/WeaponPrefabs.h"

namespace game {

namespace {

constexpr const char* TrapsFolder = "enemies/traps";
constexpr int PlateOrder = -45;   // on the floor, over its shadows, under everything that walks
constexpr int TurretOrder = 3;    // over the stone it sits in
constexpr int TurretHitEffects = 4;
// Only the player touches this layer.
constexpr const char* HitLayer = "EnemyWeapon";

void BuildSpikes(eng::GameObject& o, const TrapTemplate& t) {
    o.AddComponent<eng::SpriteRenderer>(t.Sprite, PlateOrder);
    o.AddComponent<eng::Animator>(t.Animation);
    // Live only while the clip holds the spikes up.
    auto& spikes = o.CreateChild("Spikes");
    // Layer, collider and damage sit on the child, so switching it off removes the hit box and
    // leaves the plate drawn and its clock running.
    spikes.SetLayer(eng::LayerMask::NameToLayer(HitLayer));
    spikes.AddComponent<eng::BoxCollider2D>(t.HitBox).SetIsTrigger(true);
    spikes.AddComponent<DamagableTrigger>();
    spikes.SetActive(false);
    o.AddComponent<AnimationSwitch>(&spikes);
    auto& animated = o.AddComponent<AnimatedTrap>();
    // The clock only raises its event; this link is what makes an activation reach the trap's
    // animation.
    o.AddComponent<Trap>(t.Clock).OnActivate.Add(&animated, &AnimatedTrap::Activate);
}

void BuildTurret(eng::GameObject& o, const TrapTemplate& t) {
    o.AddComponent<eng::SpriteRenderer>(t.Sprite, TurretOrder);
    auto& muzzle = o.CreateChild("ShootingPoint");
    // The turret fires along the muzzle's negative y axis, so the offset goes the same way: a
    // Muzzle of 0.9 puts the point at (0, -0.9).
    muzzle.GetTransform().SetLocalPosition({0, -t.Muzzle});
    // Its own bullets, so that a busy fight cannot leave it without.
    auto& bullets = o.CreateChild("Bullets");
    // The order matters: the bullet pool takes the address of the effects pool, and the turret
    // takes the address of the bullet pool.
    auto& hits = bullets.AddComponent<EffectsPool>(eng::Prefabs::Get(WeaponPrefabNames::BulletHit), TurretHitEffects);
    auto& pool =
        bullets.AddComponent<BulletsPool>(eng::Prefabs::Get(WeaponPrefabNames::EnemyBullet), &hits, t.Bullets);
    o.AddComponent<WallTurret>(t.Gun, WallTurret::Links{&pool, &muzzle});
}

void BuildTrap(eng::GameObject& o, const TrapTemplate& t) {
    // With no default case, a compiler can warn when a new TrapKind is not handled here.
    switch (t.Kind) {
        case TrapKind::Spikes:
            BuildSpikes(o, t);
            return;
        case TrapKind::Turret:
            BuildTurret(o, t);
            return;
    }
}

}  // namespace

std::vector<std::string> TrapTemplateNames() { return eng::Assets::NamesIn(TrapsFolder); }

void RegisterTrapPrefabs() {
    for (const std::string& name : TrapTemplateNames()) {
        std::string path = std::string(TrapsFolder) + "/" + name;
        // The path is captured by value because the loop's strings are gone by the time the
        // builder runs.
        eng::Prefabs::Register(name, [path](eng::GameObject& o) { BuildTrap(o, eng::Assets::Get<TrapTemplate>(path)); });
    }
}

void ValidateTrapData() {
    // The path is put together as in RegisterTrapPrefabs; the two must stay alike, or the check
    // would read other assets than the builders do.
    for (const std::string& name : TrapTemplateNames()) eng::Assets::Get<TrapTemplate>(std::string(TrapsFolder) + "/" + name);
}

}  // namespace game
