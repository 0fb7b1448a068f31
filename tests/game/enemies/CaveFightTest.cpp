#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/nav/PathFollower.h"
#include "game/Game.h"
#include "game/enemies/EnemiesCounter.h"
#include "game/enemies/Enemy.h"
#include "game/frame/LevelsConfig.h"
#include "game/level/LevelTransition.h"
#include "game/level/MapGenerator.h"
#include "game/level/Room.h"
#include "game/player/Inventory.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerHealth.h"
#include "game/weapons/Gun.h"
#include "game/weapons/Weapon.h"
#include "support/GameTestSupport.h"
#include "support/game/Pilot.h"

namespace {

constexpr int CavesScene = 2;
constexpr int SnowScene = 8;

// The real cave level scenes, headless, as the program builds them.
class CaveFight : public testsupport::SceneTest {
protected:
    game::PlayerData& runData = eng::Assets::Get<game::PlayerData>("characters/RunData");
    game::PlayerData savedRunData = runData;
    game::LevelsConfig& levels = game::LevelsConfig::Default();
    int savedLevel = levels.CurrentLevel;

    eng::Scene* scene = nullptr;
    game::MapGenerator* map = nullptr;
    game::EnemiesCounter* counter = nullptr;
    game::PlayerHealth* player = nullptr;

    void SetUp() override {
        SceneTest::SetUp();
        eng::Input::Reset();
        game::RegisterGame();
    }
    void TearDown() override {
        eng::Input::Reset();
        SceneTest::TearDown();
        runData = savedRunData;
        levels.CurrentLevel = savedLevel;
    }

    // The first level of the chain that the scene plays.
    void Start(int buildIndex, uint64_t seed, bool withPistol) {
        for (size_t i = 0; i < levels.Levels().size(); ++i)
            if (levels.Levels()[i]->LevelBuildId() == buildIndex) {
                levels.CurrentLevel = static_cast<int>(i);
                break;
            }
        if (withPistol) runData.SetPlayerData(eng::Assets::Get<game::PlayerData>("characters/Miner"));
        eng::Random::InitState(seed);
        eng::SceneManager::Instance().LoadSceneNow(buildIndex);
        scene = eng::SceneManager::Instance().ActiveScene();
        map = scene->FindObjectOfType<game::MapGenerator>();
        counter = scene->FindObjectOfType<game::EnemiesCounter>();
        player = scene->FindObjectOfType<game::PlayerHealth>();
        ASSERT_NE(map, nullptr);
        ASSERT_NE(counter, nullptr);
        ASSERT_NE(player, nullptr);
    }

    std::vector<game::Enemy*> Living() const {
        std::vector<game::Enemy*> out;
        for (auto* enemy : scene->FindObjectsOfType<game::Enemy>(true))
            if (!enemy->IsDead()) out.push_back(enemy);
        return out;
    }

    game::Enemy* Nearest(const std::vector<game::Enemy*>& enemies, eng::Vector2 from) const {
        game::Enemy* best = nullptr;
        float bestDistance = std::numeric_limits<float>::max();
        for (auto* enemy : enemies) {
            const float d = eng::Vector2::Distance(enemy->GetTransform().Position(), from);
            if (d < bestDistance) bestDistance = d, best = enemy;
        }
        return best;
    }

    static bool InRoom(const game::Room& room, eng::Vector2 p) {
        for (game::Coord c : room.tiles)
            if (static_cast<float>(c.tileX) == p.x && static_cast<float>(c.tileY) == p.y) return true;
        return false;
    }

    // A seed whose cave has a room besides the main one, so that it has enemies.
    uint64_t SeedWithEnemies(int buildIndex, uint64_t from, bool withPistol) {
        for (uint64_t seed = from; seed < from + 40; ++seed) {
            Start(buildIndex, seed, withPistol);
            if (map->SurvivingRooms().size() >= 2) return seed;
        }
        ADD_FAILURE() << "no cave with two rooms in 40 seeds";
        return from;
    }
};

TEST_F(CaveFight, EnemiesStandOutsideTheMainRoomOfEveryCaveThatHasAnotherRoom) {
    for (int buildIndex : {CavesScene, SnowScene}) {
        int cavesWithEnemies = 0;
        for (uint64_t seed = 1; seed <= 6; ++seed) {
            const std::string what = "scene " + std::to_string(buildIndex) + " seed " + std::to_string(seed);
            testsupport::LogCapture log;
            Start(buildIndex, seed, false);
            const auto& rooms = map->SurvivingRooms();
            const std::vector<game::Enemy*> enemies = Living();
            std::vector<std::string> counts;
            for (const std::string& line : log.Infos())
                if (line.rfind("enemies left ", 0) == 0) counts.push_back(line);
            if (rooms.size() < 2) {
                // Only the main room, where no enemy may stand: the way out opens at once.
                EXPECT_TRUE(enemies.empty()) << what;
                EXPECT_TRUE(scene->FindObjectOfType<game::LevelTransition>(true)->GetGameObject().ActiveSelf()) << what;
                continue;
            }
            ++cavesWithEnemies;
            ASSERT_FALSE(counts.empty()) << what;
            EXPECT_EQ(counts.front(), "enemies left 1/1") << what;
            EXPECT_EQ(counts.back(), "enemies left " + std::to_string(enemies.size()) + "/" + std::to_string(enemies.size()));
            EXPECT_GE(static_cast<int>(enemies.size()), std::min(levels.CurrentLevelSettings().MinEnemiesOnMap(), 1)) << what;
            for (auto* enemy : enemies) {
                const eng::Vector2 p = enemy->GetTransform().Position();
                EXPECT_FALSE(InRoom(*rooms[0], p)) << what << ": an enemy in the main room at " << p.x << "," << p.y;
                bool inOther = false;
                for (size_t r = 1; r < rooms.size(); ++r) inOther = inOther || InRoom(*rooms[r], p);
                EXPECT_TRUE(inOther) << what;
            }
            // The snow levels have their own kinds.
            for (auto* enemy : enemies) {
                const std::string& kind = enemy->GetGameObject().Name;
                EXPECT_EQ(kind.rfind(buildIndex == SnowScene ? "Frost" : "Cave", 0), 0u) << what << ": " << kind;
            }
            EXPECT_FALSE(scene->FindObjectOfType<game::LevelTransition>(true)->GetGameObject().ActiveSelf()) << what;
        }
        EXPECT_GE(cavesWithEnemies, 2) << "scene " << buildIndex;
    }
}

// Hunts the enemies one by one: walks at the nearest along the grid until the gun has it, then
// stands while the gun works. Tops the gun up when it runs dry, as the ammunition pickups would.
TEST_F(CaveFight, APlayerWhoseGunKillsEveryEnemySeesTheExitAppearAtItsFeet) {
    const uint64_t seed = SeedWithEnemies(CavesScene, 2, true);
    testsupport::LogCapture log;
    Start(CavesScene, seed, true);
    testsupport::Pilot pilot(*scene);
    pilot.Wait(0.3f);  // the run data is loaded and slot 1 taken up
    auto* inventory = scene->FindObjectOfType<game::Inventory>();
    ASSERT_NE(inventory->CurrentWeapon(), nullptr);
    game::Gun* gun = inventory->CurrentWeapon()->GetGun();
    ASSERT_NE(gun, nullptr);
    // Enough hit points to outlast the whole level: this player is meant to win.
    player->SetMaxHp(60);
    player->SetHP(60);
    std::vector<int> onMap;
    counter->EnemiesLeftChanged.Add([&](int on, int) { onMap.push_back(on); });
    const int total = counter->TotalEnemies();
    ASSERT_GT(total, 0);

    // Some enemy walks a route of the grid toward the player at some point.
    bool someoneChasedOverTheGrid = false;
    auto watch = [&] {
        if (gun->BulletsLeft() < 10) gun->RechargeAmmo(100);
        for (auto* enemy : Living())
            if (auto* follower = enemy->GetComponent<eng::PathFollower>())
                if (follower->HasPath() && follower->Path().size() > 2 && follower->Velocity().Magnitude() > 0.1f)
                    someoneChasedOverTheGrid = true;
    };
    // As a player would: close in on the nearest enemy, stand and shoot once it is in reach, and step
    // back from one that comes too near for the gun (a bullet starts past an enemy at point blank).
    for (int decision = 0; decision < 240 * 4 && !Living().empty(); ++decision) {
        pilot.Engage(Nearest(Living(), pilot.Position())->GetGameObject());
        pilot.Fly([&] {
            watch();
            return false;
        }, 0.25f);
    }
    ASSERT_TRUE(Living().empty()) << Living().size() << " of " << total << " enemies still alive";
    EXPECT_TRUE(someoneChasedOverTheGrid);
    ASSERT_EQ(static_cast<int>(onMap.size()), total);  // the count dropped once per kill
    for (size_t i = 0; i < onMap.size(); ++i) EXPECT_EQ(onMap[i], total - 1 - static_cast<int>(i));

    // The exit comes 1.5 s after the last kill, where the player stands then.
    pilot.GoTo(map->MainRoom().GetCenterTilePoint());
    pilot.Fly([&] { return log.Infos().back() == "exit shown"; }, 3);
    ASSERT_EQ(log.Infos().back(), "exit shown");
    auto* hole = scene->FindObjectOfType<game::LevelTransition>(true);
    EXPECT_TRUE(hole->GetGameObject().ActiveSelf());
    EXPECT_LT(eng::Vector2::Distance(hole->GetTransform().Position(), pilot.Position()), 0.5f);
    EXPECT_FALSE(player->IsDead());
}

TEST_F(CaveFight, APlayerWhoseEnemiesWinDiesOnce) {
    const uint64_t seed = SeedWithEnemies(CavesScene, 2, false);
    testsupport::LogCapture log;
    Start(CavesScene, seed, false);
    testsupport::Pilot pilot(*scene);
    pilot.Wait(0.3f);
    player->SetHP(3);
    int deaths = 0, hits = 0;
    player->PlayerDead.Add([&] { ++deaths; });
    int lastHp = player->HP();
    player->HpChanged.Add([&](int hp, int) {
        hits += hp < lastHp;
        lastHp = hp;
    });

    // Into the enemies' room, and stay there.
    for (int walk = 0; walk < 10 && !player->IsDead(); ++walk) {
        auto living = Living();
        if (living.empty()) break;
        game::Enemy* nearest = Nearest(living, pilot.Position());
        pilot.Follow(nearest->GetGameObject());
        pilot.Fly([&] { return player->IsDead() || pilot.Arrived(); }, 20);
        pilot.Stop();
        pilot.Fly([&] { return player->IsDead(); }, 10);
    }
    ASSERT_TRUE(player->IsDead());
    EXPECT_EQ(player->HP(), 0);
    EXPECT_EQ(hits, 3) << "the enemies took the three hit points one by one";
    // Later hits and contacts change nothing.
    player->TakeDamage(1);
    pilot.Wait(5);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(player->HP(), 0);
    const auto infos = log.Infos();
    EXPECT_EQ(std::count(infos.begin(), infos.end(), std::string("player dead")), 1);
}

}  // namespace
