/*
 * Drives the enemy counter and the summoning stone in the fixture's scene, with game time moved on
 * by RunSeconds. The counter tests record what the counter raises and compare it with the hidden
 * exit: reaching zero living enemies starts a wait that ends by showing the exit at the player.
 * The summoner test uses the same counter to learn how many enemies one call made. Load has to
 * come before Listen, since it builds the scene that Counter points into.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "EnemyFixture.h"
#include "engine/core/Random.h"
#include "game/enemies/EnemiesSummoner.h"

using namespace enemytest;

namespace {

using Tuples = std::vector<std::pair<int, int>>;

class CounterTest : public EnemyScene {
protected:
    // Pairs of enemies left and enemies added so far, in the order raised; a removal lowers only
    // the first number.
    Tuples Seen;
    int Holes = 0;
    void Listen() {
        Counter->EnemiesLeftChanged.Add([this](int on, int total) { Seen.emplace_back(on, total); });
        Counter->HoleSpawn.Add([this] { ++Holes; });
    }
};

TEST_F(CounterTest, EveryChangeRaisesTheCountsAndTheExitOpensAtThePlayer1Point5SecondsAfterTheLast) {
    Load();
    Listen();
    testsupport::LogCapture log;
    Counter->AddEnemy();
    Counter->AddEnemy();
    Counter->RemoveEnemy();
    Counter->AddEnemy();
    Counter->RemoveEnemy();
    Counter->RemoveEnemy();
    EXPECT_EQ(Seen, (Tuples{{1, 1}, {2, 2}, {1, 2}, {2, 3}, {1, 3}, {0, 3}}));
    EXPECT_EQ(log.Infos(), (std::vector<std::string>{"enemies left 1/1", "enemies left 2/2", "enemies left 1/2",
                                                     "enemies left 2/3", "enemies left 1/3", "enemies left 0/3"}));

    // The player walks on while the exit waits; it appears where the player is then.
    Player->GetTransform().SetPosition({4, -2});
    // 1.4 s stops short of the 1.5 s wait and the next 0.2 s passes it, so frame rounding cannot
    // decide the result.
    RunSeconds(1.4f);
    EXPECT_EQ(Holes, 0);
    EXPECT_FALSE(Hole->GetGameObject().ActiveSelf());
    RunSeconds(0.2f);
    EXPECT_EQ(Holes, 1);
    EXPECT_TRUE(Hole->GetGameObject().ActiveSelf());
    EXPECT_EQ(Hole->GetTransform().Position(), (eng::Vector2{4, -2}));
    EXPECT_EQ(log.Infos().back(), "exit shown");
}

TEST_F(CounterTest, AnEnemySummonedDuringTheWaitDoesNotKeepTheExitShutAndTheExitCanOpenAgain) {
    Load();
    Listen();
    Counter->AddEnemy();
    Counter->RemoveEnemy();
    RunSeconds(0.5f);
    Counter->AddEnemy();
    // 0.5 + 1.1 = 1.6 s after the removal: the first wait runs out although one enemy is alive.
    RunSeconds(1.1f);
    EXPECT_EQ(Holes, 1);
    Player->GetTransform().SetPosition({-3, 1});
    // The count reaches zero again, which starts a second wait; the exit, already shown, moves to
    // the player's new place.
    Counter->RemoveEnemy();
    RunSeconds(1.6f);
    EXPECT_EQ(Holes, 2);
    EXPECT_EQ(Hole->GetTransform().Position(), (eng::Vector2{-3, 1}));
}

TEST_F(CounterTest, ABossLevelOnlyCountsAndANegativeCountOpensNothing) {
    game::EnemiesCounter::Settings boss;
    boss.IsBossLevel = true;
    Load(Pools{}, boss);
    Listen();
    Counter->AddEnemy();
    Counter->RemoveEnemy();
    RunSeconds(2);
    EXPECT_EQ(Seen, (Tuples{{1, 1}, {0, 1}}));
    EXPECT_EQ(Holes, 0);
    EXPECT_FALSE(Hole->GetGameObject().ActiveSelf());
    // The direct call respects the boss flag too, even with zero enemies left.
    Counter->ShowExitIfNoEnemies();
    EXPECT_EQ(Holes, 0);
}

// The count goes to -1 of 0. Only a count of exactly zero opens the exit, so "zero or less" would
// break this.
TEST_F(CounterTest, AStrayRemovalBelowZeroOpensNothing) {
    Load();
    Listen();
    Counter->RemoveEnemy();
    RunSeconds(2);
    EXPECT_EQ(Seen, (Tuples{{-1, 0}}));
    EXPECT_EQ(Holes, 0);
}

TEST_F(CounterTest, ALevelWithNoEnemyShowsItsExitAtOnceAndOneWithEnemiesDoesNot) {
    Load();
    Listen();
    Counter->ShowExitIfNoEnemies();
    EXPECT_EQ(Holes, 1);
    EXPECT_TRUE(Hole->GetGameObject().ActiveSelf());
    EXPECT_EQ(Hole->GetTransform().Position(), PlayerStart);

    // Hidden again by hand, so that the second call would be noticed if it showed the exit.
    Hole->GetGameObject().SetActive(false);
    Counter->AddEnemy();
    Counter->ShowExitIfNoEnemies();
    EXPECT_EQ(Holes, 1);
    EXPECT_FALSE(Hole->GetGameObject().ActiveSelf());
}

class SummonerTest : public EnemyScene {};

// The upper bound is exclusive: 1..3 gives 1 or 2.
TEST_F(SummonerTest, SummonsFromTheLowerBoundUpToBelowTheUpperAllAtItsOwnPoint) {
    struct Case {
        int Min, Max;
        std::vector<int> Possible;
    };
    const Case cases[] = {
        {1, 3, {1, 2}},  // the defaults
        {2, 2, {2}},     // equal bounds give the lower one
        {3, 1, {3}},     // so does a range upside down
        {0, 1, {0}},
        {-2, 0, {0}},    // below one summons none
    };
    Load();
    // A fixed seed makes the 20 rounds per case repeatable, so whether each possible count turns
    // up does not vary between runs.
    eng::Random::InitState(11);
    const eng::Prefab prefab{"TestEnemy", [](eng::GameObject& o) { BuildTestEnemy(o, {}); }};
    for (const Case& c : cases) {
        game::EnemiesSummoner::Settings settings;
        settings.EnemyToSpawn = prefab;
        settings.MinEnemiesToSpawn = c.Min;
        settings.MaxEnemiesToSpawn = c.Max;
        eng::GameObject& stone = Active().CreateObject("Stone");
        stone.GetTransform().SetPosition({7, 5});
        auto& summoner = stone.AddComponent<game::EnemiesSummoner>(settings);
        // The stone is added after the scene was loaded, so the test injects it by hand before the
        // first summon.
        Active().GetContainer().Inject(summoner);
        std::vector<bool> seen(8, false);
        for (int round = 0; round < 20; ++round) {
            // The total keeps growing across rounds and cases, so only the difference tells what
            // one call made.
            const int before = Counter->TotalEnemies();
            summoner.SummonEnemies();
            const int made = Counter->TotalEnemies() - before;
            ASSERT_TRUE(std::count(c.Possible.begin(), c.Possible.end(), made) == 1)
                << "bounds " << c.Min << ".." << c.Max << " summoned " << made;
            // The assertion above limits the index to a listed count, 3 at most, within the 8
            // slots.
            seen[made] = true;
        }
        for (int n : c.Possible) EXPECT_TRUE(seen[n]) << "bounds " << c.Min << ".." << c.Max << " never gave " << n;
    }
    // Every copy stands at the summoner's point, handed the spawner's pools.
    for (auto* enemy : Active().FindObjectsOfType<game::Enemy>()) {
        EXPECT_EQ(enemy->GetTransform().Position(), (eng::Vector2{7, 5}));
        EXPECT_EQ(enemy->BloodEffects(), Blood);
    }
}

}  // namespace
