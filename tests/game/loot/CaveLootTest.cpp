#include <gtest/gtest.h>

#include "engine/core/Assets.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Text.h"
#include "game/Game.h"
#include "game/frame/LevelsConfig.h"
#include "game/level/MapGenerator.h"
#include "game/level/Stone.h"
#include "game/loot/AmmoSpawner.h"
#include "game/loot/LootItem.h"
#include "game/loot/LootPool.h"
#include "game/player/Player.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerInteractionZone.h"
#include "game/player/PlayersMoney.h"
#include "game/scenes/CaveLevelScene.h"
#include "game/scenes/CaveLootParts.h"
#include "game/ui/CreditsFloatingPanel.h"
#include "game/ui/InteractButton.h"
#include "support/GameTestSupport.h"

using namespace game;

namespace {

// The real cave level scene, headless, seeded.
class CaveLootTest : public testsupport::SceneTest {
protected:
    // Stored settings, input, the random seed and the current level are all set before the scene
    // loads, so whatever the scene reads or draws while it is built is the same on each run. The
    // closing assertion is fatal: when an object is missing, the test body is not run, so the
    // bodies use these pointers unchecked.
    void SetUp() override {
        SceneTest::SetUp();
        eng::SettingsStore::DeleteAll();
        eng::Input::Reset();
        eng::Random::InitState(5);
        LevelsConfig::Default().CurrentLevel = 0;
        RegisterGame();
        eng::SceneManager::Instance().LoadSceneNow(2);
        scene = eng::SceneManager::Instance().ActiveScene();
        map = scene->FindObjectOfType<MapGenerator>();
        player = scene->FindObjectOfType<Player>();
        pool = scene->FindObjectOfType<LootPool>();
        ASSERT_TRUE(map && player && pool);
    }
    // The run data is restored after the base teardown, so anything written to it during that
    // teardown is overwritten too.
    void TearDown() override {
        eng::Input::Reset();
        SceneTest::TearDown();
        runData = savedRunData;
    }

    // A mineable stone with a crystal and a floor cell beside it: the stone and that floor cell.
    std::pair<Stone*, eng::Vector2> CrystalBesideFloor() const {
        // Searches for the matching floor cell nearest to the player. With candidates 5 and then 3
        // units away, the second replaces the first; an equal distance keeps the earlier one.
        // Without a match the stone stays null, which the caller has to check.
        const eng::Vector2 start = player->GetTransform().Position();
        std::pair<Stone*, eng::Vector2> best{nullptr, {}};
        float bestDistance = 1e9f;
        for (Coord cell : map->StoneCells()) {
            Stone* stone = map->StoneAt(cell.tileX, cell.tileY);
            if (!stone || !stone->HasCrystall() || stone->IsInvulnerable()) continue;
            for (Coord d : {Coord{1, 0}, Coord{-1, 0}, Coord{0, 1}, Coord{0, -1}}) {
                int x = cell.tileX + d.tileX, y = cell.tileY + d.tileY;
                // The bounds test must come first: a stone in column 0 has a neighbour at -1,
                // which may not be looked up in the map. A map value of 0 counts as floor.
                if (!map->Map().Contains(x, y) || map->Map()(x, y) != 0) continue;
                // One cell is one world unit, so cell indices serve directly as a position.
                eng::Vector2 floor{static_cast<float>(x), static_cast<float>(y)};
                float distance = (floor - start).Magnitude();
                if (distance < bestDistance) bestDistance = distance, best = {stone, floor};
            }
        }
        return best;
    }

    eng::Scene* scene = nullptr;
    MapGenerator* map = nullptr;
    Player* player = nullptr;
    LootPool* pool = nullptr;
    // A reference to the shared asset, not a copy. It must stay declared above savedRunData,
    // because members are initialised in declaration order and the copy is made from it, before
    // SetUp runs.
    PlayerData& runData = eng::Assets::Get<PlayerData>("characters/RunData");
    PlayerData savedRunData = runData;
};

TEST_F(CaveLootTest, TheLevelWiresTheReachTheButtonAndTheRealPickups) {
    eng::Container& c = scene->GetContainer();
    auto* button = c.TryResolve<InteractButton>();
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->GetGameObject().ActiveSelf()) << "hidden until something is in reach";
    // The container must hand out the very pool that the scene search found, not a second one.
    EXPECT_EQ(c.TryResolve<LootPool>(), pool);
    EXPECT_NE(c.TryResolve<PlayerInteractionZone>(), nullptr);
    RunFrames(1);
    EXPECT_EQ(pool->Pool().size(), static_cast<size_t>(CaveLootPoolSize));
    EXPECT_EQ(pool->ItemsOut(), 0);
}

// The pickaxe breaks a crystal; the credit it drops is taken when the player reaches it, stored at
// once and shown by the floating counter.
TEST_F(CaveLootTest, AMinedCrystalDropsACreditThatThePlayerTakes) {
    testsupport::LogCapture log;
    auto [stone, floor] = CrystalBesideFloor();
    ASSERT_NE(stone, nullptr) << "the seeded cave has a crystal by the floor";
    // Read now, because the stone no longer exists once it has been mined.
    const eng::Vector2 at = stone->GetTransform().Position();
    // Turns false when the stone is destroyed, which the raw pointer cannot show; the loop below
    // depends on it.
    eng::Ref<Stone> alive(stone);
    player->GetTransform().SetPosition(floor);
    RunSeconds(0.3f);
    testsupport::PressKey(eng::Key::Alpha1);  // the pickaxe's slot
    // The floor cell is a direct neighbour, so a stone at (4, 7) and floor at (3, 7) give (1, 0),
    // pointing straight at the stone.
    eng::Vector2 towards = at - floor;
    eng::Input::PlayScript({{6, towards.x, towards.y}});
    // Stops on the frame the stone breaks. The limit of 300 frames makes an unbroken stone fail
    // the assertion below rather than loop forever.
    for (int i = 0; i < 300 && alive; ++i) RunFrames(1);
    ASSERT_FALSE(alive) << "the pickaxe broke the stone";
    eng::Input::StopScript();

    LootItem* credit = nullptr;
    // Items stay in the pool's list while switched off, so the active check is what tells a
    // dropped credit from a spare one.
    for (LootItem* item : pool->Pool())
        if (item->GetGameObject().ActiveSelf() && item->Type() == LootType::Credits) credit = item;
    ASSERT_NE(credit, nullptr) << "the crystal dropped a credit";
    RunSeconds(0.6f);  // it bounces out
    // The credit may have bounced into the player's reach and been taken already; then there is
    // nothing left to walk to.
    if (credit->GetGameObject().ActiveSelf()) {
        player->GetTransform().SetPosition(credit->GetTransform().Position());
        RunFrames(3);
    }
    EXPECT_FALSE(credit->GetGameObject().ActiveSelf()) << "taken";
    auto* money = scene->FindObjectOfType<PlayersMoney>();
    EXPECT_EQ(money->Credits(), 1);
    auto* floating = scene->FindObjectOfType<CreditsFloatingPanel>();
    ASSERT_NE(floating, nullptr);
    EXPECT_EQ(floating->Label()->GetText(), "1");
    auto infos = log.Infos();
    EXPECT_NE(std::find(infos.begin(), infos.end(), "took credits 1"), infos.end());
    EXPECT_FALSE(log.ErrorContains("exhausted"));
}

// The ammunition points stand on distinct floor cells of the main room once the cave is built, and
// within the spawner's longest wait a box lands at one of them.
TEST_F(CaveLootTest, TheAmmunitionPointsDropBoxesInTheMainRoom) {
    testsupport::LogCapture log;
    auto* spawner = scene->FindObjectOfType<AmmoSpawner>();
    ASSERT_NE(spawner, nullptr);
    RunFrames(1);
    std::vector<eng::Vector2> points;
    for (eng::Transform* child : spawner->GetTransform().Children()) points.push_back(child->Position());
    ASSERT_EQ(points.size(), static_cast<size_t>(CaveAmmoPoints));
    for (size_t i = 0; i < points.size(); ++i) {
        const eng::Vector2 p = points[i];
        bool inMainRoom = false;
        // Exact comparison of floats with cell indices works because the points stand on whole
        // coordinates.
        for (Coord c : map->MainRoom().tiles) inMainRoom = inMainRoom || (c.tileX == p.x && c.tileY == p.y);
        EXPECT_TRUE(inMainRoom) << p.x << "," << p.y;
        // Compares each point with the earlier ones only, so three points give the pairs 1-0, 2-0
        // and 2-1.
        for (size_t j = 0; j < i; ++j) EXPECT_FALSE(points[j] == p) << "two points share a cell";
    }
    // Far from the points, so the box stays where it lands.
    player->GetTransform().SetPosition({-100, -100});
    RunSeconds(25.5f);
    int boxes = 0;
    for (LootItem* item : pool->Pool()) {
        if (!item->GetGameObject().ActiveSelf() || item->Type() != LootType::Ammo) continue;
        ++boxes;
        // Within a bounce of a point (the bounce stops short at a wall).
        const eng::Vector2 at = item->GetTransform().Position();
        float nearest = 1e9f;
        for (eng::Vector2 p : points) nearest = std::min(nearest, (at - p).Magnitude());
        // A bounce of 1.25 on both axes covers 1.25 times the square root of 2, about 1.768.
        // Rounding the root up to 1.415 makes the limit about 1.769, so a full diagonal bounce
        // still passes.
        EXPECT_LE(nearest, 1.25f * 1.415f) << "a box dropped away from every point";
    }
    EXPECT_GE(boxes, 1);
    EXPECT_FALSE(log.ErrorContains("ammunition spawner"));
}

}  // namespace
