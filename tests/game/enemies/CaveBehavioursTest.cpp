/*
 * Checks snow dogs and traps inside whole cave levels, each built from a level file and a random
 * seed. Start loads such a level, and the tests then work on the scene, map and player it
 * provides. One test flies the player up to a dog and counts bites in the log; the other compares
 * the placed traps with the level's requests, lets the turrets fire, mines one out and loads the
 * same seed again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "CaveSceneFixture.h"
#include "game/enemies/TrapTemplate.h"
#include "game/enemies/WallTurret.h"
#include "game/frame/BulletsPool.h"
#include "game/level/Stone.h"
#include "support/Pilot.h"

namespace {

constexpr int CavesScene = 2;
constexpr int SnowScene = 8;

class CaveBehaviours : public enemytest::CaveScene {
protected:
    void Start(const std::string& level, uint64_t seed) { StartLevel(LevelOfFile(level), seed); }
};

TEST_F(CaveBehaviours, TheSnowScenesDogsRunAtThePlayerAndBite) {
    testsupport::LogCapture log;
    std::vector<game::Enemy*> dogs;
    // Not every cave has to hold a dog, so seeds are tried in turn until one does.
    for (uint64_t seed = 1; seed < 20 && dogs.empty(); ++seed) {
        Start("levels/Cave4", seed);
        ASSERT_EQ(eng::SceneManager::Instance().ActiveScene()->BuildIndex(), SnowScene);
        dogs = Living("FrostSnowDog");
    }
    ASSERT_FALSE(dogs.empty()) << "no snow cave with dogs in 19 seeds";
    testsupport::Pilot pilot(*scene);
    pilot.Wait(0.3f);
    // This player is here to be bitten, not to die of it.
    player->SetMaxHp(60);
    player->SetHP(60);
    auto bites = [&] {
        const auto infos = log.Infos();
        return std::count(infos.begin(), infos.end(), std::string("snow dog bites"));
    };
    // Up to the nearest dog, then stand and let it come.
    game::Enemy* dog = dogs.front();
    float nearest = std::numeric_limits<float>::max();
    for (auto* d : dogs)
        if (const float distance = eng::Vector2::Distance(d->GetTransform().Position(), pilot.Position());
            distance < nearest) {
            nearest = distance;
            dog = d;
        }
    pilot.Follow(dog->GetGameObject());
    pilot.Fly([&] { return bites() > 0 || pilot.Arrived(); }, 40);
    pilot.Stop();
    // Waiting for a second bite shows that the dog goes on attacking after its first.
    pilot.Fly([&] { return bites() > 1; }, 20);
    EXPECT_GE(bites(), 2);
    // A bite is logged even when it misses, so lost hit points are checked as well.
    EXPECT_LT(player->HP(), 60);
}

TEST_F(CaveBehaviours, ALevelSetsOutItsTrapsTheSameWayForTheSameSeedAndItsTurretsFire) {
    Start("levels/Cave3", 4);
    ASSERT_EQ(scene->BuildIndex(), CavesScene);
    const auto& wanted = levels.CurrentLevelSettings().Traps();
    ASSERT_EQ(wanted.size(), 2u);
    int spikes = 0, turrets = 0;
    std::vector<std::pair<int, int>> cells;
    // Request is an index into the level's list of wanted traps, and the surface asked for there
    // tells spikes from turrets.
    for (const auto& spot : map->TrapSpots()) {
        (wanted[spot.Request].On == game::TrapSurface::Floor ? spikes : turrets)++;
        cells.emplace_back(spot.Cell.tileX, spot.Cell.tileY);
    }
    ASSERT_EQ(map->Traps().size(), map->TrapSpots().size());
    EXPECT_EQ(spikes, wanted[0].Count);
    EXPECT_EQ(turrets, wanted[1].Count);

    // Every turret sits in a stone and fires into the cave once its interval is over.
    std::vector<game::WallTurret*> guns;
    for (const auto& trap : map->Traps())
        if (auto* gun = trap->GetComponent<game::WallTurret>()) guns.push_back(gun);
    ASSERT_EQ(static_cast<int>(guns.size()), turrets);
    for (auto* gun : guns) {
        ASSERT_NE(gun->GetTransform().Parent(), nullptr);
        EXPECT_NE(gun->GetTransform().Parent()->GetGameObject().GetComponent<game::Stone>(), nullptr);
    }
    // One full interval plus a margin of 0.2 s, so each gun has had time for its first shot.
    RunSeconds(eng::Assets::Get<game::TrapTemplate>("enemies/traps/WallTurret").Gun.TimeBetweenShot + 0.2f);
    for (auto* gun : guns) {
        const auto* pool = gun->GetGameObject().GetComponentInChildren<game::BulletsPool>();
        ASSERT_NE(pool, nullptr);
        int flying = 0;
        for (auto* bullet : pool->Pool()) flying += bullet->GetGameObject().ActiveSelf();
        EXPECT_GE(flying, 1);
    }

    // Mining a turret's stone takes the turret with it.
    game::Stone* stone = nullptr;
    // A Ref tests false once its object is destroyed, which a plain pointer could not show.
    eng::Ref<eng::GameObject> mined;
    for (auto* gun : guns) {
        auto* under = gun->GetTransform().Parent()->GetGameObject().GetComponent<game::Stone>();
        // A stone that takes no damage cannot be mined, so its turret is no use here.
        if (under->IsInvulnerable()) continue;
        stone = under;
        mined = &gun->GetGameObject();
    }
    ASSERT_NE(stone, nullptr) << "every turret in an unbreakable stone";
    stone->TakeDamage(100);
    RunFrames(2);
    EXPECT_FALSE(mined);

    // The same cave and seed: the same spots.
    Start("levels/Cave3", 4);
    std::vector<std::pair<int, int>> again;
    for (const auto& spot : map->TrapSpots()) again.emplace_back(spot.Cell.tileX, spot.Cell.tileY);
    // Compares the cells in order, so the spots must also come in the same sequence.
    EXPECT_EQ(again, cells);
}

}  // namespace
