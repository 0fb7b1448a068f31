#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/IDamagable.h"
#include "game/core/IMinable.h"
#include "game/frame/EffectsPool.h"
#include "game/player/Inventory.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerWeaponHolder.h"
#include "game/weapons/BulletModifiers.h"
#include "game/weapons/BulletsPool.h"
#include "game/weapons/Crosshair.h"
#include "game/weapons/Gun.h"
#include "game/weapons/GunFieldOfView.h"
#include "game/weapons/TrainingDummy.h"
#include "game/weapons/Weapon.h"
#include "game/weapons/WeaponPrefabs.h"
#include "game/wiring/PlayerInstaller.h"
#include "support/BonusFlagsSupport.h"
#include "support/GameTestSupport.h"

namespace weapons_test {

// Layer gives the number of one layer, for SetLayer; Mask gives a set of layers, for the sensor
// settings. One can't stand in for the other, though both are plain ints.
inline int Layer(const char* name) { return eng::LayerMask::NameToLayer(name); }
inline int Mask(std::initializer_list<std::string> names) { return eng::LayerMask::GetMask(names); }

// A block of wall, a fixed collider on the walls layer.
inline eng::GameObject& Wall(eng::Scene& s, eng::Vector2 at, eng::Vector2 size = {1, 1}, const char* name = "Wall") {
    auto& o = s.CreateObject(name);
    o.GetTransform().SetPosition(at);
    o.SetLayer(Layer("Walls"));
    o.AddComponent<eng::BoxCollider2D>(size);
    return o;
}

// A wall cell the pickaxe can break, that also takes ordinary hits when asked to.
class TestStone : public eng::Component, public game::IMinable {
public:
    void TakeDamage(int damage) override {
        ++Hits;
        Damage += damage;
        // Counting comes first, so the hit that breaks the stone is already in Hits and Damage.
        if (BreakOnHit) GetScene().Destroy(GetGameObject());
    }
    void Invulnerability() override {}
    int Hits = 0;
    int Damage = 0;
    bool BreakOnHit = false;
};

// Keeps two kinds of hit apart. A call without a damage type adds to Hits and Damage, one with a
// type goes to DamagableDamage: after TakeDamage(3) and a typed hit of 2, Damage is 3 and
// DamagableDamage holds just 2.
class DamagableStone : public TestStone, public game::IDamagable {
public:
    // Declaring this overload hides the inherited one-argument TakeDamage, so the using line is
    // needed for calls made directly on a DamagableStone.
    void TakeDamage(int damage, game::DamageType) override { DamagableDamage.push_back(damage); }
    using TestStone::TakeDamage;
    // One override answers for both interfaces, IMinable by way of TestStone and IDamagable
    // directly.
    void Invulnerability() override {}
    eng::Transform& CenterPoint() override { return GetTransform(); }
    std::vector<int> DamagableDamage;
};

// BreakOnHit starts false, so a stone outlasts any number of hits until the test sets it.
inline TestStone& Stone(eng::Scene& s, eng::Vector2 at) {
    return Wall(s, at, {1, 1}, "Stone").AddComponent<TestStone>();
}

// The player's weapon side as a level builds it, without the rest of the character: a body, the
// holder with its inventory (pickaxe in slot 0), the two sensors, the crosshair, the perks and the
// player's bullet pool, bound by the player installer.
struct Rig {
    eng::GameObject* Root = nullptr;
    eng::GameObject* HolderObject = nullptr;
    game::PlayerWeaponHolder* Holder = nullptr;
    game::Inventory* Inventory = nullptr;
    game::GunFieldOfView* EnemySensor = nullptr;
    game::GunFieldOfView* StonesSensor = nullptr;
    game::Crosshair* Crosshair = nullptr;
    game::BulletModifiers* Modifiers = nullptr;
    game::PlayerHealth* Health = nullptr;
    game::PlayerBulletPools Pools;
    // Stays null when the rig is built with RigOptions::Pickaxe off.
    game::Weapon* Pickaxe = nullptr;

    // The level's skill flags, which the player installer makes when the scene loads.
    game::BonusFlags& Flags() const { return testsupport::BonusFlagsOf(*Holder); }
};

struct RigOptions {
    eng::Vector2 Position{};
    float EnemyRadius = 5;
    float StonesRadius = 1.1f;
    bool Pickaxe = true;
    int Bullets = 20;
    int HitEffects = 10;
    game::WeaponHolder::Settings HolderSettings{};
};

// The order follows the pointers: pools and sensors come before the inventory and holder that take
// them, and the installer comes last because it links components made earlier. With the pickaxe
// on, the weapon templates must already be registered.
inline Rig BuildRig(eng::Scene& s, RigOptions options = {}) {
    Rig rig;
    rig.Pools = game::AddPlayerBulletPools(s, options.Bullets, options.HitEffects);
    auto& root = s.CreateObject("Player");
    rig.Root = &root;
    root.SetLayer(Layer("Player"));
    root.GetTransform().SetPosition(options.Position);
    // Collisions then can't spin the body, which would swing the sensors and the holder that hang
    // from it.
    root.AddComponent<eng::Rigidbody2D>().SetFreezeRotation(true);
    root.AddComponent<eng::CircleCollider2D>(0.3f);
    rig.Health = &root.AddComponent<game::PlayerHealth>(game::PlayerHealth::Settings{true, 10, 1, nullptr});
    rig.Modifiers = &root.AddComponent<game::BulletModifiers>();

    game::GunFieldOfView::Settings enemies;
    enemies.VisionRadius = options.EnemyRadius;
    enemies.TargetMask = Mask({"Enemy"});
    // Walls block this sensor's sight, while the stones sensor below looks for walls and so names
    // no obstacles.
    enemies.ObstacleMask = Mask({"Walls"});
    enemies.UseCrosshair = true;
    enemies.CheckEnemies = true;
    rig.EnemySensor = &root.CreateChild("EnemySensor").AddComponent<game::GunFieldOfView>(enemies);
    game::GunFieldOfView::Settings stones;
    stones.VisionRadius = options.StonesRadius;
    stones.TargetMask = Mask({"Walls"});
    rig.StonesSensor = &root.CreateChild("StonesSensor").AddComponent<game::GunFieldOfView>(stones);

    auto& crosshair = s.CreateObject("Crosshair");
    rig.Crosshair = &crosshair.AddComponent<game::Crosshair>();
    // Switched off only once its component exists and is kept in the rig, so the crosshair starts
    // hidden but can still be reached.
    crosshair.SetActive(false);

    auto& holder = root.CreateChild("WeaponHolder");
    rig.HolderObject = &holder;
    holder.AddComponent<eng::AudioSource>();
    game::Inventory::Settings inventory;
    if (options.Pickaxe) {
        auto& pickaxe = s.Instantiate(eng::Prefabs::Get("Pickaxe"), std::nullopt, std::nullopt, &holder.GetTransform());
        // A local offset, so the pickaxe sits 0.3 from the holder wherever options.Position puts
        // the player.
        pickaxe.GetTransform().SetLocalPosition({0.3f, 0});
        rig.Pickaxe = pickaxe.GetComponent<game::Weapon>();
        // The same weapon is both the inventory's pickaxe and its first slot. Without a pickaxe
        // both fields keep their defaults.
        inventory.Pickaxe = rig.Pickaxe;
        inventory.Weapons = {rig.Pickaxe};
    }
    // This is the pool the rig exposes in Pools, so a test that inspects it sees what the
    // inventory uses.
    inventory.ArrowsPool = rig.Pools.Bullets;
    inventory.FieldOfView = rig.EnemySensor;
    rig.Inventory = &holder.AddComponent<game::Inventory>(inventory);
    rig.Holder = &holder.AddComponent<game::PlayerWeaponHolder>(
        options.HolderSettings, game::PlayerWeaponHolder::Links{rig.EnemySensor, rig.StonesSensor});

    game::PlayerInstaller::Links links;
    links._player = rig.Health;
    links._inventory = rig.Inventory;
    links._weaponHolder = rig.Holder;
    links._bulletModifiers = rig.Modifiers;
    links._crosshair = rig.Crosshair;
    s.CreateObject("PlayerInstaller").AddComponent<game::PlayerInstaller>(links);
    return rig;
}

// Bullets of a pool that are out.
inline int BulletsOut(const game::BulletsPool& pool) {
    int n = 0;
    // ActiveSelf reads the object's own switch, so an inactive parent doesn't change the count.
    // With 20 pooled bullets and 3 switched on, the result is 3.
    for (auto* b : pool.Pool()) n += b->GetGameObject().ActiveSelf() ? 1 : 0;
    return n;
}
inline int EffectsOut(const game::EffectsPool& pool) {
    int n = 0;
    // This pool holds game objects themselves, so no step from component to object is needed.
    for (auto* o : pool.Pool()) n += o->ActiveSelf() ? 1 : 0;
    return n;
}

// Fresh scenes, clock and seeded random for each test, with the weapon templates registered.
class WeaponsTest : public testsupport::SceneTest {
protected:
    void SetUp() override {
        // The base goes first because it resets the scene manager and the clock.
        SceneTest::SetUp();
        game::RegisterWeaponPrefabs();
        // A fixed seed gives each test the same random sequence, whatever ran before it.
        eng::Random::InitState(1234);
    }
};

// An enemy that notes every hit it takes.
class TestEnemy : public eng::Component, public game::IDamagable {
public:
    // Hits are kept in order and one by one, so a test can tell two hits of 1 from one hit of 2.
    // The damage type is dropped.
    void TakeDamage(int damage, game::DamageType) override { Damage.push_back(damage); }
    void Invulnerability() override {}
    eng::Transform& CenterPoint() override { return GetTransform(); }
    std::vector<int> Damage;
};

}  // namespace weapons_test
