/*
 * Sets off explosions among targets and checks who is hurt, how often and for how long the blast
 * stays out. Switching the explosion's object on is what deals the damage, either through Explode
 * or when an effects pool hands a copy out, and the object switches itself off a second later.
 * Damage is dealt within that activation, so several checks follow it without running a frame.
 * Targets note their hits in a list, which shows both the amount and the number.
 */
#include "WeaponsTestRig.h"
#include "game/weapons/EffectPrefabs.h"
#include "game/weapons/Explosion.h"
#include "game/weapons/PlayerBullet.h"

using namespace game;
using namespace weapons_test;

namespace {

// A target on the enemies' layer: a circle of radius 0.3 that notes every hit.
TestEnemy& Target(eng::Scene& s, const char* name, eng::Vector2 at, const char* layer = "Enemy") {
    auto& o = s.CreateObject(name);
    o.GetTransform().SetPosition(at);
    o.SetLayer(Layer(layer));
    o.AddComponent<eng::CircleCollider2D>(0.3f);
    return o.AddComponent<TestEnemy>();
}

// A small patch of cave round an explosion of radius 1.5 at the origin that hurts enemies, walls
// and the player.
class ExplosionTest : public WeaponsTest {
protected:
    Explosion* explosion = nullptr;

    // Left inactive, so that the blast waits for Explode and the targets can be placed in any
    // order.
    eng::GameObject& AddExplosion(eng::Scene& s, float radius = 1.5f) {
        auto& o = s.CreateObject("Explosion");
        explosion = &o.AddComponent<Explosion>(Explosion::Settings{radius, Mask({"Enemy", "Walls", "Player"})});
        o.SetActive(false);
        return o;
    }
    // This sets off a new blast only if the object is inactive, so a second call has to wait until
    // the first blast has switched itself off.
    void Explode() {
        explosion->GetGameObject().SetActive(true);
    }
};

TEST_F(ExplosionTest, HurtsOnceEverythingOnItsLayersWithinItsRadius) {
    TestEnemy *near = nullptr, *grazed = nullptr, *far = nullptr, *offLayer = nullptr, *twoColliders = nullptr;
    TestStone* stone = nullptr;
    DamagableStone* both = nullptr;
    LoadScene([&](eng::Scene& s) {
        AddExplosion(s);
        near = &Target(s, "Near", {1, 0});
        grazed = &Target(s, "Grazed", {0, -1.75f});  // its edge 0.05 inside the circle
        far = &Target(s, "Far", {2, 0});              // its edge 0.2 outside
        offLayer = &Target(s, "Loot", {-1, 0}, "Loot");
        // Its centre is about 1.13 from the origin, so both the circle and the box added below lie
        // in reach. Hits are counted per collider, not per object.
        twoColliders = &Target(s, "TwoColliders", {-0.8f, -0.8f});
        twoColliders->GetGameObject().AddComponent<eng::BoxCollider2D>(eng::Vector2{0.4f, 0.4f});
        stone = &Stone(s, {0, 1.4f});
        // One component that can be hurt in both ways, with a separate record for each, so the
        // test can tell which way the explosion took.
        both = &Wall(s, {-1, 1}, {0.5f, 0.5f}, "DamagableStone").AddComponent<DamagableStone>();
    });
    RunFrames(1);
    Explode();
    // Three frames with the explosion still active, so a blast that hurt again on a later frame
    // would show up as extra entries.
    RunFrames(3);

    struct Case {
        const char* name;
        std::vector<int> damage;
        std::vector<int> actual;
    };
    // The damage lists are copied into the table here, so it has to be built after the blast.
    const Case cases[] = {
        {"an enemy in reach takes 5", {5}, near->Damage},
        {"a collider that only grazes the circle counts", {5}, grazed->Damage},
        {"an enemy whose collider stays outside takes nothing", {}, far->Damage},
        {"a layer the explosion does not hurt", {}, offLayer->Damage},
        {"two colliders in reach: two hits", {5, 5}, twoColliders->Damage},
        {"damageable and a stone: hurt only as a damageable", {5}, both->DamagableDamage},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.damage) << c.name;
    EXPECT_EQ(stone->Damage, 5) << "a stone in reach takes 5 as a stone";
    EXPECT_EQ(stone->Hits, 1);
    EXPECT_EQ(both->Hits, 0);
}

TEST_F(ExplosionTest, ThePlayersInvulnerabilityAbsorbsTheSecondHitOfOneBlast) {
    Rig rig;
    LoadScene([&](eng::Scene& s) {
        AddExplosion(s);
        rig = BuildRig(s, RigOptions{{0.5f, 0}});
        // A second collider on the character: both lie in reach.
        rig.Root->AddComponent<eng::BoxCollider2D>(eng::Vector2{0.3f, 0.3f}, eng::Vector2{0, 0.3f});
    });
    RunFrames(1);
    ASSERT_EQ(rig.Health->HP(), 10);
    // The first collider's hit starts the invulnerability, and the second arrives within the same
    // call and is absorbed. Without it the health would drop to 8 at once.
    Explode();
    EXPECT_EQ(rig.Health->HP(), 9) << "5 damage costs the player one point, and the second collider's hit none";
    EXPECT_TRUE(rig.Health->IsInvulnerable());

    // The blast is over after a second; the next one, after the player's window, costs one more.
    RunSeconds(1.1f);
    EXPECT_FALSE(explosion->GetGameObject().ActiveSelf()) << "the explosion switched itself off";
    EXPECT_FALSE(rig.Health->IsInvulnerable());
    // Works as a second blast because the object is inactive again by now.
    Explode();
    EXPECT_EQ(rig.Health->HP(), 8);
}

TEST_F(ExplosionTest, APooledExplosionActsOnlyWhenHandedOutAndIsFreeASecondLater) {
    // Must come before the scene is built, which looks the explosion prefab up by name.
    RegisterEffectPrefabs();
    TestEnemy* atOrigin = nullptr;
    TestEnemy* nearHit = nullptr;
    EffectsPool* pool = nullptr;
    LoadScene([&](eng::Scene& s) {
        // Stands where the pool's copies are created, so a copy that went off while the pool was
        // being filled would hurt it.
        atOrigin = &Target(s, "AtOrigin", {0, 0});
        // Half a unit from the blast at {5, 0}, while the enemy at the origin is 5 units away and
        // out of its reach.
        nearHit = &Target(s, "NearTheHit", {5.5f, 0});
        pool = &s.CreateObject("Explosions").AddComponent<EffectsPool>(
            eng::Prefabs::Get(EffectPrefabNames::Explosion), 2);
    });
    RunFrames(2);
    ASSERT_EQ(pool->Pool().size(), 2u);
    EXPECT_TRUE(atOrigin->Damage.empty()) << "filling the pool set nothing off where the copies were made";

    eng::GameObject* boom = pool->GetEffect({5, 0}, {});
    ASSERT_NE(boom, nullptr);
    EXPECT_EQ(nearHit->Damage, std::vector<int>{5});
    RunSeconds(0.98f);
    EXPECT_TRUE(boom->ActiveSelf());
    RunSeconds(0.04f);
    EXPECT_FALSE(boom->ActiveSelf()) << "free again after 1 s";
    EXPECT_EQ(nearHit->Damage, std::vector<int>{5}) << "one blast per hand-out";
    // With two copies in the pool, getting the same one back shows that the search starts at the
    // front and does not take turns. The call also sets off the second blast checked below.
    EXPECT_EQ(pool->GetEffect({5, 0}, {}), boom) << "and handed out again first";
    EXPECT_EQ(nearHit->Damage, (std::vector<int>{5, 5}));
}

TEST_F(ExplosionTest, AnExplodingBulletsBlastHurtsWhatStandsBesideTheTarget) {
    RegisterEffectPrefabs();
    Rig rig;
    TestEnemy *hit = nullptr, *beside = nullptr;
    EffectsPool* pool = nullptr;
    LoadScene([&](eng::Scene& s) {
        rig = BuildRig(s);
        pool = &s.CreateObject("Explosions").AddComponent<EffectsPool>(
            eng::Prefabs::Get(EffectPrefabNames::Explosion), 2);
        hit = &Target(s, "Hit", {2, 0});
        // The bullet flies along y = 0 and passes 0.9 below this enemy's edge, so only the blast
        // can hurt it. From the contact near {1.7, 0} the enemy's centre is about 1.34 away and
        // its edge about 1.04.
        beside = &Target(s, "Beside", {2.3f, 1.2f});
    });
    // The pool and the flag are both set before InitBullet, which passes the explosion on to the
    // bullet.
    rig.Modifiers->SetExplosionsPool(pool);
    rig.Flags().ExplosionEffect = true;
    RunFrames(1);
    auto& bullet = static_cast<PlayerBullet&>(*rig.Pools.Bullets->GetArrow({0.5f, 0}, {}));
    rig.Modifiers->InitBullet(bullet, 1, 1, 0, 1, false, false, false);  // only the explosion rolls true
    bullet.Shoot({1, 0}, 1, 10);
    for (int i = 0; i < 40 && bullet.GetGameObject().ActiveSelf(); ++i) RunFrames(1);
    ASSERT_FALSE(bullet.GetGameObject().ActiveSelf());
    EXPECT_EQ(hit->Damage, (std::vector<int>{1, 5})) << "the bullet's own hit, then the blast";
    EXPECT_EQ(beside->Damage, std::vector<int>{5}) << "the shipped blast reaches 1.5 units";
    // The loop ended with the bullet's flight, so the explosion is still within its one second and
    // counts as out.
    EXPECT_EQ(EffectsOut(*pool), 1);
}

}  // namespace
