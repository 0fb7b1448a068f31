#include <gtest/gtest.h>

#include "engine/core/Assets.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "game/Game.h"
#include "game/frame/LevelsConfig.h"
#include "game/level/MapGenerator.h"
#include "game/player/Inventory.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerWeaponHolder.h"
#include "game/weapons/BulletsPool.h"
#include "game/weapons/Gun.h"
#include "game/weapons/GunFieldOfView.h"
#include "game/weapons/TrainingDummy.h"
#include "game/weapons/Weapon.h"
#include "game/weapons/WeaponPrefabs.h"
#include "support/GameTestSupport.h"

using namespace game;

namespace {

constexpr int CavesScene = 2;

// The real cave level, headless, with a gun in the player's hand and a dummy to shoot at.
class CaveWeaponsTest : public testsupport::SceneTest {
protected:
    eng::Scene* scene = nullptr;
    MapGenerator* map = nullptr;
    Inventory* inventory = nullptr;
    PlayerWeaponHolder* holder = nullptr;
    // A reference to the shared asset, while the next member is a copy of it. The copy is made
    // when the fixture is constructed, before SetUp loads the level and can change the asset.
    PlayerData& runData = eng::Assets::Get<PlayerData>("characters/RunData");
    PlayerData savedRunData = runData;

    void SetUp() override {
        SceneTest::SetUp();
        eng::Input::Reset();
        // Seeded before the scene loads, so the random draws made during loading repeat from run
        // to run.
        eng::Random::InitState(11);
        LevelsConfig::Default().CurrentLevel = 0;
        RegisterGame();
        eng::SceneManager::Instance().LoadSceneNow(CavesScene);
        scene = eng::SceneManager::Instance().ActiveScene();
        map = scene->FindObjectOfType<MapGenerator>();
        inventory = scene->FindObjectOfType<Inventory>();
        holder = scene->FindObjectOfType<PlayerWeaponHolder>();
        ASSERT_NE(map, nullptr);
        ASSERT_NE(inventory, nullptr);
        ASSERT_NE(holder, nullptr);
    }
    void TearDown() override {
        eng::Input::Reset();
        SceneTest::TearDown();
        // Restored last, so that changes made while the scene is torn down are undone as well.
        runData = savedRunData;
    }

    // A floor cell 2 to 4 units from the sensor that it sees in the clear, with floor all round.
    std::optional<eng::Vector2> SpotInSight(eng::Vector2 from) const {
        auto& world = scene->System<eng::PhysicsWorld2D>();
        int walls = eng::LayerMask::GetMask({"Walls"});
        const auto& grid = map->Map();
        // Nearer squares are tried first. A larger r goes over the inner cells again, which costs
        // time but changes nothing, since they have already failed.
        for (int r = 2; r <= 4; ++r)
            for (int dx = -r; dx <= r; ++dx)
                for (int dy = -r; dy <= r; ++dy) {
                    int x = static_cast<int>(std::lround(from.x)) + dx, y = static_cast<int>(std::lround(from.y)) + dy;
                    bool open = true;
                    // All nine cells round the spot must be floor, which is 0 in the grid.
                    // Contains comes first so that a cell beyond the map's edge is rejected
                    // without being read.
                    for (int ox = -1; ox <= 1 && open; ++ox)
                        for (int oy = -1; oy <= 1 && open; ++oy)
                            open = grid.Contains(x + ox, y + oy) && grid(x + ox, y + oy) == 0;
                    if (!open) continue;
                    eng::Vector2 spot{static_cast<float>(x), static_cast<float>(y)};
                    // Sight is tested to a point 0.4 above the cell's centre, and the distance
                    // limits below apply to that point too.
                    eng::Vector2 aim = spot + eng::Vector2{0, 0.4f};
                    float d = eng::Vector2::Distance(from, aim);
                    // A corner of the square for r = 4 is more than 5 units away, so the square
                    // alone would not keep the spot within range.
                    if (d < 1.5f || d > 4.5f) continue;
                    if (world.RaycastAll(from, aim - from, d, walls).empty()) return spot;
                }
        return std::nullopt;
    }
};

// Bullets leave the player's pool, hit the dummy, and all come back once nothing is left to shoot.
TEST_F(CaveWeaponsTest, AGunShootsAtADummyInRangeAndItsBulletsComeBack) {
    // Forty bullets to start with, so the shots fired are 40 minus what is left.
    inventory->TakeWeapon("Pistol", 40);
    ASSERT_TRUE(inventory->SelectWeapon(1));
    Gun* gun = inventory->CurrentWeapon()->GetGun();
    BulletsPool* pool = inventory->ArrowsPool();
    ASSERT_NE(pool, nullptr) << "the cave scene gives the player its bullet pool";
    RunFrames(2);  // the pools are filled at their start
    ASSERT_FALSE(pool->Pool().empty());

    GunFieldOfView* sensor = holder->EnemySensor();
    auto spot = SpotInSight(sensor->GetTransform().Position());
    ASSERT_TRUE(spot.has_value()) << "the main room has open floor near its centre";
    TrainingDummy& dummy = AddTrainingDummy(*scene, *spot);

    // The peak has to be sampled on every frame, because a bullet is out for a short time and a
    // count at the end could miss all of them.
    int mostOut = 0;
    for (int i = 0; i < 150; ++i) {  // 3 s
        RunFrames(1);
        int out = 0;
        for (auto* b : pool->Pool()) out += b->GetGameObject().ActiveSelf() ? 1 : 0;
        mostOut = std::max(mostOut, out);
    }
    EXPECT_TRUE(holder->HasTarget());
    // Three seconds leave room for about six shots. Asking for four shots and three hits allows
    // for the time to find the target and for a bullet still in flight.
    EXPECT_GE(40 - gun->BulletsLeft(), 4) << "a shot every half second";
    EXPECT_GE(dummy.Hits(), 3);
    EXPECT_EQ(dummy.TotalDamage(), dummy.Hits()) << "the pistol's damage, 1 a bullet";
    EXPECT_GT(mostOut, 0);
    EXPECT_LE(mostOut, 3) << "each bullet is back soon after it hits";

    // With the target gone the gun falls silent and every bullet in flight returns.
    scene->Destroy(dummy.GetGameObject());
    RunSeconds(2);
    EXPECT_FALSE(holder->HasTarget());
    // A further second would hold two more shots at the gun's usual rate, so an unchanged count
    // shows that firing has stopped.
    int left = gun->BulletsLeft();
    RunSeconds(1);
    EXPECT_EQ(gun->BulletsLeft(), left);
    for (auto* b : pool->Pool()) EXPECT_FALSE(b->GetGameObject().ActiveSelf());
}

}  // namespace
