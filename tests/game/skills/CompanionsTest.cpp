#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "AbilityFixture.h"
#include "DataErrorSupport.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/frame/FollowCamera.h"
#include "game/player/PlayerWeaponHolder.h"
#include "game/skills/DroidGuard.h"
#include "game/skills/MysteriousStranger.h"
#include "game/skills/StrangerTemplate.h"
#include "game/weapons/BulletsPool.h"
#include "game/weapons/Crosshair.h"
#include "game/weapons/FirePoint.h"
#include "game/weapons/GunFieldOfView.h"
#include "game/weapons/WeaponPrefabs.h"

using abilities_test::HitRecorder;
using abilities_test::Walker;

namespace {

constexpr float Dt = 0.02f;

class CompanionsTest : public testsupport::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        game::RegisterWeaponPrefabs();
        eng::AudioOutput::Shutdown();  // a fresh silent recorder
        eng::Random::InitState(3);
    }
    eng::NullAudioBackend& Played() { return *eng::AudioOutput::Recorder(); }

    // The pool lists resting bullets as well; an active game object marks a bullet in flight.
    static int BulletsOut(const game::BulletsPool& pool) {
        return static_cast<int>(std::count_if(pool.Pool().begin(), pool.Pool().end(),
                                              [](game::Bullet* b) { return b->GetGameObject().ActiveSelf(); }));
    }
    // The result is in pool order, which says nothing about a bullet's place in the fan, so
    // callers search it.
    static std::vector<eng::Vector2> VelocitiesOut(const game::BulletsPool& pool) {
        std::vector<eng::Vector2> out;
        for (game::Bullet* b : pool.Pool())
            if (b->GetGameObject().ActiveSelf()) out.push_back(b->Body()->Velocity());
        return out;
    }

    // Sounds are counted by the clip's name, "revolver". The fixture owns the clip because the
    // stranger's settings hold a plain pointer to it, which must stay valid while the scene runs.
    std::shared_ptr<eng::AudioClip> shot = std::make_shared<eng::AudioClip>("revolver", std::vector<float>(441, 0.1f));
};

// The stranger at the origin with revolvers facing right (and left, for a second one).
struct StrangerRig {
    game::MysteriousStranger* Stranger = nullptr;
    game::BulletsPool* Pool = nullptr;
};

// Must be called while the scene is being loaded. Without a poolSize the pool is large enough for
// the volleys tested here; a small one lets a test run it dry.
StrangerRig BuildStranger(eng::Scene& s, int bulletsToShot, int firePoints, const eng::AudioClip* sound, int poolSize = 100) {
    StrangerRig rig;
    rig.Pool = game::AddPlayerBulletPools(s, poolSize, 4).Bullets;
    auto& o = s.CreateObject("Stranger");
    o.AddComponent<eng::AudioSource>();
    game::MysteriousStranger::Settings settings;
    settings.BulletsToShot = bulletsToShot;
    settings.ShotSound = sound;
    settings.Bullets = rig.Pool;
    for (int i = 0; i < firePoints; ++i) {
        auto& point = o.CreateChild("Revolver" + std::to_string(i));
        // The first revolver keeps 0 degrees and faces right; those after it are turned by 180 and
        // face left.
        point.GetTransform().SetLocalEulerAngles({0, 0, i == 0 ? 0.0f : 180.0f});
        settings.FirePoints.push_back(&point.AddComponent<game::FirePoint>());
    }
    rig.Stranger = &o.AddComponent<game::MysteriousStranger>(settings);
    // Left inactive so that the stranger's clock starts when the test switches it on, not when the
    // scene loads.
    o.SetActive(false);
    return rig;
}

TEST_F(CompanionsTest, AStrangerVolleyIsAFanOfBulletsFromEveryRevolver) {
    struct Case {
        // A fan has a middle bullet and equally many on both sides, so its size is odd: 2 * (n /
        // 2) + 1 in whole numbers. 6 gives 7, 5 and 4 give 5, 2 gives 3 and 1 gives 1; two
        // revolvers double that.
        int BulletsToShot, FirePoints, Bullets;
    } cases[] = {
        {6, 2, 14},  // the shipped stranger: seven a revolver, not six
        {6, 1, 7}, {5, 1, 5}, {4, 1, 5}, {1, 1, 1}, {2, 2, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("bullets to shot " + std::to_string(c.BulletsToShot) + ", fire points " + std::to_string(c.FirePoints));
        ResetWorld();
        eng::AudioOutput::Shutdown();
        StrangerRig rig;
        LoadScene([&](eng::Scene& s) { rig = BuildStranger(s, c.BulletsToShot, c.FirePoints, shot.get()); });
        rig.Stranger->GetGameObject().SetActive(true);
        // 24 steps end just before the half second and two more end just after it, which pins the
        // first volley between 0.48 and 0.52 s without resting on rounding at exactly 0.5.
        RunSeconds(0.48f, Dt);
        EXPECT_EQ(BulletsOut(*rig.Pool), 0) << "the first volley comes after half a second";
        RunSeconds(0.04f, Dt);
        EXPECT_EQ(BulletsOut(*rig.Pool), c.Bullets);
        // FanSize is checked against the same number as the bullets in flight, so the formula and
        // the firing cannot drift apart.
        EXPECT_EQ(game::MysteriousStranger::FanSize(c.BulletsToShot) * c.FirePoints, c.Bullets);
        EXPECT_EQ(Played().CountOf("revolver"), static_cast<size_t>(c.FirePoints)) << "one sound a revolver";
    }
}

TEST_F(CompanionsTest, TheFanTurnsAndSlowsItsBulletsAwayFromTheAim) {
    StrangerRig rig;
    LoadScene([&](eng::Scene& s) { rig = BuildStranger(s, 6, 1, shot.get()); });
    rig.Stranger->GetGameObject().SetActive(true);
    RunSeconds(0.5f, Dt);
    std::vector<eng::Vector2> got = VelocitiesOut(*rig.Pool);
    ASSERT_EQ(got.size(), 7u);
    // Aim (1, 0): bullet i leaves along (1, 0.2 i) at 6 - 0.2 |i| (the direction's length counts).
    for (int i = -3; i <= 3; ++i) {
        // For i = 0 this wants (6, 0); for i = 3 the speed is 6 - 0.6 = 5.4 and the velocity (5.4,
        // 0.6 * 5.4) = (5.4, 3.24). Negative i mirrors y.
        const float speed = 6 - 0.2f * static_cast<float>(std::abs(i));
        const eng::Vector2 want{speed, 0.2f * static_cast<float>(i) * speed};
        const bool found = std::any_of(got.begin(), got.end(), [&](eng::Vector2 v) {
            return std::abs(v.x - want.x) < 1e-3f && std::abs(v.y - want.y) < 1e-3f;
        });
        EXPECT_TRUE(found) << "bullet " << i << " at (" << want.x << ", " << want.y << ")";
    }
}

TEST_F(CompanionsTest, TheStrangerFiresSixVolleysAndLeavesHalfASecondAfterTheLast) {
    StrangerRig rig;
    LoadScene([&](eng::Scene& s) { rig = BuildStranger(s, 6, 2, shot.get()); });
    eng::GameObject& stranger = rig.Stranger->GetGameObject();
    stranger.SetActive(true);
    std::vector<int> volleysAt;  // volleys fired by each half second
    // Volleys fall at 0.5, 1.0 and so on to 3.0 s. The seventh half second brings no volley but
    // ends with the stranger gone, hence the repeated 6 in the expected list.
    for (int step = 1; step <= 7; ++step) {
        RunSeconds(0.5f, Dt);
        volleysAt.push_back(rig.Stranger->Volleys());
        if (step < 7) {
            EXPECT_TRUE(stranger.ActiveSelf()) << step * 0.5f << " s";
        }
    }
    EXPECT_EQ(volleysAt, (std::vector<int>{1, 2, 3, 4, 5, 6, 6}));
    EXPECT_FALSE(stranger.ActiveSelf()) << "gone at 3.5 s";
    // Six volleys from two revolvers, one sound for each revolver and volley.
    EXPECT_EQ(Played().CountOf("revolver"), 12u);

    // Called again, it starts afresh.
    stranger.SetActive(true);
    RunSeconds(0.5f, Dt);
    // The count is back at 1 rather than going on to 7, so switching the object on resets both the
    // volleys and the clock.
    EXPECT_EQ(rig.Stranger->Volleys(), 1);
}

TEST_F(CompanionsTest, AnEmptyPoolCostsTheStrangerOnlyTheBulletsItLacks) {
    testsupport::LogCapture log;
    StrangerRig rig;
    // Two fans of seven want 14 bullets and the pool has 10, so four shots find nothing to fire.
    LoadScene([&](eng::Scene& s) { rig = BuildStranger(s, 6, 2, shot.get(), /*poolSize=*/10); });
    rig.Stranger->GetGameObject().SetActive(true);
    RunSeconds(0.5f, Dt);
    EXPECT_EQ(BulletsOut(*rig.Pool), 10);
    EXPECT_TRUE(log.ErrorContains("exhausted"));
    EXPECT_EQ(Played().CountOf("revolver"), 2u) << "both revolvers still sound";
}

// The droid at the origin with its own sensor and a muzzle 0.3 ahead, over a pool of player bullets.
class DroidTest : public CompanionsTest {
protected:
    game::DroidGuard* droid = nullptr;
    game::GunFieldOfView* sensor = nullptr;
    game::BulletsPool* pool = nullptr;
    HitRecorder* target = nullptr;

    // Fills the fixture's pointers with a new scene; after ResetWorld the old ones must not be
    // used until this has run again.
    void Build(eng::Vector2 targetAt) {
        LoadScene([&](eng::Scene& s) {
            pool = game::AddPlayerBulletPools(s, 10, 4).Bullets;
            auto& o = s.CreateObject("Droid");
            game::GunFieldOfView::Settings eyes;
            eyes.VisionRadius = 5;
            eyes.TargetMask = eng::LayerMask::GetMask({"Enemy"});
            eyes.ObstacleMask = eng::LayerMask::GetMask({"Walls"});
            eyes.CheckEnemies = true;
            eyes.Companion = true;
            // The sensor and the muzzle are made before the droid because its settings point to
            // both.
            sensor = &o.AddComponent<game::GunFieldOfView>(eyes);
            auto& muzzle = o.CreateChild("ShootingPoint");
            // A local offset, so the muzzle swings round with the droid when it turns to aim.
            muzzle.GetTransform().SetLocalPosition({0.3f, 0});
            game::DroidGuard::Settings settings;
            settings.FieldOfView = sensor;
            settings.ShootingSpeed = 0.6f;
            settings.ShootingPoint = &muzzle.GetTransform();
            settings.Bullets = pool;
            droid = &o.AddComponent<game::DroidGuard>(settings);
            target = &Walker(s, "Target", targetAt);
        });
    }
};

TEST_F(DroidTest, TheDroidShootsWhatItsSensorHoldsAndFlipsToAimLeft) {
    struct Case {
        const char* What;
        eng::Vector2 At;
        float ScaleY;
    } cases[] = {{"to the right", {3, 1}, 1}, {"to the left", {-3, 1}, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        ResetWorld();
        Build(c.At);
        RunSeconds(0.3f, Dt);
        ASSERT_EQ(droid->TrackedTarget(), &target->GetGameObject());
        // The angle from atan2 lies between -180 and 180, while the transform's is compared within
        // 0 to 360, so the check wraps it. (3, 1) gives about 18.4 degrees and (-3, 1) about
        // 161.6; the wrap would matter for a target below the droid.
        const float angle = std::atan2(c.At.y, c.At.x) * eng::Rad2Deg;
        EXPECT_NEAR(droid->GetTransform().LocalEulerAngles().z, std::fmod(angle + 360, 360.0f), 1e-3f);
        // Turned past the vertical, the picture would stand on its head; a y scale of -1 sets it
        // upright again.
        EXPECT_FLOAT_EQ(droid->GetTransform().LocalScale().y, c.ScaleY) << "never drawn upside down";
        RunSeconds(1.5f, Dt);
        ASSERT_FALSE(target->Hits.empty()) << "its shots fly at the target";
        EXPECT_EQ(target->Hits.front().first, game::DroidGuard::ShotDamage);
    }
}

TEST_F(DroidTest, WithoutATargetTheDroidRestsAndItsTimerWaits) {
    Build({3, 0});
    eng::GameObject& enemy = target->GetGameObject();
    RunSeconds(0.3f, Dt);
    const float before = droid->Timer();
    EXPECT_GT(before, 0) << "counting towards a shot";
    EXPECT_EQ(BulletsOut(*pool), 0);
    enemy.SetActive(false);  // out of sight
    RunSeconds(0.1f, Dt);
    EXPECT_EQ(droid->TrackedTarget(), nullptr);
    EXPECT_FLOAT_EQ(droid->GetTransform().LocalEulerAngles().z, 0) << "back at rest";
    // Read anew instead of reusing the earlier value, because the timer may have moved on before
    // the sensor let go of the target.
    const float resting = droid->Timer();
    RunSeconds(2, Dt);
    EXPECT_FLOAT_EQ(droid->Timer(), resting) << "the timer waits";
    EXPECT_EQ(BulletsOut(*pool), 0);
    EXPECT_TRUE(target->Hits.empty());

    enemy.SetActive(true);
    RunSeconds(0.9f, Dt);
    // Either sign of a shot will do: a bullet still in flight, or a recorded hit if it has already
    // landed and gone back to the pool.
    EXPECT_FALSE(target->Hits.empty() && BulletsOut(*pool) == 0) << "with a target again it shoots";
}

TEST(StrangerDataTest, AStrangerNeedsARevolverAndABulletAFan) {
    struct Case {
        const char* Json;
        // Matched as a part of the message. The first case spells out the asset path, the field
        // and the reason; the others ask that the right field is named.
        const char* Error;
    } cases[] = {
        {R"({"FirePoints": []})", "skills/companions/Test: field 'FirePoints': needs at least one fire point"},
        {R"({})", "field 'FirePoints'"},
        {R"({"FirePoints": [{"At": [0, 0]}], "BulletsToShot": 0})", "field 'BulletsToShot'"},
        {R"({"FirePoints": [{"At": [0, 0]}], "ShotSound": "nothing"})", "field 'ShotSound'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Json);
        // ReadError returns the text of the refusal. Data that was accepted would not give the
        // expected field name, and the check below would fail.
        const std::string error = skills_test::ReadError<game::StrangerTemplate>(c.Json, "skills/companions/Test");
        EXPECT_NE(error.find(c.Error), std::string::npos) << "refused with: " << error;
    }
}

}  // namespace
