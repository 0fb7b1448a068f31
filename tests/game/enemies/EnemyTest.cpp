#include <gtest/gtest.h>

#include "EnemyFixture.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/steering/Movement.h"

using namespace enemytest;

namespace {

class EnemyDeath : public EnemyScene {};

TEST_F(EnemyDeath, RunsItsStepsInOrderOnceAndLeavesABodyThatNothingMoves) {
    Load();
    game::Enemy& enemy = SpawnTest();
    Settle();
    // Watching starts after the spawn, so the count raised by adding the enemy is not in the
    // trace.
    Watch(enemy);
    eng::GameObject& body = enemy.GetGameObject();
    auto* movement = body.GetComponent<game::EnemyMovement>();

    enemy.TakeDamage(3);
    // The loot entry's text comes from RecordingLoot, which looks for a running counter routine at
    // the drop. This was the only enemy, so the count of 0 had already started the exit wait.
    EXPECT_EQ(Events, (Trace{"life steal", "dead", "count 0/1", "loot after exit wait began"}));
    EXPECT_TRUE(enemy.IsDead());
    EXPECT_FALSE(enemy.Enabled());
    EXPECT_FALSE(movement->Enabled());
    EXPECT_FALSE(body.GetComponent<eng::PathFollower>()->Enabled());
    EXPECT_EQ(body.Layer(), Layer("TransparentObjects"));
    EXPECT_EQ(body.GetComponent<eng::SpriteRenderer>()->GetColor(), (eng::Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_FALSE(body.IsDestroyed());

    // Every later hit, burn or freeze finds a corpse.
    Events.clear();
    const int charge = Abilities->ReloadProgress();
    enemy.TakeDamage(5, game::DamageType::Fire);
    enemy.TakeDamage(5, game::DamageType::Ice);
    // These two are called directly, so ignoring a corpse cannot rest on a check in TakeDamage
    // alone.
    enemy.DealDamage(1);
    enemy.SetEffectOnDamage(game::DamageType::Ice);
    EXPECT_TRUE(Events.empty());
    EXPECT_EQ(Abilities->ReloadProgress(), charge);
    EXPECT_FALSE(enemy.IsFired());
    EXPECT_FALSE(enemy.IsFrozen());
    // A second death would have taken the count to -1.
    EXPECT_EQ(Counter->EnemiesOnMap(), 0);
    EXPECT_EQ(body.GetComponent<eng::SpriteRenderer>()->GetColor(), (eng::Color{0.5f, 0.5f, 0.5f, 1}));

    // The exit opens 1.5 s after the kill, at the player.
    RunSeconds(1.6f);
    EXPECT_TRUE(Hole->GetGameObject().ActiveSelf());
}

TEST_F(EnemyDeath, CompletesWhateverThePoolsHold) {
    // No blood splash and no loot item to hand out: each costs only its effect.
    Load(Pools{0, 0, 20});
    game::Enemy& enemy = SpawnTest();
    Settle();
    Watch(enemy);
    // Three separate hits leave a single life steal in the trace: it comes with the kill, not with
    // each hit.
    enemy.TakeDamage(1);
    enemy.TakeDamage(1);
    enemy.TakeDamage(1);
    EXPECT_EQ(Events, (Trace{"life steal", "dead", "count 0/1"}));
    EXPECT_EQ(ActiveLoot(), 0);
    EXPECT_TRUE(enemy.IsDead());
    EXPECT_FALSE(enemy.Enabled());
    EXPECT_EQ(enemy.GetGameObject().Layer(), Layer("TransparentObjects"));
}

TEST_F(EnemyDeath, TheCounterDropsOncePerEnemyHoweverTheyDie) {
    Load();
    game::Enemy& shot = SpawnTest();
    TestEnemyOptions burning;
    // With 2 hit points, the tick at once leaves 1 and the tick a second later leaves 0, so the
    // fire hit after 1.1 s finds a corpse.
    burning.Unit.MaxHp = 2;
    game::Enemy& burnt = SpawnTest(burning, {5, 0});
    game::Enemy& overkilled = SpawnTest({}, {-3, 0});
    Settle();
    EXPECT_EQ(Counter->EnemiesOnMap(), 3);

    shot.TakeDamage(1);
    shot.TakeDamage(1);
    shot.TakeDamage(1);
    shot.TakeDamage(1);
    overkilled.TakeDamage(100);
    overkilled.TakeDamage(100);
    burnt.TakeDamage(0, game::DamageType::Fire);  // the ticks kill it
    RunSeconds(1.1f);
    burnt.TakeDamage(1, game::DamageType::Fire);
    RunSeconds(2);
    EXPECT_TRUE(burnt.IsDead());
    EXPECT_EQ(Counter->EnemiesOnMap(), 0);
    // Deaths lower the living count only; the total still holds all three.
    EXPECT_EQ(Counter->TotalEnemies(), 3);
}

TEST_F(EnemyDeath, NoLootOnABossLevelAndNoSlideForAnEnemyThatDoesNotWalk) {
    Load();
    TestEnemyOptions boss;
    // The enemy's own flag withholds the loot; the counter here is not set to a boss level.
    boss.Unit.OnBossLevel = true;
    boss.Unit.Movable = false;
    game::Enemy& enemy = SpawnTest(boss);
    Settle();
    Watch(enemy);
    const eng::Vector2 where = enemy.GetTransform().Position();
    enemy.TakeDamage(3);
    EXPECT_EQ(Events, (Trace{"life steal", "dead", "count 0/1"}));
    EXPECT_EQ(ActiveLoot(), 0);
    RunSeconds(0.6f);
    EXPECT_LT(eng::Vector2::Distance(enemy.GetTransform().Position(), where), 0.01f);
}

TEST_F(EnemyDeath, AWalkerSlidesTwoUnitsAwayFromThePlayerItChased) {
    Load();
    game::Enemy& enemy = SpawnTest({}, {3, 0});
    RunSeconds(0.3f);  // the sensor has reported the player: it is the chase target
    auto* movement = enemy.GetComponent<game::EnemyMovement>();
    ASSERT_NE(movement->ChaseTarget(), nullptr);
    const eng::Vector2 where = enemy.GetTransform().Position();
    // Read before the killing hit, because death disables the movement. The enemy stands to the
    // right of the player, so this is about (-1, 0) and the expected slide about (2, 0).
    const eng::Vector2 towards = movement->MovementDirection();
    enemy.TakeDamage(3);
    RunSeconds(0.7f);
    const eng::Vector2 slid = enemy.GetTransform().Position() - where;
    EXPECT_NEAR(slid.x, -2 * towards.x, 0.05f);
    EXPECT_NEAR(slid.y, -2 * towards.y, 0.05f);
}

// The slime chases by steering, not along the path grid; frost slows it and death slides it back
// all the same (by the steering's own slowdown, 0.6).
TEST_F(EnemyDeath, TheSteeringSlimeFreezesAndSlidesBackLikeTheWalkers) {
    Load();
    game::Enemy& slime = Spawn(eng::Prefabs::Get("CaveSlime"), {0, 3});
    auto* motion = slime.GetComponent<game::Movement>();
    ASSERT_NE(motion, nullptr);
    const float speed = motion->MoveSpeed();
    RunSeconds(0.3f);  // it has seen the player and comes at it
    slime.TakeDamage(0, game::DamageType::Ice);
    EXPECT_TRUE(slime.IsFrozen());
    EXPECT_FLOAT_EQ(motion->MoveSpeed(), speed * game::Movement::SlowdownFactor);
    RunSeconds(3.05f);
    EXPECT_FALSE(slime.IsFrozen());
    EXPECT_FLOAT_EQ(motion->MoveSpeed(), speed);

    const eng::Vector2 where = slime.GetTransform().Position();
    const eng::Vector2 towards = (Player->GetTransform().Position() - where).Normalized();
    slime.TakeDamage(100);
    RunSeconds(0.7f);
    const eng::Vector2 slid = slime.GetTransform().Position() - where;
    EXPECT_NEAR(slid.x, -2 * towards.x, 0.1f);
    EXPECT_NEAR(slid.y, -2 * towards.y, 0.1f);
}

class EnemyHits : public EnemyScene {};

TEST_F(EnemyHits, SpawnImmunityBlocksEverythingForOneTenthOfASecond) {
    Load();
    game::Enemy& enemy = SpawnTest();
    RunFrames(1);  // the creation step has run, the immunity has not ended
    ASSERT_TRUE(enemy.IsInvulnerable());
    enemy.TakeDamage(1, game::DamageType::Fire);
    enemy.TakeDamage(1, game::DamageType::Ice);
    EXPECT_EQ(enemy.Hp(), 3);
    EXPECT_EQ(Abilities->ReloadProgress(), 0);
    EXPECT_FALSE(enemy.IsFired());
    EXPECT_FALSE(enemy.IsFrozen());

    // Together with the frame already run, this passes the 0.1 s of immunity.
    RunSeconds(0.1f);
    EXPECT_FALSE(enemy.IsInvulnerable());
    enemy.TakeDamage(1);
    EXPECT_EQ(enemy.Hp(), 2);
    EXPECT_EQ(Abilities->ReloadProgress(), 1);
    // The only immunity is the spawn's: the next hit lands at once.
    enemy.TakeDamage(1);
    EXPECT_EQ(enemy.Hp(), 1);
}

TEST_F(EnemyHits, ABurnTicksOnceAtOnceAndOnceASecondLaterAndIsNotExtended) {
    Load();
    game::Enemy& enemy = SpawnTest();
    Settle();
    int hits = 0;
    enemy.OnTakeHit.Add([&] { ++hits; });

    // A fire field's hit: no damage, but a flash, a splash, the hook and the burn.
    enemy.TakeDamage(0, game::DamageType::Fire);
    EXPECT_EQ(Abilities->ReloadProgress(), 0);
    EXPECT_TRUE(enemy.IsFired());
    EXPECT_EQ(hits, 2);            // the hit and the first tick
    EXPECT_EQ(enemy.Hp(), 2);      // 3 - 0 - 1
    EXPECT_EQ(ActiveIn(Blood->Pool()), 2);
    // The second fire hit lands at 0.5 s. A new burn would tick at once and leave 1 hit point, so
    // the unchanged 2 shows that none began. 0.5 + 0.55 = 1.05 s then just passes the second tick
    // of the first burn.
    RunSeconds(0.5f);
    enemy.TakeDamage(0, game::DamageType::Fire);  // already burning: no new burn
    EXPECT_EQ(enemy.Hp(), 2);
    RunSeconds(0.55f);
    EXPECT_EQ(enemy.Hp(), 1);  // the second tick, at 1 s
    // Long enough for a third tick, or for one from the hit at 0.5 s, to show; neither comes.
    RunSeconds(1);
    EXPECT_FALSE(enemy.IsFired());
    EXPECT_EQ(enemy.Hp(), 1);
    EXPECT_EQ(Abilities->ReloadProgress(), 0);  // ticks charge nothing
}

TEST_F(EnemyHits, ThreeHitPointsDieOnTheSecondTickOfOneFireHit) {
    Load();
    game::Enemy& enemy = SpawnTest();
    Settle();
    // The hit and the first tick take 3 to 1 at once; the tick a second later takes the last
    // point.
    enemy.TakeDamage(1, game::DamageType::Fire);
    EXPECT_EQ(enemy.Hp(), 1);
    EXPECT_FALSE(enemy.IsDead());
    RunSeconds(1.05f);
    EXPECT_TRUE(enemy.IsDead());
    EXPECT_EQ(Counter->EnemiesOnMap(), 0);
}

TEST_F(EnemyHits, AFreezeHalvesTheSpeedForThreeSecondsThenRestoresTheStartSpeed) {
    Load();
    game::Enemy& enemy = SpawnTest();
    Settle();
    auto* follower = enemy.GetComponent<eng::PathFollower>();
    auto* body = enemy.GetComponent<eng::SpriteRenderer>();
    follower->MaxSpeed = 3;  // changed after the movement started: the end of the freeze ignores it
    enemy.TakeDamage(1, game::DamageType::Ice);
    EXPECT_TRUE(enemy.IsFrozen());
    // Half of the current 3. A second halving would give 0.75, and the end of the freeze returns
    // to the 2 the enemy was spawned with.
    EXPECT_FLOAT_EQ(follower->MaxSpeed, 1.5f);
    EXPECT_EQ(body->GetColor(), (eng::Color{0, 1, 1, 1}));
    enemy.TakeDamage(0, game::DamageType::Ice);  // not extended, not halved again
    EXPECT_FLOAT_EQ(follower->MaxSpeed, 1.5f);
    RunSeconds(3.05f);
    EXPECT_FALSE(enemy.IsFrozen());
    EXPECT_FLOAT_EQ(follower->MaxSpeed, 2);
    EXPECT_EQ(body->GetColor(), eng::Color::White());

    TestEnemyOptions still;
    still.Unit.Movable = false;
    game::Enemy& rooted = SpawnTest(still, {-3, 0});
    Settle();
    // The damage lands, 3 - 1 = 2, but an enemy that does not walk takes no freeze.
    rooted.TakeDamage(1, game::DamageType::Ice);
    EXPECT_EQ(rooted.Hp(), 2);
    EXPECT_FALSE(rooted.IsFrozen());
}

TEST_F(EnemyHits, AnEnemyThatDiesFrozenKeepsItsDeadTint) {
    Load();
    game::Enemy& enemy = SpawnTest();
    Settle();
    auto* follower = enemy.GetComponent<eng::PathFollower>();
    enemy.TakeDamage(1, game::DamageType::Ice);
    enemy.TakeDamage(2);
    ASSERT_TRUE(enemy.IsDead());
    // Runs past the 3 s at which the freeze would have ended. Had that end still run on the
    // corpse, the tint would be white and the speed back at 2 instead of 1.
    RunSeconds(3.1f);
    EXPECT_EQ(enemy.GetComponent<eng::SpriteRenderer>()->GetColor(), (eng::Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_FLOAT_EQ(follower->MaxSpeed, 1);  // still the frozen speed: nothing walks a corpse
}

}  // namespace
