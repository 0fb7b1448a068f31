/*
 * Arms a gun built in code and fires it by calling Shoot directly, so no target or attack timer is
 * involved. A test fills in the settings, Arm puts the gun into a fresh rig, and the results are
 * read from the bullet pool, the ammunition counter and its change event. Flags and hit points
 * have to be set after Arm, because Arm replaces the rig. Volleys draw from the one global random
 * generator, so tests that predict them copy or seed it just before the shot and repeat the draws
 * in order.
 */
#include <cmath>

#include "WeaponsTestRig.h"
#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenSystem.h"
#include "game/weapons/FirePoint.h"
#include "game/weapons/GunAnimations.h"
#include "game/weapons/PlayerBullet.h"

using namespace game;
using namespace weapons_test;

namespace {

// A gun made in code, so a test sets every value the volley uses.
void RegisterTestGun(const Gun::Settings& settings, bool withRecoil = false) {
    // Settings and recoil are captured by value, since the lambda runs later, when the weapon is
    // made, and must not depend on the caller's arguments. Tests that arm in a loop register the
    // same name again and count on the newest settings being used.
    eng::Prefabs::Register("TestGun", [settings, withRecoil](eng::GameObject& o) {
        o.SetLayer(Layer("PlayerWeapon"));
        Weapon::Settings w;
        w.Type = WeaponType::Range;
        w.AttackSpeed = 0.5f;
        o.AddComponent<Weapon>(w);
        auto& muzzle = o.CreateChild("FirePoint");
        muzzle.GetTransform().SetLocalPosition({0.5f, 0});
        muzzle.AddComponent<FirePoint>(FireType::Pistol);
        // Calling front() on an empty vector is undefined, so the emptiness check has to come
        // first.
        if (!settings.BulletTypes.empty() && settings.BulletTypes.front() == BulletType::Lazer)
            o.CreateChild("Beam").AddComponent<eng::LineRenderer>();
        if (withRecoil) o.AddComponent<GunAnimations>();
        o.AddComponent<Gun>(settings);
    });
}

class GunTest : public WeaponsTest {
protected:
    // The rig with the test gun taken into slot 1 and selected.
    Gun& Arm(const Gun::Settings& settings, RigOptions options = {}, bool withRecoil = false) {
        // The prefab has to be registered before TakeWeapon asks for it by name. BulletsLeft is
        // handed to TakeWeapon as well, so the gun starts with the count the test chose.
        RegisterTestGun(settings, withRecoil);
        LoadScene([&](eng::Scene& s) { rig = BuildRig(s, options); });
        rig.Inventory->TakeWeapon("TestGun", settings.BulletsLeft);
        EXPECT_TRUE(rig.Inventory->SelectWeapon(1));
        weapon = rig.Inventory->CurrentWeapon();
        return *weapon->GetGun();
    }
    Rig rig;
    Weapon* weapon = nullptr;
};

struct Counted {
    std::vector<std::pair<int, int>> Events;
    void Listen(Gun& gun) {
        // The handler keeps a pointer to this Counted, so the gun must not raise the event once
        // the Counted has gone out of scope.
        gun.BulletsLeftChanged.Add([this](int left, int max) { Events.emplace_back(left, max); });
    }
};

TEST_F(GunTest, TheCounterIsClampedAndEveryWriteIsReported) {
    Gun::Settings settings;
    settings.MaxBullets = 100;
    Gun& gun = Arm(settings);
    struct Case {
        int Written, Stored;
    };
    // With a maximum of 100, -5 is raised to 0 and 250 is cut to 100. 37 comes twice so that the
    // second write stores the value already there and must still raise the event.
    for (Case c : {Case{-5, 0}, Case{250, 100}, Case{37, 37}, Case{37, 37}}) {
        Counted counted;
        counted.Listen(gun);
        gun.SetBulletsLeft(c.Written);
        EXPECT_EQ(gun.BulletsLeft(), c.Stored) << c.Written;
        ASSERT_EQ(counted.Events.size(), 1u) << "raised also when nothing changed";
        EXPECT_EQ(counted.Events[0], (std::pair{c.Stored, 100}));
        // The counter object dies with this pass of the loop, while the gun lives on and is
        // written again in the next one.
        gun.BulletsLeftChanged.Clear();
    }
    EXPECT_FALSE(gun.IsBulletsFull());
    gun.SetBulletsLeft(100);
    EXPECT_TRUE(gun.IsBulletsFull());
}

TEST_F(GunTest, RechargeAddsATruncatedShareOfTheMaximum) {
    struct Case {
        int Max, Left;
        float Percent;
        int Expected;
    };
    // The share is cut to a whole number before it is added: 10 * 0.25 = 2.5 gives 2, so 5 becomes
    // 7, while 9 + 2 = 11 stops at the maximum of 10. Likewise 7 * 0.5 = 3.5 gives 3.
    for (Case c : {Case{10, 9, 0.25f, 10}, Case{10, 5, 0.25f, 7}, Case{100, 90, 0.25f, 100}, Case{7, 0, 0.5f, 3}}) {
        Gun::Settings settings;
        settings.MaxBullets = c.Max;
        settings.BulletsLeft = c.Left;
        Gun& gun = Arm(settings);
        Counted counted;
        counted.Listen(gun);
        gun.RechargeAmmo(c.Percent);
        EXPECT_EQ(gun.BulletsLeft(), c.Expected) << c.Max << " " << c.Left;
        EXPECT_EQ(counted.Events.size(), 1u);
    }
}

// The volley replayed from the same seeded generator: direction, speed, look, damage and rotation of
// every bullet follow the draws in their fixed order.
TEST_F(GunTest, AVolleyFollowsTheSeededDrawsFacingEitherWay) {
    for (bool left : {false, true}) {
        Gun::Settings settings;
        settings.BulletsPerShoot = 3;
        settings.Spread = 0.2f;
        settings.MinBulletSpeed = 5;
        settings.MaxBulletSpeed = 10;
        settings.BulletTypes = {BulletType::RoundSmall, BulletType::RoundBig, BulletType::RectangeSmall};
        settings.Damage = 2;
        settings.BulletsLeft = 10;
        Gun& gun = Arm(settings);
        rig.Flags().SpreadThreshold = 0.05f;
        rig.Flags().RangeExtraDamage = 1;
        rig.Flags().BandanaEquipped = true;
        rig.Health->SetHP(5);  // 10 / 5 = 2 > 1: the bandana adds one
        rig.EnemySensor->SetRotateLeft(left);
        const float z = 30;
        rig.HolderObject->GetTransform().SetLocalEulerAngles({0, 0, z});

        // This is a copy, so replaying leaves the global generator untouched. It has to be taken
        // after the setup and right before Shoot, or the two sequences would start at different
        // points.
        eng::RandomGenerator replay = eng::Random::Global();
        gun.Shoot();

        const eng::Vector2 axis{std::cos(z * eng::Deg2Rad), std::sin(z * eng::Deg2Rad)};
        const auto& pool = rig.Pools.Bullets->Pool();
        for (int i = 0; i < 3; ++i) {
            // The threshold is taken off the spread on both sides: 0.2 - 0.05 = 0.15.
            float r = replay.Range(-0.15f, 0.15f);
            // The three results are not used, but the draws must be consumed, or the look and
            // speed below would be read from the wrong numbers.
            replay.Value(), replay.Value(), replay.Value();  // the perk rolls
            BulletType look = settings.BulletTypes[replay.Range(0, 3)];
            float speed = replay.Range(5.0f, 10.0f);
            // The axis plus r times its perpendicular, not normalised. At 30 degrees with r = 0.1,
            // (0.866, 0.5) becomes about (0.816, 0.587), so a bullet off the axis flies slightly
            // faster than the drawn speed.
            eng::Vector2 d{axis.x - axis.y * r, axis.y + axis.x * r};
            // Rounding can push the cosine just past 1, where acos gives NaN, hence the clamp. The
            // angle has no sign, so the next line takes it from the side d lies on. For r = 0.1 it
            // is about 5.71 degrees: 35.71 facing right, 144.29 facing left.
            float angle = std::acos(std::clamp(eng::Vector2::Dot(axis, d) / d.Magnitude(), -1.0f, 1.0f)) * eng::Rad2Deg;
            float sign = d.y > axis.y ? 1.0f : -1.0f;
            float rotation = left ? 180 - z - sign * angle : z + sign * angle;

            Bullet& b = *pool[i];
            SCOPED_TRACE("bullet " + std::to_string(i) + (left ? " left" : " right"));
            EXPECT_TRUE(b.GetGameObject().ActiveSelf());
            eng::Vector2 v = b.Body()->Velocity();
            EXPECT_NEAR(v.x, d.x * speed, 1e-3f);
            EXPECT_NEAR(v.y, d.y * speed, 1e-3f);
            EXPECT_NEAR(b.GetTransform().LocalEulerAngles().z, rotation, 1e-3f);
            EXPECT_EQ(b.Damage(), 2 + 1 + 1);
            auto* sprite = b.GetComponent<eng::SpriteRenderer>();
            ASSERT_NE(sprite->GetSprite(), nullptr);
            // Indexed by the enum's numeric value, so the names must stay in the order of
            // BulletType.
            const char* names[] = {"bullet_rect_small", "bullet_rect_big", "bullet_round_xs", "bullet_round_small",
                                   "bullet_round_big"};
            EXPECT_EQ(sprite->GetSprite(), &eng::SpriteLibrary::Get(names[static_cast<int>(look)]));
            EXPECT_EQ(b.GetTransform().Position(), weapon->GetGameObject().GetTransform().TransformPoint({0.5f, 0}));
        }
        EXPECT_EQ(BulletsOut(*rig.Pools.Bullets), 3);
        EXPECT_EQ(gun.BulletsLeft(), 9) << "one bullet per shot, whatever the volley";
    }
}

TEST_F(GunTest, EnoughSpreadThresholdShootsStraightButNotALaser) {
    for (bool laser : {false, true}) {
        Gun::Settings settings;
        settings.BulletsPerShoot = 4;
        settings.Spread = 0.3f;
        settings.BulletsLeft = 5;
        if (laser) settings.BulletTypes = {BulletType::Lazer};
        Gun& gun = Arm(settings);
        // The threshold exceeds the spread of 0.3, which leaves an ordinary bullet no deviation at
        // all; the laser's draw ignores the threshold.
        rig.Flags().SpreadThreshold = 0.5f;
        gun.Shoot();
        int straight = 0;
        for (int i = 0; i < 4; ++i) {
            eng::Vector2 v = rig.Pools.Bullets->Pool()[i]->Body()->Velocity();
            straight += std::fabs(v.y) < 1e-4f ? 1 : 0;
        }
        EXPECT_EQ(straight, laser ? 0 : 4) << (laser ? "a laser spreads by its own spread" : "no spread left");
    }
}

TEST_F(GunTest, TheLastBulletIsShotThenTheGunFallsSilent) {
    Gun::Settings settings;
    settings.BulletsLeft = 1;
    settings.MaxBullets = 12;
    Gun& gun = Arm(settings);
    Counted counted;
    counted.Listen(gun);
    gun.Shoot();
    EXPECT_EQ(gun.BulletsLeft(), 0);
    ASSERT_EQ(counted.Events.size(), 1u);
    EXPECT_EQ(counted.Events[0], (std::pair{0, 12}));
    gun.Shoot();
    gun.Shoot();
    EXPECT_EQ(BulletsOut(*rig.Pools.Bullets), 1);
    EXPECT_EQ(counted.Events.size(), 1u) << "an empty gun raises nothing";
}

TEST_F(GunTest, ADryPoolEndsTheShotWithoutTakingABullet) {
    Gun::Settings settings;
    settings.BulletsPerShoot = 5;
    settings.BulletsLeft = 10;
    RigOptions options;
    // The pool holds two bullets for a volley of five, so the third request fails and the shot
    // stops before the counter is lowered.
    options.Bullets = 2;
    Gun& gun = Arm(settings, options);
    Counted counted;
    counted.Listen(gun);
    testsupport::LogCapture log;
    gun.Shoot();
    EXPECT_EQ(BulletsOut(*rig.Pools.Bullets), 2) << "the bullets already launched fly on";
    EXPECT_EQ(gun.BulletsLeft(), 10);
    EXPECT_TRUE(counted.Events.empty());
    EXPECT_TRUE(log.ErrorContains("exhausted"));
}

TEST_F(GunTest, ALaserShotDrawsItsBeamForHalfTheShootingSpeed) {
    Gun::Settings settings;
    settings.BulletTypes = {BulletType::Lazer};
    settings.ShootingSpeed = 1;
    settings.Spread = 0;
    settings.MaxBulletSpeed = 12;
    settings.Damage = 3;
    settings.BulletsLeft = 5;
    RigOptions options;
    options.EnemyRadius = 4;
    Gun& gun = Arm(settings, options);
    rig.Flags().RangeExtraDamage = 1;
    rig.Flags().BandanaEquipped = true;
    // One hit point would earn an ordinary bullet the bandana's extra damage, so the 4 expected
    // below (3 + 1 from the range bonus) shows that the laser leaves it out.
    rig.Health->SetHP(1);
    auto* beam = weapon->GetGameObject().GetComponentInChildren<eng::LineRenderer>(true);
    ASSERT_NE(beam, nullptr);
    EXPECT_FALSE(gun.IsLazerVisible());

    gun.Shoot();
    auto& bullet = static_cast<PlayerBullet&>(*rig.Pools.Bullets->Pool()[0]);
    eng::Vector2 muzzle = weapon->GetGameObject().GetTransform().TransformPoint({0.5f, 0});
    EXPECT_TRUE(gun.IsLazerVisible());
    EXPECT_EQ(beam->GetPosition(0), muzzle);
    EXPECT_NEAR(beam->GetPosition(1).x, muzzle.x + 4, 1e-4f) << "as long as the sensor's reach";
    EXPECT_TRUE(bullet.IsTriggerBullet());
    EXPECT_EQ(bullet.Damage(), 4) << "no bandana on a laser";
    EXPECT_NEAR(bullet.Body()->Velocity().x, 12, 1e-3f);
    EXPECT_EQ(bullet.GetComponent<eng::SpriteRenderer>()->GetSprite(), nullptr) << "the beam is what shows";

    // Half of a shooting speed of 1 is 0.5 s: the beam is still there at 0.44 s and gone at 0.54
    // s.
    RunSeconds(0.44f);
    EXPECT_TRUE(gun.IsLazerVisible());
    RunSeconds(0.1f);
    EXPECT_FALSE(gun.IsLazerVisible());
}

TEST_F(GunTest, ADoubleShotOnALaserAddsAnOrdinaryFreeVolley) {
    Gun::Settings settings;
    settings.BulletTypes = {BulletType::Lazer, BulletType::RoundBig};
    settings.MinBulletSpeed = 3;
    settings.MaxBulletSpeed = 4;
    settings.BulletsLeft = 5;
    Gun& gun = Arm(settings);
    rig.Flags().DoubleShotEffect = true;
    rig.Flags().BandanaEquipped = true;
    rig.Health->SetHP(1);
    // Find a seed whose double-shot roll succeeds, by replaying the laser volley's draws.
    for (uint64_t seed = 1;; ++seed) {
        eng::RandomGenerator g(seed);
        // A laser bullet draws its spread and three perk rolls but no look or speed, so the
        // double-shot roll is the fifth draw.
        g.Range(-0.1f, 0.1f), g.Value(), g.Value(), g.Value();
        if (g.Value() < 0.1f) {
            // The search has advanced only its own generator g. Nothing may draw between this call
            // and Shoot, or the roll found here would land elsewhere.
            eng::Random::InitState(seed);
            break;
        }
    }
    gun.Shoot();
    EXPECT_EQ(BulletsOut(*rig.Pools.Bullets), 2);
    EXPECT_EQ(gun.BulletsLeft(), 4) << "the extra volley is free";
    auto& extra = static_cast<PlayerBullet&>(*rig.Pools.Bullets->Pool()[1]);
    EXPECT_TRUE(extra.IsTriggerBullet());
    float speed = extra.Body()->Velocity().Magnitude();
    EXPECT_GE(speed, 3 * 0.99f);
    // The sideways part can lengthen the velocity by sqrt(1 + 0.1 * 0.1), about 1.005, and 1% is
    // left for rounding, so the limit is about 4.06.
    EXPECT_LE(speed, 4 * std::sqrt(1 + 0.01f) * 1.01f) << "a drawn speed, not the laser's";
    EXPECT_EQ(extra.Damage(), 2) << "the ordinary volley adds the bandana";
}

TEST_F(GunTest, RecoilKicksBackAndReturns) {
    Gun::Settings settings;
    settings.BulletsLeft = 5;
    Gun& gun = Arm(settings, {}, true);
    eng::Transform& t = weapon->GetTransform();
    const float x0 = t.LocalPosition().x;
    gun.Shoot();
    RunFrames(2);  // 0.04 s: kicked back and tilted
    EXPECT_LT(t.LocalPosition().x, x0);
    EXPECT_GT(t.LocalEulerAngles().z, 1.0f);
    RunSeconds(0.2f);
    EXPECT_NEAR(t.LocalPosition().x, x0, 1e-4f);
    // DeltaAngle compares around the circle, so a rest angle stored as just under 360 still counts
    // as 0.
    EXPECT_NEAR(eng::Mathf::DeltaAngle(t.LocalEulerAngles().z, 0), 0, 1e-3f);
}

}  // namespace
