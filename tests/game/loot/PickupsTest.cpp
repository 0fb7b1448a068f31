#include <gtest/gtest.h>

#include "LootTestSupport.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/di/MonoInstaller.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Game.h"
#include "game/level/LevelTemplates.h"
#include "game/loot/LootItem.h"
#include "game/loot/LootPool.h"
#include "game/loot/LootTemplates.h"
#include "game/loot/MagnetZone.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayersMoney.h"
#include "game/scenes/PlayerBuilder.h"
#include "game/wiring/InstallerBinding.h"
#include "support/GameTestSupport.h"

using namespace game;
using loot_test::BindPool;

namespace {

// An open floor with the real player at the origin and a pool of real pickups.
class PickupsTest : public testsupport::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // Input is static state shared by all tests in the process, so it is cleared both before
        // and after each one; a key left down would move the player here.
        eng::Input::Reset();
        eng::Random::InitState(7);
        RegisterGame();
    }
    void TearDown() override {
        eng::Input::Reset();
        SceneTest::TearDown();
    }

    void Build(LootItem::Settings tuning = {}) {
        // The tuning is captured by value here and again in the prefab's lambda, which the pool
        // keeps and may call after Build has returned; a reference would then point at a dead
        // argument.
        LoadScene([&, tuning](eng::Scene& s) {
            PlayerBuildSettings settings;
            settings.LoadWeapons = false;
            player = BuildPlayer(s, settings);
            pool = &s.CreateObject("LootPool").AddComponent<LootPool>(
                eng::Prefab{"TestLoot", [tuning](eng::GameObject& o) { BuildLootItem(o, tuning); }}, 6);
            s.CreateObject("Installer").AddComponent<BindPool>(pool);
        });
        // Full health matters to these tests: a heart is left lying by a player who does not need
        // it.
        player.Health->SetMaxHp(10);
        player.Health->SetHP(10);
        RunFrames(1);
    }

    // Drops an item at `at` and waits until its bounce is over.
    LootItem& Drop(LootType type, eng::Vector2 at) {
        // The item ends up to 1.25 away from the given point on each axis, so callers should read
        // its place with At and not reuse this argument.
        LootItem* item = pool->GetLootableItem(type, at, {});
        EXPECT_NE(item, nullptr);
        RunSeconds(0.6f);
        return *item;
    }
    void MovePlayerTo(eng::Vector2 at, int frames = 1) {
        player.Root->GetTransform().SetPosition(at);
        RunFrames(frames);
    }
    static eng::Vector2 At(const LootItem& item) { return item.GetTransform().Position(); }
    static bool Lying(const LootItem& item) { return item.GetGameObject().ActiveSelf(); }

    PlayerObjects player;
    LootPool* pool = nullptr;
};

TEST_F(PickupsTest, EachKindShowsItsIconAndLandsNearWhereItWasDropped) {
    Build();
    struct Case {
        LootType Type;
        const char* Icon;
    };
    for (Case c : {Case{LootType::Heal, "loot_heal"}, Case{LootType::Ammo, "loot_ammo"},
                   Case{LootType::Money, "loot_coin"}, Case{LootType::Credits, "loot_credit"}}) {
        SCOPED_TRACE(c.Icon);
        LootItem& item = Drop(c.Type, {20, 0});
        EXPECT_EQ(item.GetComponent<eng::SpriteRenderer>()->GetSprite(), &eng::SpriteLibrary::Get(c.Icon));
        eng::Vector2 offset = item.Offset();
        EXPECT_LE(std::abs(offset.x), 1.25f);
        EXPECT_LE(std::abs(offset.y), 1.25f);
        EXPECT_NEAR(At(item).x, 20 + offset.x, 0.02f);
        EXPECT_NEAR(At(item).y, offset.y, 0.02f);
        // The search skips inactive children, so a magnet zone that is present but switched off
        // counts as none.
        EXPECT_EQ(item.GetGameObject().GetComponentInChildren<MagnetZone>() != nullptr, c.Type == LootType::Money)
            << "only a coin has its magnet on";
    }
}

TEST_F(PickupsTest, ACoinFliesToThePlayerWhoComesNearAndIsTaken) {
    Build();
    testsupport::LogCapture log;
    LootItem& coin = Drop(LootType::Money, {10, 0});
    // Measured from the resting coin. From the drop point at x = 10 the gap could be anything from
    // 0.95 to 3.45, depending on the bounce, and the coin might start within reach or outside the
    // magnet.
    MovePlayerTo(At(coin) - eng::Vector2{2.2f, 0});  // inside the magnet, out of reach
    RunSeconds(0.5f);
    EXPECT_FALSE(Lying(coin));
    EXPECT_EQ(player.Money->Money(), 1);
    auto infos = log.Infos();
    EXPECT_NE(std::find(infos.begin(), infos.end(), "took money 1"), infos.end());
}

TEST_F(PickupsTest, ACoinStopsWhereItIsWhenThePlayerLeavesAndFliesOnWhenItComesBack) {
    LootItem::Settings slow;
    slow.MagnetSpeed = 0.5f;  // one per cent of the way each frame
    Build(slow);
    LootItem& coin = Drop(LootType::Money, {10, 0});
    const eng::Vector2 start = At(coin);
    MovePlayerTo(start - eng::Vector2{2.2f, 0}, 20);
    EXPECT_TRUE(coin.IsMagnetized());
    const float pulled = start.x - At(coin).x;
    // Twenty frames at one per cent cover 1 - 0.99^20, about 18 per cent of the 2.2 units, so
    // roughly 0.4. The limit of 0.1 leaves room for frames that pass before the zone notices the
    // player.
    EXPECT_GT(pulled, 0.1f);

    MovePlayerTo({-40, 0}, 2);
    EXPECT_FALSE(coin.IsMagnetized());
    // Taken two frames after the player has gone, once the zone has seen it leave; from here on
    // the coin must not move at all.
    const eng::Vector2 stopped = At(coin);
    RunSeconds(1);
    EXPECT_EQ(At(coin), stopped);

    MovePlayerTo(stopped - eng::Vector2{2.2f, 0}, 20);
    EXPECT_TRUE(coin.IsMagnetized());
    EXPECT_LT(At(coin).x, stopped.x - 0.1f) << "pulled on from where it stopped";
}

TEST_F(PickupsTest, AHeartIgnoresTheMagnetAndAReusedCoinForgetsIt) {
    Build();
    LootItem& heart = Drop(LootType::Heal, {10, 0});
    const eng::Vector2 lying = At(heart);
    MovePlayerTo(lying - eng::Vector2{2, 0}, 30);
    EXPECT_EQ(At(heart), lying);
    EXPECT_FALSE(heart.IsMagnetized());
    EXPECT_TRUE(Lying(heart)) << "the player at full health leaves it";

    // A coin taken goes back to the pool; handed out again as a heart it stays put.
    LootItem& coin = Drop(LootType::Money, {-10, 0});
    // The same distance and the same number of frames as for the heart above. The coin is taken,
    // which proves that the heart lay within the magnet's range and ignored it.
    MovePlayerTo(At(coin) - eng::Vector2{2, 0}, 30);
    ASSERT_FALSE(Lying(coin));
    // About two units from the player once more, where a pull left over from the item's life as a
    // coin would show.
    LootItem* reused = pool->GetLootableItem(LootType::Heal, At(coin) + eng::Vector2{2, 0}, {});
    ASSERT_EQ(reused, &coin);
    RunSeconds(0.6f);
    const eng::Vector2 rest = At(coin);
    RunSeconds(0.5f);
    EXPECT_EQ(At(coin), rest);
    EXPECT_EQ(coin.GetGameObject().GetComponentInChildren<MagnetZone>(), nullptr);
}

TEST_F(PickupsTest, APickupThatRunsIntoAStoneStops) {
    Build();
    eng::GameObject* stone = nullptr;
    LootItem& item = Drop(LootType::Ammo, {20, 0});
    stone = &Active().Instantiate(eng::Prefabs::Get(LevelTemplates::Stone), At(item) + eng::Vector2{1.5f, 0});
    auto* body = item.GetComponent<eng::Rigidbody2D>();
    // Unhindered, 4 units per second for half a second is 2 units, which would carry the item past
    // the stone's centre 1.5 away. Ending to the left of it with no speed shows that the stone
    // stopped it.
    body->SetVelocity({4, 0});
    RunSeconds(0.5f);
    EXPECT_EQ(body->Velocity(), (eng::Vector2{0, 0}));
    EXPECT_LT(At(item).x, stone->GetTransform().Position().x);
}

}  // namespace

// Drops in a floor pocket walled in on all sides: whatever their bounce, they stop at the rock's face,
// inside the pocket, where the player standing in it reaches them.
TEST_F(PickupsTest, APickupBouncingIntoTheRockStopsAtItsFace) {
    Build();
    const eng::Vector2 pocket{20, 0};
    // Eight stones around the one open cell; the middle is skipped.
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (dx || dy)
                Active().Instantiate(eng::Prefabs::Get(LevelTemplates::Stone),
                                     pocket + eng::Vector2{static_cast<float>(dx), static_cast<float>(dy)});
    RunFrames(1);
    int intoTheRock = 0;
    for (int drop = 0; drop < 12; ++drop) {
        LootItem& item = Drop(LootType::Heal, pocket);
        const eng::Vector2 offset = item.Offset();
        // Counts the bounces aimed beyond the 0.75 limit. If there were none, the checks below
        // would hold without any pickup having touched the rock, so the last line demands at least
        // one.
        intoTheRock += std::abs(offset.x) > 0.75f || std::abs(offset.y) > 0.75f;
        const eng::Vector2 rest = At(item) - pocket;
        EXPECT_LE(std::abs(rest.x), 0.75f) << "drop " << drop << " aimed at " << offset.x << "," << offset.y;
        EXPECT_LE(std::abs(rest.y), 0.75f) << "drop " << drop << " aimed at " << offset.x << "," << offset.y;
        // Frees the item, so that twelve drops get by with a pool of six and each one bounces in
        // an empty pocket.
        item.GetGameObject().SetActive(false);
    }
    EXPECT_GT(intoTheRock, 0) << "some bounces aimed into the rock";
}
