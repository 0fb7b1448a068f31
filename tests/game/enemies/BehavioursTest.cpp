/*
 * Drives three enemy behaviours, a rolling scout, a biting snow dog and a spell-casting goblin,
 * frame by frame in the fixture's level. A test sets PlayerStart first, calls Load, then spawns a
 * shipped prefab or builds a goblin by hand. From there it alternates running time with reading
 * the behaviour's flags and timer, the path follower, the player's hit points, the log or the
 * bullets in the Arrows pool. Timed steps are checked from both sides, just before and just after
 * the moment they are due. The death tests run on well past that moment, to show that nothing
 * pending still fires.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "EnemyFixture.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/enemies/EnemyWeaponsHolder.h"
#include "game/enemies/GoblinScoutBehaviour.h"
#include "game/enemies/SnowDogBehaviour.h"
#include "game/enemies/TecnoGoblinBehaviour.h"

using namespace enemytest;

namespace {

// Keeps the pool's own order, which the ring tests rely on when they compare whole lists of
// directions. Idle pooled bullets are inactive and left out.
std::vector<game::Bullet*> FlyingBullets(const game::BulletsPool& pool) {
    std::vector<game::Bullet*> out;
    for (auto* bullet : pool.Pool())
        if (bullet->GetGameObject().ActiveSelf()) out.push_back(bullet);
    return out;
}

// The direction of a velocity in whole degrees, 0 to 359.
int DegreesOf(eng::Vector2 v) {
    // Rounding comes first so that float noise such as 29.9999 reads as 30. atan2 gives -180 to
    // 180, so a bullet at 308 degrees arrives as -52, and -52 + 360 = 308; the modulo brings 360
    // back to 0.
    const int d = static_cast<int>(std::lround(std::atan2(v.y, v.x) * eng::Rad2Deg));
    return (d + 360) % 360;
}

// Matches whole lines, so a longer message that merely contains the text is not counted.
int Count(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

// The shipped behaviour enemies in the fixture's level, with a player that bullets pass through
// (a trigger), so that everything fired stays counted.
class Behaviours : public EnemyScene {
protected:
    void Load(Pools pools = {}) {
        EnemyScene::Load(pools);
        Player->GetComponent<eng::CircleCollider2D>()->SetIsTrigger(true);
    }
    game::Enemy& SpawnShipped(const char* name, eng::Vector2 at) {
        game::Enemy& enemy = Spawn(eng::Prefabs::Get(name), at);
        return enemy;
    }
    // Dereferences the component without a check, so the enemy must carry a PathFollower.
    eng::PathFollower& FollowerOf(game::Enemy& enemy) { return *enemy.GetComponent<eng::PathFollower>(); }
    std::string StateOf(game::Enemy& enemy) { return enemy.GetComponent<eng::Animator>()->CurrentState(); }
    // Runs frames until `done` holds; false if `seconds` pass first.
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        // Counts in frames of 0.02 s. Adding 0.5 rounds to the nearest frame, so 0.5 s is 25
        // frames even if the division lands just under 25.
        for (int frame = 0; frame < static_cast<int>(seconds / 0.02f + 0.5f); ++frame) {
            if (done()) return true;
            RunFrames(1);
        }
        // One more look after the last frame, so a condition that this frame brought about still
        // counts.
        return done();
    }
};

// --- the goblin scout ---

TEST_F(Behaviours, AScoutWithNothingNearNeverRollsAndRollsTheFirstFrameSomethingComesNear) {
    PlayerStart = {40, 0};  // beyond its sensor and its obstacle detector
    Load();
    game::Enemy& scout = SpawnShipped("CaveGoblinScout", {0, 0});
    auto* roll = scout.GetComponent<game::GoblinScoutBehaviour>();
    ASSERT_NE(roll, nullptr);
    // Remembered because a roll moves the scout to another layer and has to put this one back at
    // its end.
    const int walking = scout.GetGameObject().Layer();
    RunSeconds(12);
    EXPECT_FALSE(roll->IsRolling());
    EXPECT_GT(roll->Timer(), roll->GetSettings().SkillTimer) << "the cooled-down timer waits";

    // The player steps within reach: it rolls on that frame, in place (it chases nothing yet).
    Player->GetTransform().SetPosition({1.5f, 0});
    RunFrames(1);
    ASSERT_TRUE(roll->IsRolling());
    EXPECT_EQ(roll->Timer(), 0);
    EXPECT_EQ(scout.GetGameObject().Layer(), Layer(game::GoblinScoutBehaviour::RollLayer));
    EXPECT_FALSE(FollowerOf(scout).Enabled());
    EXPECT_EQ(scout.GetComponent<eng::Rigidbody2D>()->Velocity(), eng::Vector2{}) << "no path: a roll in place";
    // The animator is read one frame after the roll's flag went up.
    RunFrames(1);
    EXPECT_EQ(StateOf(scout), "roll");

    // One frame has passed since the roll began, so this looks at 0.92 s and the next check at
    // 1.04 s: the roll must end between the two.
    RunSeconds(0.9f);
    EXPECT_TRUE(roll->IsRolling());
    RunSeconds(0.12f);
    EXPECT_FALSE(roll->IsRolling());
    EXPECT_TRUE(FollowerOf(scout).Enabled());
    EXPECT_EQ(scout.GetGameObject().Layer(), walking);
}

TEST_F(Behaviours, AScoutRollsAlongItsChaseAndADeathMidRollLeavesTheBodyStill) {
    PlayerStart = {0, 0};
    Load();
    game::Enemy& scout = SpawnShipped("CaveGoblinScout", {2, 0});
    auto* roll = scout.GetComponent<game::GoblinScoutBehaviour>();
    auto& follower = FollowerOf(scout);
    follower.CanMove = false;  // it plans its way to the player but stays put, so it is near when it rolls
    auto* body = scout.GetComponent<eng::Rigidbody2D>();
    ASSERT_TRUE(RunUntil([&] { return roll->IsRolling(); }, 6));
    // One push of the roll's size, toward the player.
    EXPECT_NEAR(body->Velocity().x, -roll->GetSettings().RollForce, 1e-3f);
    // The player stands at x = 0 and the scout at x = 2 on the same height, so the push is all
    // negative x with nothing in y.
    EXPECT_NEAR(body->Velocity().y, 0, 1e-3f);

    // Well inside the roll, which the test above shows to last more than 0.9 s, so the death
    // interrupts it.
    RunSeconds(0.3f);
    scout.TakeDamage(100);
    ASSERT_TRUE(scout.IsDead());
    EXPECT_FALSE(roll->Enabled());
    EXPECT_FALSE(roll->IsRolling());
    RunSeconds(0.8f);  // the death's slide is over
    // Taken once the slide is over. The next two seconds reach far past the time the roll would
    // have ended, so a leftover roll end would show as a moved body, a running follower or a
    // changed layer.
    const eng::Vector2 lying = scout.GetTransform().Position();
    RunSeconds(2);
    EXPECT_FALSE(follower.Enabled()) << "the roll's end never came to switch it back on";
    EXPECT_EQ(scout.GetTransform().Position(), lying);
    EXPECT_EQ(body->Velocity(), eng::Vector2{});
    EXPECT_EQ(scout.GetGameObject().Layer(), Layer(game::EnemyAnimator::DeadLayer));
}

// --- the snow dog ---

TEST_F(Behaviours, ASnowDogStopsBitesAfterItsWaitAndRunsOn) {
    testsupport::LogCapture log;
    PlayerStart = {0, 0};
    Load();
    // Kept out of reach at first: its bite timer runs all the same.
    game::Enemy& dog = SpawnShipped("FrostSnowDog", {3, 0});
    auto* bite = dog.GetComponent<game::SnowDogBehaviour>();
    ASSERT_NE(bite, nullptr);
    auto& follower = FollowerOf(dog);
    follower.CanMove = false;
    // The timer runs past its limit with no bite, so the bite further down waits on distance
    // alone.
    RunSeconds(bite->GetSettings().AttackTimer + 1);
    EXPECT_FALSE(bite->IsBiting());
    EXPECT_GT(bite->Timer(), bite->GetSettings().AttackTimer);

    // Within reach it bites on the next frame: it stops, and the bite lands one wait later.
    dog.GetTransform().SetPosition({0.7f, 0});
    RunFrames(2);
    ASSERT_TRUE(bite->IsBiting());
    EXPECT_FALSE(follower.Enabled());
    EXPECT_EQ(StateOf(dog), "attack");
    const float wait = bite->GetSettings().AttackTime;
    // The bite began during the last two frames, so this stops 0.02 to 0.06 s short of the moment
    // it lands. The 0.1 s that follow carry the clock past it.
    RunSeconds(wait - 0.06f);
    EXPECT_EQ(Player->HP(), 10);
    EXPECT_EQ(Count(log.Infos(), "snow dog bites"), 0);
    RunSeconds(0.1f);
    EXPECT_EQ(Player->HP(), 9);
    EXPECT_EQ(Count(log.Infos(), "snow dog bites"), 1);
    EXPECT_FALSE(follower.Enabled());
    // The dog stays put for a second wait after the bite lands, and only then does its follower
    // come back on.
    RunSeconds(wait);
    EXPECT_FALSE(bite->IsBiting());
    EXPECT_TRUE(follower.Enabled());
}

TEST_F(Behaviours, ASnowDogBiteMissesAPlayerWhoLeftTheCircleInTime) {
    testsupport::LogCapture log;
    PlayerStart = {0, 0};
    Load();
    game::Enemy& dog = SpawnShipped("FrostSnowDog", {0.7f, 0});
    auto* bite = dog.GetComponent<game::SnowDogBehaviour>();
    FollowerOf(dog).CanMove = false;
    ASSERT_TRUE(RunUntil([&] { return bite->IsBiting(); }, bite->GetSettings().AttackTimer + 1));
    RunSeconds(0.2f);
    // Moves the player from 0.7 to 2.2 units away while the bite is still pending.
    Player->GetTransform().SetPosition({-1.5f, 0});
    RunSeconds(0.4f);
    // The line is logged for a bite that hits nobody too. It proves that the bite took place, so
    // the untouched hit points mean a miss and not a bite that never came.
    EXPECT_EQ(Count(log.Infos(), "snow dog bites"), 1);
    EXPECT_EQ(Player->HP(), 10);
}

TEST_F(Behaviours, ADogKilledMidBiteNeitherBitesNorRunsOn) {
    testsupport::LogCapture log;
    PlayerStart = {0, 0};
    Load();
    game::Enemy& dog = SpawnShipped("FrostSnowDog", {0.7f, 0});
    auto* bite = dog.GetComponent<game::SnowDogBehaviour>();
    auto& follower = FollowerOf(dog);
    follower.CanMove = false;
    ASSERT_TRUE(RunUntil([&] { return bite->IsBiting(); }, bite->GetSettings().AttackTimer + 1));
    RunSeconds(0.2f);
    dog.TakeDamage(100);
    ASSERT_TRUE(dog.IsDead());
    // Long enough for the pending bite to land and for new ones to start, with the player still
    // 0.7 units away.
    RunSeconds(3 * bite->GetSettings().AttackTimer);
    EXPECT_EQ(Count(log.Infos(), "snow dog bites"), 0);
    EXPECT_EQ(Player->HP(), 10);
    EXPECT_FALSE(bite->IsBiting());
    EXPECT_FALSE(follower.Enabled());
}

// --- the tecno goblin ---

// A goblin built by hand: the spells of `settings`, fired from the fixture's pool, facing right.
class Caster : public Behaviours {
protected:
    // Needs Load first, since the holder takes the fixture's Arrows pool. The detector and the
    // holder are made before the behaviour because its links point at them. The first link stays
    // null, and the tests call the spells directly.
    game::TecnoGoblinBehaviour& Build(game::TecnoGoblinBehaviour::Settings settings, eng::Vector2 at = {0, 0}) {
        auto& o = Active().CreateObject("Goblin");
        o.GetTransform().SetPosition(at);
        game::TargetDetector::Settings sensor;
        sensor.TargetDetectionRange = 6;
        sensor.PlayerLayer = Mask({"Player"});
        auto& detector = o.AddComponent<game::TargetDetector>(sensor);
        auto& holder = o.CreateChild("Holder").AddComponent<game::EnemyWeaponsHolder>();
        holder.ArrowsPool = Arrows;
        return o.AddComponent<game::TecnoGoblinBehaviour>(settings, game::TecnoGoblinBehaviour::Links{nullptr, &detector, &holder});
    }
};

TEST_F(Caster, TheRingSpellFiresItsBulletsAtWholeDegreesRoundTheGoblinsFacing) {
    struct Case {
        int bullets;
        std::vector<int> degrees;
    };
    // Directions are multiples of 360 / bullets cut down to whole degrees. With 7 bullets the step
    // is 51.43, so the third flies at 102 (from 102.86) and the last at 308 (from 308.57).
    // DegreesOf rounds to nearest, so it would report 309 if the spell kept the fraction. No
    // bullets must simply give an empty ring.
    const Case cases[] = {
        {12, {0, 30, 60, 90, 120, 150, 180, 210, 240, 270, 300, 330}},
        {7, {0, 51, 102, 154, 205, 257, 308}},
        {1, {0}},
        {0, {}},
    };
    Pools pools;
    pools.Arrows = 12;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bullets);
        // A fresh level for each case, so that bullets of the previous ring are not counted again.
        Load(pools);
        game::TecnoGoblinBehaviour::Settings settings;
        settings.BulletsForRoundAttack = c.bullets;
        auto& goblin = Build(settings, {5, 5});
        RunFrames(1);
        goblin.RoundAttack();
        std::vector<int> seen;
        for (auto* bullet : FlyingBullets(*Arrows)) {
            EXPECT_EQ(bullet->GetTransform().Position(), (eng::Vector2{5, 5}));
            EXPECT_NEAR(bullet->Body()->Velocity().Magnitude(), game::TecnoGoblinBehaviour::RoundBulletSpeed, 1e-3f);
            seen.push_back(DegreesOf(bullet->Body()->Velocity()));
        }
        EXPECT_EQ(seen, c.degrees);
    }
}

TEST_F(Caster, TheRingTurnsWithTheGoblinAndAnExhaustedPoolCostsOnlyTheMissingBullets) {
    Pools pools;
    pools.Arrows = 5;
    Load(pools);
    game::TecnoGoblinBehaviour::Settings settings;
    settings.BulletsForRoundAttack = 4;
    auto& goblin = Build(settings);
    goblin.GetTransform().SetEulerAngles({0, 0, 90});  // facing up
    RunFrames(1);
    goblin.RoundAttack();
    goblin.RoundAttack();
    std::vector<int> seen;
    for (auto* bullet : FlyingBullets(*Arrows)) seen.push_back(DegreesOf(bullet->Body()->Velocity()));
    // Four bullets are 90 degrees apart, starting from the facing of 90: 90, 180, 270 and 360,
    // read as 0. The second ring finds one bullet left in the pool of five, fires it at 90 and
    // goes without the other three.
    EXPECT_EQ(seen, (std::vector<int>{90, 180, 270, 0, 90}));
}

TEST_F(Caster, TheAimedSpellFiresAtASeenPlayerWithinAQuarterOfTheDistanceSideways) {
    PlayerStart = {4, 3};
    Load();
    auto& goblin = Build({});
    // Unseen yet (the sensor has not looked): nothing.
    goblin.BurstAttack();
    EXPECT_EQ(Flying(*Arrows), 0);
    RunSeconds(0.15f);
    goblin.BurstAttack();
    const auto bullets = FlyingBullets(*Arrows);
    ASSERT_EQ(static_cast<int>(bullets.size()), goblin.GetSettings().BulletsForBurstAttack);
    const eng::Vector2 toPlayer = eng::Vector2{4, 3}.Normalized();
    // A sideways offset in proportion to the distance gives the same largest angle at any range.
    // The player is 5 units away, so a quarter of that is 1.25 sideways, or about 14 degrees.
    const float widest = std::atan(game::TecnoGoblinBehaviour::BurstSpread) * eng::Rad2Deg;
    bool speedsDiffer = false;
    for (auto* bullet : bullets) {
        const eng::Vector2 v = bullet->Body()->Velocity();
        const float speed = v.Magnitude();
        EXPECT_GE(speed, game::TecnoGoblinBehaviour::BurstMinSpeed - 1e-3f);
        EXPECT_LE(speed, game::TecnoGoblinBehaviour::BurstMaxSpeed + 1e-3f);
        speedsDiffer = speedsDiffer || std::abs(speed - bullets.front()->Body()->Velocity().Magnitude()) > 0.01f;
        EXPECT_LE(std::abs(eng::Vector2::SignedAngle(toPlayer, v)), widest + 1e-3f);
    }
    EXPECT_TRUE(speedsDiffer) << "each bullet has a speed of its own";
}

TEST_F(Caster, CastsOnTheFirstFrameItSeesThePlayerOnceItsPauseIsOverThenPausesAnew) {
    PlayerStart = {30, 0};
    Load();
    game::Enemy& goblin = SpawnShipped("CaveTecnoGoblin", {0, 0});
    goblin.GetComponent<eng::PathFollower>()->CanMove = false;
    auto* caster = goblin.GetComponent<game::TecnoGoblinBehaviour>();
    ASSERT_NE(caster, nullptr);
    // Longer than the longest pause that can be drawn, so only the unseen player holds the cast
    // back.
    RunSeconds(caster->GetSettings().MaxAttackSpeed + 1);
    EXPECT_EQ(StateOf(goblin), "idle");
    EXPECT_EQ(Flying(*Arrows), 0);
    const float pause = caster->NextTimeToAttack();

    Player->GetTransform().SetPosition({3, 0});
    // The timer returns to 0 on the frame of the cast, which makes it the mark of that frame. The
    // half second leaves the sensor time to notice the player.
    ASSERT_TRUE(RunUntil([&] { return caster->Timer() == 0; }, 0.5f));
    EXPECT_NE(caster->NextTimeToAttack(), pause) << "a new pause is drawn with the cast";
    EXPECT_GE(caster->NextTimeToAttack(), caster->GetSettings().MinAttackSpeed);
    EXPECT_LE(caster->NextTimeToAttack(), caster->GetSettings().MaxAttackSpeed);
    RunFrames(1);
    EXPECT_EQ(StateOf(goblin), "cast");
    // The spell leaves at the animation's event, a moment into the cast.
    EXPECT_EQ(Flying(*Arrows), 0);
    RunSeconds(0.4f);
    const int fired = Flying(*Arrows);
    // Either spell may have been picked, so the count has to match one of the two.
    EXPECT_TRUE(fired == caster->GetSettings().BulletsForRoundAttack ||
                fired == caster->GetSettings().BulletsForBurstAttack)
        << fired;
}

TEST_F(Caster, ADeadCasterCastsNothingNotEvenTheSpellItsLastCastPicked) {
    Load();
    // Killed during the cast animation, before its event.
    game::Enemy& first = SpawnShipped("CaveTecnoGoblin", {3, 0});
    auto* caster = first.GetComponent<game::TecnoGoblinBehaviour>();
    ASSERT_TRUE(RunUntil([&] { return StateOf(first) == "cast"; }, caster->GetSettings().MaxAttackSpeed + 1));
    first.TakeDamage(100);
    // Killed between the event and the spell it picked.
    game::Enemy& second = SpawnShipped("CaveTecnoGoblin", {-3, 0});
    Settle();
    // Called directly in place of the animation's event. The death follows with no frame in
    // between, so the picked spell has not left yet.
    second.GetComponent<game::TecnoGoblinBehaviour>()->Attack();
    second.TakeDamage(100);
    ASSERT_TRUE(first.IsDead());
    ASSERT_TRUE(second.IsDead());
    RunSeconds(12);
    EXPECT_EQ(Flying(*Arrows), 0);
    EXPECT_FALSE(caster->Enabled());
}

TEST_F(Caster, AGoblinWithoutSpellsSaysSoAndCastsNothing) {
    testsupport::LogCapture log;
    Load();
    game::TecnoGoblinBehaviour::Settings none;
    // With no names to pick from, Attack has to report an error and fire nothing.
    none.SkillNames.clear();
    auto& goblin = Build(none);
    RunFrames(1);
    goblin.Attack();
    RunFrames(2);
    EXPECT_EQ(Flying(*Arrows), 0);
    EXPECT_TRUE(log.ErrorContains("has no spells"));
}

}  // namespace
