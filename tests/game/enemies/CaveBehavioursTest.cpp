#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "CaveSceneFixture.h"
#include "game/enemies/TrapTemplate.h"
#include "game/enemies/WallTurret.h"
#include "game/level/Stone.h"
#include "game/weapons/Bullet.h"
#include "game/weapons/BulletsPool.h"
#include "support/GameTestSupport.h"
#include "support/Pilot.h"

namespace {

constexpr int CavesScene = 2;
constexpr int SnowScene = 8;

class CaveBehaviours : public enemytest::CaveScene {
protected:
    void Start(const std::string& level, uint64_t seed) { StartLevel(LevelOfFile(level), seed); }

    static eng::Vector2 At(game::Coord c) { return {static_cast<float>(c.tileX), static_cast<float>(c.tileY)}; }
    bool IsStone(game::Coord c) const { return map->StoneAt(c.tileX, c.tileY) != nullptr; }
    bool Breakable(game::Coord c) const { return IsStone(c) && !map->IsUnbreakableCell(c.tileX, c.tileY); }
};

// A turret's stone and the stone beside it in the same wall, from whose cell the player mines the
// turret out of its line of fire.
struct TurretApproach {
    eng::Ref<game::WallTurret> Turret;
    game::Coord Stone, Side, Floor;  // Floor: in front of Side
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

// The player walks up beside a turret out of its line of fire, mines the stone next to it, steps
// into the gap and mines the turret's own stone while its shots fly down the room. The stone takes
// the turret and its pools with it; the shots in flight land as they would have, and the game runs on.
TEST_F(CaveBehaviours, ATurretMinedWithItsShotsInFlightLeavesThemToLandAndTheGameRunsOn) {
    bool brokeWithShotsInFlight = false;
    for (uint64_t seed = 1; seed <= 12 && !brokeWithShotsInFlight; ++seed) {
        Start("levels/Cave3", seed);
        testsupport::Pilot pilot(*scene);
        pilot.Wait(0.3f);
        // This player is here to mine, not to die of the room's enemies.
        player->SetMaxHp(200);
        player->SetHP(200);
        testsupport::PressKey(eng::Key::Alpha1);  // the pickaxe's slot
        std::vector<TurretApproach> approaches;
        for (size_t i = 0; i < map->TrapSpots().size(); ++i) {
            const auto& spot = map->TrapSpots()[i];
            auto* turret = map->Traps()[i] ? map->Traps()[i]->GetComponent<game::WallTurret>() : nullptr;
            if (!turret || !Breakable(spot.Cell)) continue;
            for (int side : {-1, 1}) {
                const game::Coord sideCell{spot.Cell.tileX + side * spot.FacingY, spot.Cell.tileY + side * spot.FacingX};
                const game::Coord floor{sideCell.tileX + spot.FacingX, sideCell.tileY + spot.FacingY};
                if (Breakable(sideCell) && map->Map()(floor.tileX, floor.tileY) == game::MapGrid::Floor &&
                    pilot.CanReach(At(floor))) {
                    approaches.push_back({turret, spot.Cell, sideCell, floor});
                    break;
                }
            }
        }
        for (const TurretApproach& way : approaches) {
            if (!IsStone(way.Stone) || !way.Turret) continue;  // an earlier approach took it
            const std::string what = "seed " + std::to_string(seed) + ", turret at " + std::to_string(way.Stone.tileX) +
                                     "," + std::to_string(way.Stone.tileY);
            auto* pool = way.Turret->GetGameObject().GetComponentInChildren<game::BulletsPool>();
            ASSERT_NE(pool, nullptr) << what;
            std::vector<eng::Ref<eng::GameObject>> bullets, inFlight;
            for (auto* bullet : pool->Pool()) bullets.emplace_back(&bullet->GetGameObject());
            // Frame by frame while the turret stands, so the shots out at the moment of the break are known.
            auto broken = [&] {
                if (!IsStone(way.Stone)) return true;
                inFlight.clear();
                for (auto& b : bullets)
                    if (b && b->ActiveSelf()) inFlight.push_back(b);
                return false;
            };
            ASSERT_TRUE(pilot.GoTo(At(way.Floor))) << what;
            if (!pilot.FlyToDestination(40)) continue;  // held up on the way; the next one
            // The pickaxe swings at the nearest stone: the one the player leans on.
            const eng::Vector2 inward = At(way.Side) - At(way.Floor);
            pilot.Push(inward, [&] { return broken() || !IsStone(way.Side); }, 15);
            pilot.Push(inward, [&] { return broken() || eng::Vector2::Dot(pilot.Position() - At(way.Side), inward) > -0.15f; }, 1);
            if (!pilot.Push(At(way.Stone) - At(way.Side), broken, 20)) continue;
            pilot.Stop();
            pilot.Wait(0.05f);
            EXPECT_FALSE(way.Turret) << what << ": the turret went with its stone";
            if (inFlight.empty()) continue;  // between two shots; the next turret
            brokeWithShotsInFlight = true;
            // Until every shot that was out has landed: each goes once it comes home.
            const bool landed = pilot.Fly([&] {
                return std::none_of(inFlight.begin(), inFlight.end(), [](const auto& b) { return static_cast<bool>(b); });
            }, 20);
            EXPECT_TRUE(landed) << what;
            pilot.Wait(1);
            for (const auto& b : bullets) EXPECT_FALSE(b) << what << ": a bullet of a pool that is gone";
            EXPECT_FALSE(player->IsDead()) << what;
            break;
        }
    }
    EXPECT_TRUE(brokeWithShotsInFlight) << "no turret of 12 caves was mined with a shot in flight";
}

}  // namespace
