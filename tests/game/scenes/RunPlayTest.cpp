#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "game/core/BonusFlags.h"
#include "game/core/WeaponLoot.h"
#include "game/enemies/EnemiesCounter.h"
#include "game/enemies/Enemy.h"
#include "game/frame/BuildIndex.h"
#include "game/frame/LevelsConfig.h"
#include "game/level/LevelTransition.h"
#include "game/player/Inventory.h"
#include "game/player/Player.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayersMoney.h"
#include "game/skills/Bonus.h"
#include "game/skills/SkillsPanel.h"
#include "game/ui/InteractButton.h"
#include "game/weapons/Gun.h"
#include "game/weapons/Weapon.h"
#include "support/BonusFlagsSupport.h"
#include "support/GameSceneTest.h"
#include "support/game/InterfaceSceneTest.h"
#include "support/game/Pilot.h"
#include "support/game/TutorialPlayer.h"

using namespace game;
using testsupport::LogCapture;

namespace {

// The caves these runs play. The first cave of a run started from the hub holds three to five
// enemies in rooms the grid reaches from the start: the miner's pistol wins that fight from a
// distance with hit points to spare, and a player pressing into the enemies can lose it (right up
// against an enemy the bullets start past it, and the brutes' clubs land). Among the seeds from 1 to
// 12 the fight below wins eleven and pressing in loses one; this one wins the fight.
constexpr uint64_t FirstCaveSeed = 4;
// The seed of those whose first cave the walk into the enemies below loses.
constexpr uint64_t DeathCaveSeed = 11;

// What a level hands on to the next one.
struct Carried {
    int Hp = 0;
    int MaxHp = 0;
    int Coins = 0;
    std::vector<std::pair<std::string, int>> Weapons;  // the carried guns (the pickaxe stays) with their bullets

    bool operator==(const Carried&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Carried& c) {
    out << "hp " << c.Hp << "/" << c.MaxHp << ", coins " << c.Coins << ", weapons";
    for (const auto& [name, bullets] : c.Weapons) out << " " << name << ":" << bullets;
    return out;
}

// Whole runs from the hub, played only through the interface and the movement input: buttons are
// tapped where they are laid out, and the player is walked along the path-finding grid. Nothing here
// damages, heals or pays anyone directly.
class RunPlayTest : public testsupport::InterfaceSceneTest {
protected:
    // The first start: the tutorial played through, then with the generator seeded the miner chosen in
    // the hub, the map of levels, and the run's first level three seconds on.
    void StartRunFromHub(uint64_t seed) {
        eng::Random::InitState(seed);
        eng::SceneManager::Instance().LoadSceneNow(BuildIndex::Start);
        RunFrames(1);
        ASSERT_EQ(ActiveIndex(), BuildIndex::Tutorial);
        {
            testsupport::TutorialPlayer tutorial(Active());
            ASSERT_NO_FATAL_FAILURE(tutorial.PlayThrough());
        }
        ASSERT_EQ(ActiveIndex(), BuildIndex::MainMenu);
        eng::Random::InitState(seed);  // the run draws from the seed, whatever the tutorial drew
        StartRunInHub();
        ASSERT_EQ(ActiveIndex(), BuildIndex::LevelMap);
        ASSERT_EQ(levels.CurrentLevel, 0);
        RunSeconds(3.05f);
        ASSERT_EQ(ActiveIndex(), levels.Levels()[0]->LevelBuildId());
    }

    std::vector<Enemy*> Living() {
        std::vector<Enemy*> out;
        for (Enemy* enemy : Active().FindObjectsOfType<Enemy>(true))
            if (!enemy->IsDead() && enemy->GetGameObject().ActiveInHierarchy()) out.push_back(enemy);
        return out;
    }
    Enemy* Nearest(eng::Vector2 from) {
        Enemy* best = nullptr;
        float bestDistance = std::numeric_limits<float>::max();
        for (Enemy* enemy : Living())
            if (float d = eng::Vector2::Distance(enemy->GetTransform().Position(), from); d < bestDistance)
                bestDistance = d, best = enemy;
        return best;
    }

    PlayerHealth& Health() { return *Active().FindObjectOfType<PlayerHealth>(); }

    // As a player at the stick fights: closes in on the nearest enemy along the grid, stands once
    // the gun reaches it (the gun fires by itself), and steps back from one that comes so near that
    // the bullets would start past it. True when no enemy is left and the player lives.
    bool FightThrough(testsupport::Pilot& pilot, float seconds) {
        for (float t = 0; t < seconds && !Living().empty() && !Health().IsDead(); t += 0.25f) {
            pilot.Engage(Nearest(pilot.Position())->GetGameObject());
            pilot.Fly(nullptr, 0.25f);
        }
        pilot.Stop();
        return Living().empty() && !Health().IsDead();
    }

    // What the level's player holds now.
    Carried Holding() {
        Carried c;
        c.Hp = Health().HP();
        c.MaxHp = Health().MaxHp();
        c.Coins = Active().FindObjectOfType<PlayersMoney>()->Money();
        const auto& weapons = Active().FindObjectOfType<Inventory>()->Weapons();
        for (size_t slot = 1; slot < weapons.size(); ++slot) {
            Weapon* weapon = weapons[slot];
            c.Weapons.emplace_back(weapon && weapon->Loot() ? weapon->Loot()->WeaponName : "?",
                                   weapon && weapon->GetGun() ? weapon->GetGun()->BulletsLeft() : -1);
        }
        return c;
    }

    // The bonuses whose whole change lies in the level's skill flags, so that the next level shows
    // the choice in its flags (the others change speed, hit points, coins or call companions).
    static bool ShowsInTheFlags(const std::string& skill) {
        static const std::vector<std::string> flagSkills{
            "AimBuff",           "AmmunitionAbsorberBuff", "VampiresHoodBuff",   "BandanaBuff",
            "DuctTapeBuff",      "PickaxeOfRageBuff",      "MysteriousStrangerBuff", "BigBossBlindfoldBuff",
            "PowerGloveBuff",    "VitaminsBuff",           "ExplosionBulletsBuff",   "FrozenBulletsBuff",
            "ScavengerBuff",     "CowboyBuff",             "BulletsVampirismBuff",   "LoyaltyCardBuff",
            "ContractBuff"};
        return std::find(flagSkills.begin(), flagSkills.end(), skill) != flagSkills.end();
    }
};

TEST_F(RunPlayTest, ACaveWonByFightingLeadsThroughTheCardAndTheMapIntoTheNextLevelWithEverythingCarried) {
    LogCapture log;
    StartRunFromHub(FirstCaveSeed);
    testsupport::Pilot pilot(Active());
    pilot.Wait(0.3f);  // the run data is loaded
    auto* counter = Active().FindObjectOfType<EnemiesCounter>();
    const int total = counter->TotalEnemies();
    ASSERT_GT(total, 0) << "a cave with enemies to fight";
    const Carried atStart = Holding();
    ASSERT_EQ(atStart.Weapons.size(), 1u) << "the miner's pistol";
    EXPECT_EQ(testsupport::BonusFlagsOf(Health()), BonusFlags{}) << "no bonus chosen yet";

    ASSERT_TRUE(FightThrough(pilot, 240)) << Living().size() << " of " << total << " enemies left, hp " << Health().HP();
    EXPECT_EQ(counter->EnemiesOnMap(), 0);
    // Killed one by one, each kill counted.
    const auto infos = log.Infos();
    for (int left = total - 1; left >= 0; --left) {
        const std::string line = "enemies left " + std::to_string(left) + "/" + std::to_string(total);
        EXPECT_NE(std::find(infos.begin(), infos.end(), line), infos.end()) << line;
    }

    // The exit comes up where the player stands; the reach shows the button with it.
    auto* hole = Active().FindObjectOfType<LevelTransition>(true);
    ASSERT_TRUE(pilot.Fly([&] { return hole->GetGameObject().ActiveSelf(); }, 3));
    pilot.Wait(0.1f);
    auto* button = Active().FindObjectOfType<InteractButton>(true);
    ASSERT_EQ(button->CurrentInteractible(), hole);
    Tap(button->GetGameObject().Name);
    pilot.Wait(1.0f);
    auto* panel = Active().FindObjectOfType<SkillsPanel>();
    ASSERT_NE(panel, nullptr) << "the exit opened the card panel";
    const Carried atExit = Holding();
    RunSeconds(1.3f);  // the cards slide in

    const auto& dealt = panel->BonusesOnPanel();
    size_t slot = 0;
    while (slot < dealt.size() && !ShowsInTheFlags(dealt[slot]->SkillName())) ++slot;
    ASSERT_LT(slot, dealt.size()) << "no card of a flag bonus among those dealt";
    Bonus* picked = dealt[slot];
    Tap("SkillCard" + std::to_string(slot));
    Tap("NextLevelButton");
    RunSeconds(0.5f);
    ASSERT_EQ(ActiveIndex(), BuildIndex::LevelMap);
    ASSERT_EQ(levels.CurrentLevel, 1);
    RunSeconds(3.05f);
    ASSERT_EQ(ActiveIndex(), levels.Levels()[1]->LevelBuildId());
    RunFrames(3);

    EXPECT_EQ(Holding(), atExit);
    ASSERT_EQ(runData.ActiveBonuses.size(), 1u);
    EXPECT_EQ(runData.ActiveBonuses.front(), picked);
    EXPECT_NE(testsupport::BonusFlagsOf(Health()), BonusFlags{}) << picked->SkillName() << " is applied in the new level";

    const auto run = log.Infos();
    auto at = [&](const std::string& line) { return std::find(run.begin(), run.end(), line) - run.begin(); };
    const auto order = {at("level 0 started"), at("exit used"), at("card chosen " + picked->SkillName()),
                        at("level 1 started")};
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
    EXPECT_LT(*std::max_element(order.begin(), order.end()), static_cast<long>(run.size())) << "every step logged";
    EXPECT_EQ(std::count(run.begin(), run.end(), "level map"), 2);
    // A first start has no save files yet: the hub says so and goes on.
    const auto errors = log.ErrorsWithout("File does not exist!");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(RunPlayTest, APlayerWhoPressesIntoTheEnemiesDiesSeesTheDeathPanelAndRestartsTheRun) {
    LogCapture log;
    StartRunFromHub(DeathCaveSeed);
    testsupport::Pilot::Settings close;
    close.ReachDistance = 0.1f;  // right up to the enemy, where the pistol's bullets start past it
    testsupport::Pilot pilot(Active(), close);
    pilot.Wait(0.3f);
    // The nearest enemy, or every third walk another one: an enemy that does not fight back up close
    // (the shaman) would hold the walk at its side for ever.
    for (int walk = 0; walk < 200 && !Health().IsDead() && !Living().empty(); ++walk) {
        auto living = Living();
        Enemy* next = walk % 3 == 2 ? living[static_cast<size_t>(walk / 3) % living.size()] : Nearest(pilot.Position());
        pilot.Follow(next->GetGameObject());
        pilot.Fly([&] { return Health().IsDead(); }, 1);
    }
    pilot.Stop();
    ASSERT_TRUE(Health().IsDead()) << Living().size() << " enemies left, hp " << Health().HP();

    RunSeconds(2.1f);
    auto infos = log.Infos();
    EXPECT_EQ(std::count(infos.begin(), infos.end(), "player dead"), 1);
    ASSERT_EQ(std::count(infos.begin(), infos.end(), "death panel"), 1);
    ASSERT_TRUE(Active().Find("DeathPanel")->ActiveInHierarchy());
    RunSeconds(1);  // the credits are counted up
    Tap("RestartButton");
    RunFrames(1);

    // A new run of the same character from the start of the chain.
    ASSERT_EQ(ActiveIndex(), BuildIndex::LevelMap);
    EXPECT_EQ(levels.CurrentLevel, 0);
    const PlayerData& miner = eng::Assets::Get<PlayerData>("characters/Miner");
    EXPECT_EQ(runData.CurrentHP, miner.MaxHP);
    EXPECT_EQ(runData.Coins, 0);
    EXPECT_TRUE(runData.ActiveBonuses.empty());
    RunSeconds(3.05f);
    ASSERT_EQ(ActiveIndex(), levels.Levels()[0]->LevelBuildId());
    RunFrames(3);
    EXPECT_EQ(Health().HP(), miner.MaxHP);
    EXPECT_FALSE(Health().IsDead());
    infos = log.Infos();
    EXPECT_EQ(std::count(infos.begin(), infos.end(), "level 0 started"), 2);
    // A first start has no save files yet: the hub says so and goes on.
    const auto errors = log.ErrorsWithout("File does not exist!");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
