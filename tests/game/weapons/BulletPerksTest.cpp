#include "WeaponsTestRig.h"
#include "engine/physics/Collider2D.h"
#include "game/weapons/EnemyBullet.h"
#include "game/weapons/ExplosionBullet.h"
#include "game/weapons/FreezeBullet.h"
#include "game/weapons/PlayerBullet.h"
#include "game/weapons/SineBullet.h"
#include "game/weapons/SplitBullet.h"
#include "game/weapons/VampireBullet.h"

using namespace game;
using namespace weapons_test;

namespace {

// A small range: the player's weapon side at the origin, a target 2 units to the right, and a pool
// that stands in for the explosions.
class BulletPerksTest : public WeaponsTest {
protected:
    enum class TargetKind { Enemy, Wall };

    void Build(TargetKind target = TargetKind::Enemy, int explosions = 3, int bullets = 20) {
        LoadScene([&](eng::Scene& s) {
            RigOptions options;
            options.Bullets = bullets;
            rig = BuildRig(s, options);
            explosionsPool = &s.CreateObject("Explosions").AddComponent<EffectsPool>(
                eng::Prefab{"Explosion", [](eng::GameObject&) {}}, explosions);
            enemyPool = &AddEnemyBulletPool(s, nullptr, 4);
            if (target == TargetKind::Enemy) {
                auto& o = s.CreateObject("Enemy");
                o.GetTransform().SetPosition({2, 0});
                o.SetLayer(Layer("Enemy"));
                o.AddComponent<eng::CircleCollider2D>(0.3f);
                enemy = &o.AddComponent<TestEnemy>();
            } else {
                Wall(s, {2.5f, 0});
            }
        });
        rig.Modifiers->SetExplosionsPool(explosionsPool);
        rig.Inventory->TakeWeapon("Pistol", 50);
        rig.Inventory->SelectWeapon(1);
        gun = rig.Inventory->CurrentWeapon()->GetGun();
    }

    // A bullet from the player's pool, armed through the perks with the given draws.
    PlayerBullet& Armed(float vampirism, float explosion, float freeze, eng::Vector2 at = {0.5f, 0}) {
        auto& bullet = static_cast<PlayerBullet&>(*rig.Pools.Bullets->GetArrow(at, {}));
        rig.Modifiers->InitBullet(bullet, 1, vampirism, explosion, freeze, false, false, false);
        return bullet;
    }

    // Flies the bullet along +x until it is back in its pool.
    void Fly(Bullet& bullet) {
        bullet.Shoot({1, 0}, 1, 10);
        for (int i = 0; i < 40 && bullet.GetGameObject().ActiveSelf(); ++i) RunFrames(1);
        ASSERT_FALSE(bullet.GetGameObject().ActiveSelf()) << "the bullet came back";
    }

    void AllPerksOn() {
        rig.Flags().VampirismEffect = true;
        rig.Flags().ExplosionEffect = true;
        rig.Flags().FreezeEffect = true;
    }

    Rig rig;
    EffectsPool* explosionsPool = nullptr;
    BulletsPool* enemyPool = nullptr;
    TestEnemy* enemy = nullptr;
    Gun* gun = nullptr;
};

struct Perks {
    bool Vampirism, Explosion, Freeze;
    bool operator==(const Perks&) const = default;
};
Perks PerksOf(PlayerBullet& b) {
    return {b.GetComponent<VampireBullet>()->ApplyEffect(), b.GetComponent<ExplosionBullet>()->ApplyEffect(),
            b.GetComponent<FreezeBullet>()->ApplyEffect()};
}

// Each perk is its own switch and its own draw, below the chance of 0.1.
TEST_F(BulletPerksTest, EachPerkNeedsItsSwitchAndADrawBelowItsChance) {
    Build();
    struct Case {
        const char* What;
        bool SwitchesOn;
        float V, E, F;
        Perks Expected;
    };
    const Case cases[] = {
        {"switches off", false, 0, 0, 0, {false, false, false}},
        {"all on, mixed draws", true, 0.05f, 0.5f, 0.09f, {true, false, true}},
        {"a draw of exactly the chance fails", true, 0.1f, 0.1f, 0.0999f, {false, false, true}},
        {"all on, all below", true, 0, 0.01f, 0.02f, {true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        rig.Flags().VampirismEffect = rig.Flags().ExplosionEffect = rig.Flags().FreezeEffect = c.SwitchesOn;
        auto& bullet = Armed(c.V, c.E, c.F);
        EXPECT_EQ(PerksOf(bullet), c.Expected);
        bullet.GetGameObject().SetActive(false);
    }
}

TEST_F(BulletPerksTest, TheFreeSecondVolleyDrawsOnlyWhileSwitchedOn) {
    Build();
    eng::Random::InitState(77);
    EXPECT_FALSE(rig.Modifiers->DoubleShot());
    eng::RandomGenerator replay(77);
    EXPECT_EQ(eng::Random::Value(), replay.Value()) << "no draw was taken while the switch is off";

    rig.Flags().DoubleShotEffect = true;
    int granted = 0;
    for (int i = 0; i < 2000; ++i) granted += rig.Modifiers->DoubleShot() ? 1 : 0;
    EXPECT_GT(granted, 120);
    EXPECT_LT(granted, 280) << "about one shot in ten";
}

TEST_F(BulletPerksTest, AVampireHitRefillsTheSelectedGunOnly) {
    struct Case {
        const char* What;
        int Slot;
        int Before, After;  // of the pistol (60 at most)
    };
    for (Case c : {Case{"pistol selected", 1, 30, 32}, Case{"pistol nearly full", 1, 59, 60},
                   Case{"pickaxe selected", 0, 30, 30}}) {
        SCOPED_TRACE(c.What);
        Build();
        rig.Flags().VampirismEffect = true;
        gun->SetBulletsLeft(c.Before);
        rig.Inventory->SelectWeapon(c.Slot);
        auto& bullet = Armed(0, 1, 1);
        Fly(bullet);
        EXPECT_EQ(enemy->Damage.size(), 1u);
        EXPECT_EQ(gun->BulletsLeft(), c.After);
    }
}

TEST_F(BulletPerksTest, AVampireBulletThatHitsAWallGivesNothing) {
    Build(TargetKind::Wall);
    rig.Flags().VampirismEffect = true;
    gun->SetBulletsLeft(30);
    Fly(Armed(0, 1, 1));
    EXPECT_EQ(gun->BulletsLeft(), 30);
}

TEST_F(BulletPerksTest, AnExplosionGoesOffWhereverTheBulletHits) {
    for (TargetKind target : {TargetKind::Enemy, TargetKind::Wall}) {
        SCOPED_TRACE(target == TargetKind::Enemy ? "enemy" : "wall");
        Build(target);
        rig.Flags().ExplosionEffect = true;
        auto& bullet = Armed(1, 0, 1);
        Fly(bullet);
        EXPECT_EQ(EffectsOut(*explosionsPool), 1);
        eng::Vector2 boom = explosionsPool->Pool()[0]->GetTransform().Position();
        EXPECT_NEAR(boom.x, bullet.GetTransform().Position().x, 1e-4f) << "at the bullet";
        EXPECT_GT(boom.x, 1.2f);
    }
}

TEST_F(BulletPerksTest, AFreezingBulletHandsTheEnemyToTheFreezer) {
    Build();
    std::vector<eng::GameObject*> frozen;
    FreezeBullet::FreezeHandler() = [&](eng::GameObject& other) {
        frozen.push_back(&other);
        return true;
    };
    rig.Flags().FreezeEffect = true;
    Fly(Armed(1, 1, 1));  // the draw fails: no freeze
    EXPECT_TRUE(frozen.empty());
    Fly(Armed(1, 1, 0));
    ASSERT_EQ(frozen.size(), 1u);
    EXPECT_EQ(frozen[0], &enemy->GetGameObject());
    FreezeBullet::FreezeHandler() = nullptr;
}

// Bullets are reused: one that flew with every perk and comes back as a fragment (launched with
// Shoot alone) must be a plain bullet.
TEST_F(BulletPerksTest, AReusedBulletNeverInheritsAnEarlierRoll) {
    Build(TargetKind::Enemy, 3, 1);  // one bullet, so the fragment is the same object
    AllPerksOn();
    gun->SetBulletsLeft(30);
    auto& first = Armed(0, 0, 0);
    EXPECT_EQ(PerksOf(first), (Perks{true, true, true}));
    Fly(first);
    EXPECT_EQ(gun->BulletsLeft(), 32);
    EXPECT_EQ(EffectsOut(*explosionsPool), 1);

    auto& again = static_cast<PlayerBullet&>(*rig.Pools.Bullets->GetArrow({0.5f, 0}, {}));
    ASSERT_EQ(&again, &first);
    EXPECT_EQ(PerksOf(again), (Perks{false, false, false}));
    Fly(again);
    EXPECT_EQ(gun->BulletsLeft(), 32) << "no refill from the fragment";
    EXPECT_EQ(EffectsOut(*explosionsPool), 1) << "no second explosion";
    EXPECT_EQ(enemy->Damage.size(), 2u);
}

// The perks' pools may run dry; the bullet that asked still goes home.
TEST_F(BulletPerksTest, EmptyPoolsNeverKeepTheParentBulletOut) {
    Build(TargetKind::Enemy, /*explosions=*/0, /*bullets=*/1);
    testsupport::LogCapture log;
    rig.Flags().ExplosionEffect = true;
    auto& bullet = static_cast<PlayerBullet&>(*rig.Pools.Bullets->GetArrow({0.5f, 0}, {}));
    // Splits into a pool with no free bullet (its only one is the parent) and explodes into none.
    rig.Modifiers->InitBullet(bullet, 1, 1, 0, 1, false, true, false);
    ASSERT_TRUE(bullet.IsSplit());
    Fly(bullet);
    EXPECT_EQ(enemy->Damage.size(), 1u);
    EXPECT_TRUE(log.ErrorContains("exhausted"));
    EXPECT_NE(rig.Pools.Bullets->GetArrow({}, {}), nullptr) << "the parent is free again";
}

// A companion launches its bullets with Shoot alone: whatever the bullet's last flight was armed with,
// and however it was switched off, it flies plain.
TEST_F(BulletPerksTest, AReusedPlayerBulletStartsWithoutItsLastFlightsModes) {
    Build(TargetKind::Wall);
    rig.Flags().ExplosionEffect = true;
    auto& bullet = static_cast<PlayerBullet&>(*rig.Pools.Bullets->GetArrow({0.5f, 0}, {}));
    rig.Modifiers->InitBullet(bullet, 1, 1, 0, 1, /*triggerBullet=*/false, /*split=*/true, /*bounce=*/true);
    ASSERT_TRUE(bullet.IsSplit());
    ASSERT_TRUE(bullet.IsBounce());
    rig.Pools.Bullets->DisableAll();  // not its own contact
    auto& again = static_cast<PlayerBullet&>(*rig.Pools.Bullets->GetArrow({0.5f, 0}, {}));
    ASSERT_EQ(&again, &bullet);
    EXPECT_FALSE(again.IsSplit());
    EXPECT_FALSE(again.IsBounce());
    EXPECT_FALSE(again.IsTriggerBullet());
    EXPECT_FALSE(again.GetComponent<eng::Collider2D>()->IsTrigger());
    EXPECT_EQ(PerksOf(again), (Perks{false, false, false}));
}

TEST_F(BulletPerksTest, AReusedSineBulletStartsPlain) {
    Build(TargetKind::Wall);
    auto* bullet = static_cast<EnemyBullet*>(enemyPool->GetArrow({0, 3}, {}));
    bullet->AddSineEffect({1, 0, 0});
    bullet->AddSplitEffect(rig.Pools.Bullets, 4);
    RunFrames(3);
    // Returned by someone else than its own contact (a shield, a dying boss).
    enemyPool->DisableAll();
    auto* again = static_cast<EnemyBullet*>(enemyPool->GetArrow({0, -3}, {}));
    ASSERT_EQ(again, bullet);
    EXPECT_FALSE(again->IsSineBullet());
    EXPECT_FALSE(again->IsSplitBullet());
    EXPECT_FALSE(again->GetComponent<SineBullet>()->Enabled());
    again->Shoot({0, -1}, 1, 5);
    RunFrames(10);
    EXPECT_NEAR(again->GetTransform().Position().x, 0, 1e-4f) << "a straight flight, no weave";
    EXPECT_LT(again->GetTransform().Position().y, -3.5f);
}

}  // namespace
