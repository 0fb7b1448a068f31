#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>

#include <set>

#include "LootTestSupport.h"
#include "engine/core/Random.h"
#include "engine/di/MonoInstaller.h"
#include "game/loot/AmmoSpawner.h"
#include "game/loot/CreditsChest.h"
#include "game/loot/EnemyLoot.h"
#include "game/loot/LootItem.h"
#include "game/loot/LootPool.h"
#include "game/wiring/InstallerBinding.h"
#include "support/GameTestSupport.h"

using namespace game;
using loot_test::BindPool;
using testsupport::LogCapture;

namespace {

// A plain item, so these tests see only what the droppers and the pool do.
eng::Prefab PlainItem() {
    return {"Item", [](eng::GameObject& o) { o.AddComponent<LootItem>(); }};
}

// Items lying in the pool keep their last type, so the active check is what separates a drop from
// a leftover. A kind with nothing out has no entry: count() on the map tells that apart, while []
// adds the entry and yields 0.
std::map<LootType, int> CountOut(const LootPool& pool) {
    std::map<LootType, int> out;
    for (LootItem* item : pool.Pool())
        if (item->GetGameObject().ActiveSelf()) ++out[item->Type()];
    return out;
}

class DropsTest : public testsupport::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        eng::Random::InitState(2024);
    }
    // A pool of `items` and a dropper standing at (3, 4).
    template <class T, class... A>
    T& Build(int items, A&&... args) {
        // The scene is filled inside LoadScene, so the dropper comes out through this pointer, and
        // the return relies on the builder having run by then. The arguments are forwarded into
        // it, so it may run only once per Build.
        T* dropper = nullptr;
        LoadScene([&](eng::Scene& s) {
            pool = &s.CreateObject("LootPool").AddComponent<LootPool>(PlainItem(), items);
            auto& o = s.CreateObject("Dropper");
            o.GetTransform().SetPosition({3, 4});
            dropper = &o.template AddComponent<T>(std::forward<A>(args)...);
            // BindPool copies the pointer when it is constructed, so the pool has to be created
            // first; otherwise the binding would hold null or the pool of the scene before.
            s.CreateObject("Installer").AddComponent<BindPool>(pool);
        });
        return *dropper;
    }
    LootPool* pool = nullptr;
};

// The cumulative thresholds of one draw: 0.1 heal, 0.25 ammunition, 0.6 a coin.
TEST(DropKindTest, EachDrawFallsIntoOneKindOrNone) {
    // The thresholds are sums of the separate chances: 0.1, then 0.1 + 0.15 = 0.25, then 0.25 +
    // 0.35 = 0.6. A draw equal to a threshold belongs to the next kind, so the cases sit on both
    // sides of each one.
    EnemyLoot::Settings defaults;
    struct Case {
        float Draw;
        std::optional<LootType> Kind;
    };
    const Case cases[] = {
        {0, LootType::Heal},      {0.0999f, LootType::Heal},  {0.1f, LootType::Ammo},    {0.2499f, LootType::Ammo},
        {0.25f, LootType::Money}, {0.5999f, LootType::Money}, {0.6f, std::nullopt},      {1, std::nullopt},
    };
    for (Case c : cases) EXPECT_EQ(EnemyLoot::DropKind(c.Draw, defaults), c.Kind) << c.Draw;
}

TEST_F(DropsTest, ADeathRollsThreeTimesWithTheKindsShares) {
    // Four items for at most three drops: no death has to retire a pickup, so the items out are
    // exactly what was rolled.
    auto& loot = Build<EnemyLoot>(4);
    std::map<LootType, int> total;
    int most = 0;
    const int deaths = 3000;
    for (int i = 0; i < deaths; ++i) {
        loot.DropLoot();
        auto out = CountOut(*pool);
        int n = 0;
        for (auto& [kind, count] : out) total[kind] += count, n += count;
        most = std::max(most, n);
        // Without clearing the floor the next death would count these items again and the maximum
        // would pass 3.
        for (LootItem* item : pool->Pool()) item->GetGameObject().SetActive(false);
    }
    EXPECT_EQ(most, 3) << "at most one pickup per roll";
    // Over 9000 rolls a share of 0.10 has a standard deviation of about 0.003 and one of 0.35
    // about 0.005, so the tolerances are some four deviations wide or more.
    const double rolls = deaths * 3.0;
    EXPECT_NEAR(total[LootType::Heal] / rolls, 0.10, 0.015);
    EXPECT_NEAR(total[LootType::Ammo] / rolls, 0.15, 0.015);
    EXPECT_NEAR(total[LootType::Money] / rolls, 0.35, 0.02);
    EXPECT_EQ(total.count(LootType::Credits), 0u);
    EXPECT_EQ(pool->Pool()[0]->GetTransform().Position(), (eng::Vector2{3, 4})) << "dropped where the dropper stands";
}

TEST_F(DropsTest, ABossRewardIsACreditPerSuccessfulRoll) {
    struct Case {
        float Chance;
        int Credits;
    };
    // A chance above 1 makes all three rolls succeed and a chance of 0 none, so the expected
    // number does not depend on the draws. The pool of five holds all three credits.
    for (Case c : {Case{1.5f, 3}, Case{0, 0}}) {
        EnemyLoot::Settings settings;
        settings.BossCreditDropChance = c.Chance;
        auto& loot = Build<EnemyLoot>(5, settings);
        loot.DropCredits();
        EXPECT_EQ(CountOut(*pool)[LootType::Credits], c.Credits) << c.Chance;
    }
}

// A pool that is out of items never stops the caller: the drop takes the place of the oldest pickup
// lying around, and an empty pool costs only the drops.
TEST_F(DropsTest, AFullPoolMakesRoomAndAnEmptyOneOnlyCostsTheDrops) {
    EnemyLoot::Settings always;
    always.MoneyDropChance = 2;  // every roll a coin...
    always.HealDropChange = 2;   // ...or rather a heart, which a healthy player leaves lying
    auto& loot = Build<EnemyLoot>(2, always);
    loot.DropLoot();
    // Heal is the first threshold, so with a chance of 2 all three rolls are hearts. The first two
    // take the free items and the third retires the older of them.
    EXPECT_EQ(pool->ItemsOut(), 2);
    EXPECT_EQ(pool->Retired(), 1);
    loot.DropLoot();
    EXPECT_EQ(pool->ItemsOut(), 2) << "the pool never grows";

    LogCapture log;
    // This replaces the pool with one of no items; both kinds of drop must then return normally
    // and leave only a logged error.
    auto& none = Build<EnemyLoot>(0, always);
    none.DropLoot();
    none.DropCredits();
    EXPECT_TRUE(log.ErrorContains("has no items"));
}

TEST_F(DropsTest, TheOldestPickupIsTheOneThatMakesWay) {
    Build<EnemyLoot>(3);
    LootItem* first = pool->GetLootableItem(LootType::Heal, {1, 0}, {});
    LootItem* second = pool->GetLootableItem(LootType::Heal, {2, 0}, {});
    LootItem* third = pool->GetLootableItem(LootType::Ammo, {3, 0}, {});
    second->GetGameObject().SetActive(false);  // taken
    EXPECT_EQ(pool->GetLootableItem(LootType::Money, {4, 0}, {}), second) << "a free one first";
    LogCapture log;
    // With the second item handed out again, the order by age is first, third, second. Retiring
    // the first makes it the youngest, so the next request takes the third. The free item was no
    // retirement, hence 2 at the end.
    EXPECT_EQ(pool->GetLootableItem(LootType::Money, {5, 0}, {}), first);
    EXPECT_EQ(first->Type(), LootType::Money);
    EXPECT_EQ(pool->GetLootableItem(LootType::Money, {6, 0}, {}), third);
    EXPECT_TRUE(log.Errors().empty()) << "making room is no error";
    EXPECT_EQ(pool->Retired(), 2);
}

TEST_F(DropsTest, ACreditsChestDropsBetweenItsBoundsOnce) {
    struct Case {
        int Min, Max;
        int Low, High;
    };
    // The upper bound is left out when the bounds differ, so 2..10 gives 2 to 9 and 3..4 gives
    // just 3; equal bounds give that number itself. Forty chests are enough, with this seed, to
    // meet both ends, and twelve items hold the largest drop without retiring any.
    for (Case c : {Case{2, 2, 2, 2}, Case{2, 10, 2, 9}, Case{3, 4, 3, 3}}) {
        std::set<int> seen;
        for (int i = 0; i < 40; ++i) {
            Build<CreditsChest>(12, CreditsChest::Settings{c.Min, c.Max});
            RunFrames(2);
            int n = CountOut(*pool)[LootType::Credits];
            seen.insert(n);
            RunFrames(3);
            EXPECT_EQ(CountOut(*pool)[LootType::Credits], n) << "only on its first start";
        }
        EXPECT_EQ(*seen.begin(), c.Low) << c.Min << ".." << c.Max;
        EXPECT_EQ(*seen.rbegin(), c.High) << c.Min << ".." << c.Max;
    }
}

// Money on the ground is the player's: a full pool takes back a heart or a box, never a coin or a
// credit, and refuses the drop when nothing else lies out.
TEST_F(DropsTest, AFullPoolNeverTakesBackCoinsOrCredits) {
    Build<EnemyLoot>(3);
    LootItem* heart = pool->GetLootableItem(LootType::Heal, {1, 0}, {});
    LootItem* coin = pool->GetLootableItem(LootType::Money, {2, 0}, {});
    LootItem* credit = pool->GetLootableItem(LootType::Credits, {3, 0}, {});
    EXPECT_EQ(pool->GetLootableItem(LootType::Credits, {4, 0}, {}), heart) << "the heart makes way";
    LogCapture log;
    EXPECT_EQ(pool->GetLootableItem(LootType::Ammo, {5, 0}, {}), nullptr);
    EXPECT_TRUE(log.ErrorContains("coins or credits"));
    EXPECT_EQ(pool->Retired(), 1);
    EXPECT_EQ(pool->Use().Refused(), 1);
    EXPECT_EQ(pool->Use().Peak(), 3);
    for (LootItem* item : {heart, coin, credit}) EXPECT_TRUE(item->GetGameObject().ActiveSelf());
    EXPECT_EQ(coin->Type(), LootType::Money);
    EXPECT_EQ(credit->Type(), LootType::Credits);

    // A chest with more credits than the pool holds keeps those it dropped.
    Build<CreditsChest>(2, CreditsChest::Settings{5, 5});
    RunFrames(1);
    EXPECT_EQ(pool->Retired(), 0);
    EXPECT_EQ(pool->Use().Refused(), 3);
    EXPECT_EQ(CountOut(*pool)[LootType::Credits], 2);
}

class AmmoSpawnerTest : public DropsTest {
protected:
    // Points stand at x = 10, 20 and so on. With equal minimum and maximum times the interval is
    // exact, so tests can count drops by the clock.
    AmmoSpawner& Spawner(int points, float minTime = 1, float maxTime = 1) {
        AmmoSpawner* spawner = nullptr;
        LoadScene([&](eng::Scene& s) {
            pool = &s.CreateObject("LootPool").AddComponent<LootPool>(PlainItem(), 10);
            AmmoSpawner::Settings settings;
            settings.Pool = pool;
            for (int i = 0; i < points; ++i) {
                auto& p = s.CreateObject("Point");
                p.GetTransform().SetPosition({10.0f * (i + 1), 0});
                settings.LootPoints.push_back(&p);
            }
            settings.MinAmmoSpawnTime = minTime;
            settings.MaxAmmoSpawnTime = maxTime;
            spawner = &s.CreateObject("AmmoSpawner").AddComponent<AmmoSpawner>(settings);
        });
        return *spawner;
    }
};

TEST_F(AmmoSpawnerTest, DropsABoxAtOneOfItsPointsEachTimeItsTimerRunsOut) {
    AmmoSpawner& spawner = Spawner(2);
    EXPECT_FLOAT_EQ(spawner.NextTimeToSpawn(), 1);
    RunSeconds(0.9f);
    EXPECT_EQ(pool->ItemsOut(), 0);
    RunSeconds(0.2f);
    ASSERT_EQ(pool->ItemsOut(), 1);
    LootItem* box = pool->Pool()[0];
    EXPECT_EQ(box->Type(), LootType::Ammo);
    float x = box->GetTransform().Position().x;
    EXPECT_TRUE(x == 10 || x == 20) << x;
    RunSeconds(1.1f);
    EXPECT_EQ(pool->ItemsOut(), 2);
    ASSERT_TRUE(spawner.PointHoldsBox(0) && spawner.PointHoldsBox(1)) << "the second box went to the other point";
    box->GetGameObject().SetActive(false);  // the player takes one

    // Cleared, the timer stands; set again, it goes on from where it stood.
    RunSeconds(0.5f);
    spawner.SpawnAmmo = false;
    float stood = spawner.SpawnTimer();
    RunSeconds(3);
    EXPECT_FLOAT_EQ(spawner.SpawnTimer(), stood);
    EXPECT_EQ(pool->ItemsOut(), 1);
    spawner.SpawnAmmo = true;
    RunSeconds(0.6f);
    EXPECT_EQ(pool->ItemsOut(), 2);
}

// Boxes left lying: each point holds at most one, and while all of them do the timer stands still;
// a box taken frees its point, which gets the next drop after a whole interval.
TEST_F(AmmoSpawnerTest, APointWhoseBoxLiesUntakenGetsNoOther) {
    AmmoSpawner& spawner = Spawner(3);
    RunSeconds(3.5f);
    ASSERT_EQ(pool->ItemsOut(), 3);
    // Which point a box came from: they stand 10 apart, and a box lands at most 1.25 off.
    auto pointOf = [](LootItem* item) { return static_cast<int>(std::lround(item->GetTransform().Position().x / 10)) - 1; };
    std::set<int> spots;
    for (LootItem* item : pool->Pool())
        if (item->GetGameObject().ActiveSelf()) spots.insert(pointOf(item));
    EXPECT_EQ(spots.size(), 3u) << "one box at each point";
    const float stood = spawner.SpawnTimer();
    RunSeconds(60);
    EXPECT_EQ(pool->ItemsOut(), 3);
    EXPECT_FLOAT_EQ(spawner.SpawnTimer(), stood);

    LootItem* taken = nullptr;
    for (LootItem* item : pool->Pool())
        if (item->GetGameObject().ActiveSelf() && pointOf(item) == 1) taken = item;
    ASSERT_NE(taken, nullptr);
    taken->GetGameObject().SetActive(false);
    EXPECT_FALSE(spawner.PointHoldsBox(1));
    RunSeconds(0.5f);
    EXPECT_EQ(pool->ItemsOut(), 2) << "the interval starts again";
    RunSeconds(1);
    EXPECT_EQ(pool->ItemsOut(), 3);
    EXPECT_TRUE(spawner.PointHoldsBox(1)) << "the freed point got it";
    EXPECT_EQ(pool->Retired(), 0);
}

TEST_F(AmmoSpawnerTest, WithoutPointsItSaysSoOnceAndDropsNothing) {
    // Capturing begins before the scene is built, so an error logged at start-up is counted too.
    // Five seconds cover several intervals, and still just one error may appear.
    LogCapture log;
    Spawner(0);
    RunSeconds(5);
    EXPECT_EQ(pool->ItemsOut(), 0);
    EXPECT_EQ(log.Errors().size(), 1u);
}

}  // namespace
