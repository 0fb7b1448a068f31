#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/bosses/BaseBoss.h"
#include "game/bosses/BossAbilities.h"
#include "game/frame/BuildIndex.h"
#include "game/level/BossTransition.h"
#include "game/loot/LootItem.h"
#include "game/player/Inventory.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerHealth.h"
#include "game/ui/DeathPanel.h"
#include "game/ui/InteractButton.h"
#include "game/weapons/Gun.h"
#include "game/weapons/Weapon.h"
#include "support/game/InterfaceSceneTest.h"
#include "support/game/Pilot.h"

using namespace game;
using testsupport::LogCapture;

namespace {

constexpr int DrillBossScene = 5;
constexpr int KingScene = 9;

// The shipped boss levels, played headless as a player would: the pilot walks the miner along the
// arena's grid, the pistol fires by itself, and the interact button is tapped where it is laid out.
class BossFightTest : public testsupport::InterfaceSceneTest {
protected:
    // The boss level of the chain that plays in `scene`, started as the map of levels starts it, with
    // the miner carrying `hp` hit points in from the levels before.
    void Start(int scene, uint64_t seed, int hp) {
        const auto& chain = levels.Levels();
        for (size_t i = 0; i < chain.size(); ++i)
            if (chain[i]->LevelBuildId() == scene) levels.CurrentLevel = static_cast<int>(i);
        runData.SetPlayerData(eng::Assets::Get<PlayerData>("characters/Miner"));
        runData.CurrentHP = runData.MaxHP = hp;
        eng::Random::InitState(seed);
        eng::SceneManager::Instance().LoadSceneNow(scene);
        RunFrames(1);
        boss = Active().FindObjectOfType<BaseBoss>();
        ASSERT_NE(boss, nullptr);
    }

    static std::set<std::string> Casts(LogCapture& log, const std::string& name) {
        std::set<std::string> casts;
        const std::string prefix = "boss " + name + " casts ";
        for (const auto& line : log.Infos())
            if (line.rfind(prefix, 0) == 0) casts.insert(line.substr(prefix.size()));
        return casts;
    }

    // Keeps the boss in the pistol's reach, stepping back when it comes too near; fetches the
    // ammunition point's box when the gun runs low.
    bool FightToTheEnd(testsupport::Pilot& pilot, float seconds) {
        auto* inventory = Active().FindObjectOfType<Inventory>();
        auto* player = Active().FindObjectOfType<PlayerHealth>();
        for (float t = 0; t < seconds && !boss->IsDead() && !player->IsDead(); t += 0.25f) {
            Gun* gun = inventory->CurrentWeapon() ? inventory->CurrentWeapon()->GetGun() : nullptr;
            LootItem* ammo = nullptr;
            for (LootItem* item : Active().FindObjectsOfType<LootItem>())
                if (item->Type() == LootType::Ammo) ammo = item;
            if (gun && gun->BulletsLeft() < 15 && ammo) {
                pilot.GoTo(ammo->GetTransform().Position());
            } else {
                pilot.Engage(boss->GetGameObject(), 4, 2);
            }
            pilot.Fly([] { return false; }, 0.25f);
        }
        return boss->IsDead();
    }

    // Walks to the shown exit and taps the interact button until the exit is what it offers.
    void LeaveThroughTheExit(testsupport::Pilot& pilot) {
        auto* exit = Active().FindObjectOfType<BossTransition>();
        ASSERT_NE(exit, nullptr) << "the death shows the exit";
        ASSERT_TRUE(pilot.GoTo(exit->GetTransform().Position()));
        pilot.Fly([&] { return Active().FindObjectOfType<InteractButton>() != nullptr; }, 15);
        pilot.Stop();
        pilot.Wait(0.3f);
        auto* button = Active().FindObjectOfType<InteractButton>();
        ASSERT_NE(button, nullptr) << "no button at the exit";
        for (int tries = 0; tries < 4 && button->CurrentInteractible() != exit; ++tries) {
            Tap(button->GetGameObject().Name);  // a weapon or credit in reach is offered first
            RunSeconds(0.5f);
        }
        ASSERT_EQ(button->CurrentInteractible(), exit);
        Tap(button->GetGameObject().Name);
        RunFrames(2);
    }

    // Fights the boss to the end with the miner's pistol; the draws decide which abilities come up,
    // so the fight is taken again on the next seed until one shows all four (a fight lasts 5 to 7).
    void ExpectAFightToTheEnd(int scene, const std::string& name, int next) {
        for (uint64_t seed = 1; seed <= 16; ++seed) {
            ResetWorld();
            LogCapture log;
            Start(scene, seed, 40);
            testsupport::Pilot pilot(Active());
            pilot.Wait(0.3f);
            ASSERT_TRUE(FightToTheEnd(pilot, 240)) << "seed " << seed << ": hp left " << boss->Hp() << "/" << boss->MaxHp();
            const std::set<std::string> casts = Casts(log, name);
            if (casts.size() < 4) continue;
            const auto& all = boss->GetGameObject().GetComponentInChildren<BossAbilities>(true)->AbilitiesName();
            for (const char* ability : all) EXPECT_TRUE(casts.contains(ability)) << name << " never cast " << ability;
            pilot.Wait(1);
            for (const auto& error : log.Errors())
                EXPECT_NE(error.find("exhausted"), std::string::npos) << "only an exhausted pool may complain: " << error;
            const auto infos = log.Infos();
            EXPECT_EQ(std::count(infos.begin(), infos.end(), "boss " + name + " dead"), 1);
            EXPECT_NE(std::find(infos.begin(), infos.end(), "dropped credits"), infos.end()) << "the chest bursts";
            EXPECT_FALSE(Active().FindObjectOfType<PlayerHealth>()->IsDead());
            LeaveThroughTheExit(pilot);
            EXPECT_EQ(ActiveIndex(), next);
            return;
        }
        FAIL() << "no fight of 16 showed all four abilities of " << name;
    }

    BaseBoss* boss = nullptr;
};

// The miner's pistol brings the drill boss down through all four of its abilities; its exit leads
// on to the map of the next level.
TEST_F(BossFightTest, ThePistolKillsTheDrillBossAndItsExitLeadsOn) {
    const int level = [&] {
        for (size_t i = 0; i < levels.Levels().size(); ++i)
            if (levels.Levels()[i]->LevelBuildId() == DrillBossScene) return static_cast<int>(i);
        return -1;
    }();
    ExpectAFightToTheEnd(DrillBossScene, "DrillBoss", BuildIndex::LevelMap);
    EXPECT_EQ(levels.CurrentLevel, level + 1);
}

// The same against the king; the last boss's exit opens the final scene.
TEST_F(BossFightTest, ThePistolKillsTheKingAndItsExitEndsTheGame) {
    ExpectAFightToTheEnd(KingScene, "MaraudersKing", BuildIndex::Final);
}

// A miner who stands still is killed by the king, and the death panel opens.
TEST_F(BossFightTest, TheKingKillsAPlayerWhoStandsStillAndTheDeathPanelOpens) {
    LogCapture log;
    Start(KingScene, 3, 10);
    testsupport::Pilot pilot(Active());
    auto* player = Active().FindObjectOfType<PlayerHealth>();
    pilot.Fly([&] { return player->IsDead(); }, 120);
    ASSERT_TRUE(player->IsDead());
    pilot.Wait(2.5f);
    auto* panel = Active().FindObjectOfType<DeathPanel>();
    ASSERT_NE(panel, nullptr) << "the death panel is shown";
    const auto infos = log.Infos();
    EXPECT_NE(std::find(infos.begin(), infos.end(), "death panel"), infos.end());
    EXPECT_FALSE(boss->IsDead());
    EXPECT_FALSE(Casts(log, "MaraudersKing").empty());
}

// The king keeps to its column: the steering loop writes its horizontal chase every frame, the
// tracking writes the velocity of every physics step, and the king only goes up and down, level with
// the player, facing it.
TEST_F(BossFightTest, TheKingKeepsLevelWithThePlayerAndToItsColumn) {
    Start(KingScene, 5, 100000);
    auto* abilities = boss->GetGameObject().GetComponentInChildren<BossAbilities>(true);
    auto* player = Active().FindObjectOfType<PlayerHealth>();
    const float column = boss->GetTransform().Position().x;
    testsupport::Pilot pilot(Active());
    float drift = 0;
    auto watch = [&] {
        drift = std::max(drift, std::fabs(boss->GetTransform().Position().x - column));
        return false;
    };
    bool caughtUp = false;
    for (eng::Vector2 to : {eng::Vector2{5, 15}, eng::Vector2{5, 4}}) {
        ASSERT_TRUE(pilot.GoTo(to));
        pilot.Fly([&] { return watch() || pilot.Arrived(); }, 10);
        pilot.Stop();
        // Standing still, the king comes level once no ability holds it.
        bool level = false;
        for (int i = 0; i < 1500 && !level; ++i) {
            pilot.Fly(watch, 0.02f);
            level = !abilities->IsStay() &&
                    std::fabs(boss->GetTransform().Position().y - player->GetTransform().Position().y) < 0.25f;
        }
        caughtUp = caughtUp || level;
        EXPECT_TRUE(level) << "the king never came level with the player at " << to.y;
        EXPECT_FLOAT_EQ(boss->GetTransform().EulerAngles().y, 180) << "it faces the player, to its left";
    }
    EXPECT_TRUE(caughtUp);
    EXPECT_LT(drift, 0.01f) << "the king left its column";
}

}  // namespace
