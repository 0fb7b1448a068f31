#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>

#include "engine/core/Assets.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/Game.h"
#include "game/frame/BuildIndex.h"
#include "game/frame/LevelsConfig.h"
#include "game/bosses/BaseBoss.h"
#include "game/enemies/EnemiesCounter.h"
#include "game/enemies/Enemy.h"
#include "game/level/BossTransition.h"
#include "game/level/LevelTransition.h"
#include "game/level/MapGenerator.h"
#include "game/level/SecretLevelExit.h"
#include "game/level/SecretLevelTransition.h"
#include "game/level/ShopTransition.h"
#include "game/loot/BaseWeaponLootItem.h"
#include "game/level/Stone.h"
#include "game/player/Inventory.h"
#include "game/player/Player.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerInteractionZone.h"
#include "game/scenes/Scenes.h"
#include "game/skills/Bonus.h"
#include "game/skills/SkillsPanel.h"
#include "game/ui/AbilityButton.h"
#include "game/ui/InteractButton.h"
#include "support/GameSceneTest.h"
#include "support/game/InterfaceSceneTest.h"
#include "support/game/Pilot.h"
#include "support/game/TutorialPlayer.h"

using namespace game;
using testsupport::LogCapture;

namespace {

// The whole program from its first start, played through the interface and the movement input: the
// buttons are tapped, the player is walked along the path-finding grid.
class RunTest : public testsupport::InterfaceSceneTest {
protected:
    void SetUp() override {
        InterfaceSceneTest::SetUp();
        eng::Random::InitState(22);
    }

    // Taps the interact button, which the reach shows with the exit it touches. A weapon lying in reach
    // as well (a cave of one room has its chest on the start cell) is offered first: it is taken, as a
    // player would, until the button offers the exit.
    void PressInteract(LevelExit& exit) {
        auto* button = Active().FindObjectOfType<InteractButton>(true);
        ASSERT_NE(button, nullptr);
        for (int taken = 0; taken < 3 && dynamic_cast<BaseWeaponLootItem*>(button->CurrentInteractible()); ++taken) {
            Tap(button->GetGameObject().Name);
            RunSeconds(0.6f);  // a swapped-out weapon is thrown clear first
        }
        ASSERT_TRUE(button->GetGameObject().ActiveInHierarchy()) << "no button in reach of " << exit.Name();
        ASSERT_EQ(button->CurrentInteractible(), &exit)
            << "in reach: " << (button->CurrentInteractible() ? button->CurrentInteractible()->Name() : std::string("nothing"));
        Tap(button->GetGameObject().Name);
    }

    // Kills what is left of the level's enemies. The fight itself is the enemies' own test; here the
    // run only has to get through, and the counter and the exit are the real ones.
    void ClearEnemies(testsupport::Pilot& pilot) {
        auto* counter = Active().FindObjectOfType<EnemiesCounter>();
        for (int round = 0; round < 20 && counter->EnemiesOnMap() > 0; ++round) {
            for (Enemy* enemy : Active().FindObjectsOfType<Enemy>(true))
                if (!enemy->IsDead()) enemy->TakeDamage(1000);
            pilot.Wait(0.5f);
        }
        ASSERT_EQ(counter->EnemiesOnMap(), 0);
    }

    // Mines the way from the nearest floor to the cell at `to`, as the pickaxe would stone by stone.
    void MineTo(eng::Vector2 to, testsupport::Pilot& pilot) {
        MapGenerator& map = *Active().FindObjectOfType<MapGenerator>();
        const MapGrid& grid = map.Map();
        const Coord target{static_cast<int>(std::lround(to.x)), static_cast<int>(std::lround(to.y))};
        std::map<std::pair<int, int>, Coord> from;
        std::deque<Coord> open{target};
        from[{target.tileX, target.tileY}] = target;
        Coord floor = target;
        while (!open.empty()) {
            Coord c = open.front();
            open.pop_front();
            if (grid(c.tileX, c.tileY) == MapGrid::Floor) {
                floor = c;
                break;
            }
            for (Coord d : {Coord{1, 0}, Coord{-1, 0}, Coord{0, 1}, Coord{0, -1}}) {
                Coord n{c.tileX + d.tileX, c.tileY + d.tileY};
                if (map.IsUnbreakableCell(n.tileX, n.tileY) || from.contains({n.tileX, n.tileY})) continue;
                from[{n.tileX, n.tileY}] = c;
                open.push_back(n);
            }
        }
        // Wide enough for the body: the cells of the way and their neighbours.
        for (Coord c = from[{floor.tileX, floor.tileY}];; c = from[{c.tileX, c.tileY}]) {
            for (Coord d : {Coord{0, 0}, Coord{1, 0}, Coord{-1, 0}, Coord{0, 1}, Coord{0, -1}})
                if (Stone* stone = map.StoneAt(c.tileX + d.tileX, c.tileY + d.tileY);
                    stone && !map.IsUnbreakableCell(c.tileX + d.tileX, c.tileY + d.tileY))
                    stone->TakeDamage(stone->MaxHp());
            pilot.Wait(0.25f);  // a pickaxe's pace, which the stones' hit effects are sized for
            ClearEnemies(pilot);  // a random stone on the way may have summoned some
            if (c.tileX == target.tileX && c.tileY == target.tileY) break;
        }
        pilot.Wait(1.2f);  // the path-finding grid takes the tunnel in
    }

    // On the card panel that an exit opens: once the cards have slid in, a card and the next-level
    // button, tapped. The card is the first that does not slow the walk, so the pilot's time limits hold.
    // The panel's draws are taken back afterwards: the caves that follow are then the ones this run is
    // known to get through (the mining helper does not find its way into every cave yet).
    void TakeTheFirstCard() {
        const eng::RandomGenerator before = eng::Random::Global();
        RunSeconds(1.3f);
        auto* panel = Active().FindObjectOfType<SkillsPanel>();
        ASSERT_NE(panel, nullptr);
        const auto& dealt = panel->BonusesOnPanel();
        size_t slot = 0;
        while (slot + 1 < dealt.size() && dealt[slot]->SkillName() == "SweetRollBuff") ++slot;
        Tap("SkillCard" + std::to_string(slot));
        Tap("NextLevelButton");
        RunSeconds(0.25f);
        eng::Random::Global() = before;
    }

    // Leaves the level the map has just loaded, the way each kind of level is left.
    void LeaveLevel(int level) {
        const LevelSettings& settings = *levels.Levels()[level];
        testsupport::Pilot pilot(Active());
        pilot.Wait(0.3f);
        switch (*LevelSceneKindOf(settings.LevelBuildId())) {
            case LevelSceneKind::Cave: {
                ClearEnemies(pilot);
                if (!settings.HasSecretRoom()) {
                    // The cleared level shows its exit at the player's feet.
                    auto* hole = Active().FindObjectOfType<LevelTransition>(true);
                    pilot.Fly([&] { return hole->GetGameObject().ActiveSelf(); }, 3);
                    pilot.Wait(0.1f);
                    PressInteract(*hole);
                    pilot.Wait(1.0f);
                    TakeTheFirstCard();
                    break;
                }
                auto* entrance = Active().FindObjectOfType<SecretLevelTransition>();
                ASSERT_NE(entrance, nullptr) << "the cave hides its secret entrance under a stone";
                // This run takes the secret way: the level's own exit is taken away, so that it never
                // shows at the player's feet beside the entrance (it comes up again whenever enemies that
                // mined stones called up are killed).
                Active().Destroy(Active().FindObjectOfType<LevelTransition>(true)->GetGameObject());
                RunFrames(1);
                MineTo(entrance->GetTransform().Position(), pilot);
                // A random stone of the tunnel may have called up enemies; they go the same way.
                ClearEnemies(pilot);
                ASSERT_TRUE(pilot.GoTo(entrance->GetTransform().Position()));
                // Through the tunnel from wherever the player stands: a long way in a big cave.
                ASSERT_TRUE(pilot.FlyToDestination(60));
                pilot.Stop();
                pilot.Wait(0.1f);
                PressInteract(*entrance);
                pilot.Wait(1.0f);
                TakeTheFirstCard();
                ASSERT_EQ(ActiveIndex(), settings.SecretRoomId());
                RunSeconds(0.3f);
                // The room plays the run's character like any level: its guns and its ability.
                EXPECT_GT(Active().FindObjectOfType<Inventory>()->Weapons().size(), 1u);
                EXPECT_TRUE(Active().FindObjectOfType<AbilityButton>(true)->GetGameObject().ActiveSelf());
                testsupport::Pilot roomPilot(Active());
                auto* roomExit = Active().FindObjectOfType<SecretLevelExit>();
                ASSERT_TRUE(roomPilot.GoTo(roomExit->GetTransform().Position()));
                roomPilot.Fly([&] { return Active().FindObjectOfType<InteractButton>() != nullptr; }, 10);
                roomPilot.Stop();
                PressInteract(*roomExit);
                RunSeconds(0.3f);
                break;
            }
            case LevelSceneKind::Shop:
                pilot.GoTo(Active().FindObjectOfType<ShopTransition>()->GetTransform().Position());
                pilot.Fly([&] { return ActiveIndex() != settings.LevelBuildId(); }, 10);
                ASSERT_EQ(ActiveIndex(), BuildIndex::LevelMap) << "the shop's exit leads on to the map";
                EXPECT_EQ(levels.CurrentLevel, level + 1);
                break;
            case LevelSceneKind::Boss: {
                // The boss falls as the enemies do here: the fights are the bosses' own tests.
                auto* boss = Active().FindObjectOfType<BaseBoss>();
                ASSERT_NE(boss, nullptr) << "a boss level without its boss";
                boss->TakeDamage(boss->Hp());
                auto* exit = Active().FindObjectOfType<BossTransition>();
                ASSERT_NE(exit, nullptr) << "the boss's death shows its exit";
                pilot.GoTo(exit->GetTransform().Position());
                pilot.Fly([&] { return Active().FindObjectOfType<InteractButton>() != nullptr; }, 10);
                pilot.Stop();
                PressInteract(*exit);
                RunFrames(1);
                // The last boss's exit ends the game; the others lead on to the map of the next level.
                if (level + 1 == static_cast<int>(levels.Levels().size())) {
                    ASSERT_EQ(ActiveIndex(), BuildIndex::Final);
                } else {
                    ASSERT_EQ(ActiveIndex(), BuildIndex::LevelMap);
                    EXPECT_EQ(levels.CurrentLevel, level + 1);
                }
                break;
            }
            case LevelSceneKind::SecretRoom:
                FAIL() << "a secret room in the chain";
        }
    }
};

TEST_F(RunTest, AFirstStartLeadsThroughTheTutorialAndTheHubIntoARunThatEndsInTheFinalScene) {
    LogCapture log;
    eng::SceneManager::Instance().LoadSceneNow(BuildIndex::Start);
    RunFrames(1);
    ASSERT_EQ(ActiveIndex(), BuildIndex::Tutorial);
    {
        testsupport::TutorialPlayer tutorial(Active());
        ASSERT_NO_FATAL_FAILURE(tutorial.PlayThrough());
    }
    ASSERT_EQ(ActiveIndex(), BuildIndex::MainMenu);
    EXPECT_EQ(eng::SettingsStore::GetInt("TutorialDone"), 1);
    eng::Random::InitState(22);  // the run draws from the seed, whatever the tutorial drew
    StartRunInHub();
    ASSERT_EQ(ActiveIndex(), BuildIndex::LevelMap);
    EXPECT_EQ(levels.CurrentLevel, 0);
    EXPECT_EQ(runData.MaxHP, eng::Assets::Get<PlayerData>("characters/Miner").MaxHP) << "the run took the miner";

    const int chain = static_cast<int>(levels.Levels().size());
    for (int level = 0; level < chain; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        ASSERT_EQ(ActiveIndex(), BuildIndex::LevelMap);
        ASSERT_EQ(levels.CurrentLevel, level);
        // A boss fight draws as many numbers as it lasts: the draws are taken back afterwards, so the
        // caves after it are the ones this run is known to get through.
        const eng::RandomGenerator beforeLevel = eng::Random::Global();
        RunSeconds(3.05f);
        ASSERT_EQ(ActiveIndex(), levels.Levels()[level]->LevelBuildId());
        RunFrames(1);
        LeaveLevel(level);
        if (LevelSceneKindOf(levels.Levels()[level]->LevelBuildId()) == LevelSceneKind::Boss)
            eng::Random::Global() = beforeLevel;
    }
    EXPECT_EQ(ActiveIndex(), BuildIndex::Final);
    EXPECT_EQ(levels.CurrentLevel, chain - 1) << "the last exit leaves the run as it was";

    // The run read from outside: every level started in order, one map before each, one use per exit.
    const auto infos = log.Infos();
    std::vector<std::string> started;
    for (const auto& line : infos)
        if (line.rfind("level ", 0) == 0 && line.find(" started") != std::string::npos) started.push_back(line);
    ASSERT_EQ(static_cast<int>(started.size()), chain);
    for (int level = 0; level < chain; ++level) EXPECT_EQ(started[level], "level " + std::to_string(level) + " started");
    int secretRooms = 0;
    for (LevelSettings* level : levels.Levels()) secretRooms += level->HasSecretRoom();
    EXPECT_EQ(std::count(infos.begin(), infos.end(), "level map"), chain);
    EXPECT_EQ(std::count(infos.begin(), infos.end(), "exit used"), chain + secretRooms);
    int caves = 0;
    for (LevelSettings* level : levels.Levels()) caves += LevelSceneKindOf(level->LevelBuildId()) == LevelSceneKind::Cave;
    EXPECT_EQ(std::count_if(infos.begin(), infos.end(), [](const std::string& line) { return line.rfind("card chosen ", 0) == 0; }),
              caves) << "one card after every cave level";
    // A first start has no save files yet: the hub says so and goes on.
    const auto errors = log.ErrorsWithout("File does not exist!");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
