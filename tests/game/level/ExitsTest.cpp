#include <gtest/gtest.h>

#include <functional>

#include "engine/anim/Animator.h"
#include "engine/camera/CameraRig.h"
#include "engine/core/Assets.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/store/SettingsStore.h"
#include "game/Game.h"
#include "game/enemies/EnemiesCounter.h"
#include "game/frame/Analytics.h"
#include "game/frame/BuildIndex.h"
#include "game/frame/FollowCamera.h"
#include "game/frame/LevelsConfig.h"
#include "game/level/Arena.h"
#include "game/level/MapGenerator.h"
#include "game/player/Player.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerInteractionZone.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayersMoney.h"
#include "game/scenes/ArenaLevelScene.h"
#include "game/scenes/LevelExitObjects.h"
#include "game/scenes/Scenes.h"
#include "game/skills/SkillsPanel.h"
#include "game/ui/InteractButton.h"
#include "support/BonusFlagsSupport.h"
#include "support/CardPanelSupport.h"
#include "support/GameSceneTest.h"

using namespace game;
using testsupport::LogCapture;

namespace {

// The test room is loaded under this index, so an active index still equal to it means that no
// exit has led away yet.
constexpr int LevelScene = 900;
// The secret entrance of level 1 leads to this index, which also ends the event name
// secret_level_start_10.
constexpr int SecretRoom = 10;

// A level room with the player and every usable exit of a level, each off until a test shows it; the
// scenes the exits lead to are empty, so a test sees where it arrived and nothing runs there.
class ExitsTest : public testsupport::GameSceneTest {
protected:
    // The arrival scenes are registered before a level is loaded, so an exit can load them by
    // index. Tests for another level overwrite CurrentLevel before they call LoadLevel.
    void SetUp() override {
        GameSceneTest::SetUp();
        for (int index : {BuildIndex::LevelMap, BuildIndex::Final, SecretRoom})
            eng::SceneManager::Instance().Register(index, "Arrival", [](eng::Scene&) {});
        levels.CurrentLevel = 1;  // a cave level with a secret room
    }

    // Builds the room, runs one frame and only then fetches the player and empties the event list,
    // so a test sees just the events that follow the load. A second call after ResetWorld replaces
    // all the pointers; references taken from the earlier room must not be used after that.
    void LoadLevel(bool lastBossExit = false) {
        LoadScene(
            [this, lastBossExit](eng::Scene& scene) {
                scene.CreateObject("Analytics").AddComponent<Analytics>(&levels);
                ArenaLevelObjects arena = BuildArenaLevel(scene, {SecretRoomLayout});
                // The arena is local to the builder, so it is copied into the fixture for the
                // tests to reach the panel, the counter and the player.
                room = arena;
                hole = &AddLevelTransition(scene, {arena.Switcher, arena.Panel, &levels});
                entrance = &AddSecretLevelTransition(scene, {arena.Switcher, arena.Panel, &levels});
                secretExit = &AddSecretLevelExit(scene, {arena.Switcher}, {});
                // This exit is switched off by hand here, so that it takes part only after Show.
                secretExit->GetGameObject().SetActive(false);
                bossExit = &AddBossTransition(scene, {&levels, arena.Switcher, lastBossExit}, {});
            },
            LevelScene);
        RunFrames(1);
        player = room.Player.Player;
        analytics->Events.clear();
    }

    // Shows an exit a few cells away from the player, out of its reach.
    LevelExit& Show(LevelExit& exit) {
        exit.GetTransform().SetPosition(PlayerPosition() + eng::Vector2{3, 0});
        exit.GetGameObject().SetActive(true);
        // The frame runs while the player is still 3 away, so the exit has been updated once
        // before a test brings the two together.
        RunFrames(1);
        return exit;
    }
    eng::Vector2 PlayerPosition() const { return player->GetTransform().Position(); }
    // Puts the player `dx` to the left of the exit and lets the contacts happen. The reach touches an
    // exit from up to about 0.95 away, the body from about 0.7.
    void StandBeside(const eng::Component& exit, float dx) {
        // At dx = 0.85 only the reach touches, since 0.85 lies between 0.7 and 0.95; at 0.2 or 0.1
        // the body touches as well.
        player->GetTransform().SetPosition(exit.GetTransform().Position() - eng::Vector2{dx, 0});
        RunFrames(3);
    }
    // The found zone is dereferenced without a check, so this needs a loaded room.
    PlayerInteractionZone& Zone() const { return *room.Player.Root->GetComponentInChildren<PlayerInteractionZone>(true); }
    PlayerHealth& Health() const { return *room.Player.Health; }
    // HP 1 less damage 1 leaves 0, so the death comes through TakeDamage as a hit would bring it.
    // A failing assertion here leaves only this helper, not the test that called it.
    void Kill() {
        Health().SetHP(1);
        Health().TakeDamage(1);
        ASSERT_TRUE(Health().IsDead());
    }

    // Filled by LoadLevel; its pointers belong to the room loaded last.
    ArenaLevelObjects room;
    Player* player = nullptr;

public:
    // The exits are public because the lambdas in the parameter list below pick them from outside
    // the class.
    LevelTransition* hole = nullptr;
    SecretLevelTransition* entrance = nullptr;
    SecretLevelExit* secretExit = nullptr;
    BossTransition* bossExit = nullptr;
};

// Follows one use through its stages: what is switched off at once, a wait in which level and
// events stay as they were, the level end with the card panel, and the map once a card is taken.
// HP 7 and 3 coins are set beforehand so that the run data at the end can be traced back to them.
TEST_F(ExitsTest, TheLevelExitEndsTheLevelOnceAndLeadsThroughThePanelToTheMap) {
    LoadLevel();
    Show(*hole);
    Health().SetHP(7);
    room.Player.Money->SetMoney(3);
    StandBeside(*hole, 0.2f);
    ASSERT_EQ(hole->RememberedPlayer(), player);
    ASSERT_TRUE(hole->CanInteract());

    // No frame runs between this call and the checks after it, so Interact itself has to switch
    // these parts off.
    hole->Interact(Zone());
    EXPECT_FALSE(hole->GetComponent<eng::Collider2D>()->Enabled());
    EXPECT_FALSE(room.Player.Movement->Enabled());
    EXPECT_FALSE(Zone().Enabled());
    EXPECT_FALSE(hole->CanInteract());
    EXPECT_EQ(room.Player.Money->Money(), 3) << "no coins without the level-end skill";

    // A second tap and a second contact during the wait change nothing.
    hole->Interact(Zone());
    StandBeside(*hole, 0.1f);
    // The level is still 1 after these 0.8 seconds and 2 after the next 0.3, so the wait ends
    // between roughly 0.8 and 1.1 seconds.
    RunSeconds(0.8f);
    EXPECT_EQ(levels.CurrentLevel, 1);
    EXPECT_TRUE(analytics->Events.empty());
    EXPECT_EQ(Active().System<eng::CameraRig>().LiveCamera(), room.Player.FollowCamera->Death())
        << "the camera zooms on the player";
    EXPECT_NEAR(player->GetTransform().LocalScale().x, 0, 1e-4) << "the player has shrunk away";

    RunSeconds(0.3f);
    EXPECT_EQ(analytics->Events, std::vector<std::string>{"level_end_1"});
    EXPECT_EQ(levels.CurrentLevel, 2);
    ASSERT_EQ(ActiveIndex(), LevelScene) << "the card panel is open";
    // The level has already been counted by now, but the scene changes only after a card is taken.
    testsupport::TakeACard(*room.Panel);
    RunSeconds(0.25f);
    EXPECT_EQ(ActiveIndex(), BuildIndex::LevelMap);
    EXPECT_EQ(runData.CurrentHP, 7);
    EXPECT_EQ(runData.Coins, 3);
}

// Without a body contact the exit remembers nobody, so Interact has to find the player through the
// zone it is given. The rest of the way is the same as after a contact.
TEST_F(ExitsTest, AnExitUsedBeforeTheBodyArrivesTakesThePlayerFromTheReach) {
    LoadLevel();
    Show(*hole);
    StandBeside(*hole, 0.85f);
    ASSERT_EQ(hole->RememberedPlayer(), nullptr) << "only the reach touches the exit";
    hole->Interact(Zone());
    RunSeconds(1.1f);
    EXPECT_EQ(levels.CurrentLevel, 2);
    testsupport::TakeACard(*room.Panel);
    RunSeconds(0.25f);
    EXPECT_EQ(ActiveIndex(), BuildIndex::LevelMap);
}

TEST_F(ExitsTest, AReachWithoutAPlayerUsesNothing) {
    LoadLevel();
    Show(*hole);
    // This zone sits on an object of its own, with no player for the exit to find.
    auto& stray = Active().CreateObject("StrayZone").AddComponent<PlayerInteractionZone>();
    LogCapture log;
    hole->Interact(stray);
    EXPECT_TRUE(log.ErrorContains("without a player"));
    EXPECT_TRUE(hole->CanInteract()) << "the exit is still there for the player";
    // 1.2 seconds is longer than the wait of a used exit, so a wait started by mistake would show
    // here.
    RunSeconds(1.2f);
    EXPECT_EQ(levels.CurrentLevel, 1);
    EXPECT_EQ(ActiveIndex(), LevelScene);
}

// Each exit with what using it looks like from outside.
struct ExitCase {
    const char* Name;
    // A function rather than a pointer, because the cases are built before LoadLevel has created
    // any exit.
    std::function<LevelExit&(ExitsTest&)> Exit;
    // What the level-end skill adds when this exit is used.
    int ExtraCoins;
};

// GoogleTest finds this by the namespace of ExitCase, so it has to stay beside the type; failures
// then print the name instead of raw bytes.
void PrintTo(const ExitCase& c, std::ostream* out) { *out << c.Name; }

class EachExitTest : public ExitsTest, public ::testing::WithParamInterface<ExitCase> {};

// The first half kills the player before the use, the second during the wait. A fresh world
// separates them, so the first death leaves no event for the second half.
TEST_P(EachExitTest, ADeadPlayerCannotLeaveAndDyingOnTheWayOutCancelsTheWay) {
    LoadLevel();
    LevelExit& exit = Show(GetParam().Exit(*this));
    Kill();
    exit.Interact(Zone());
    EXPECT_FALSE(exit.Used()) << "nothing happened";
    RunSeconds(1.5f);
    ASSERT_EQ(ActiveIndex(), LevelScene);

    ResetWorld();
    LoadLevel();
    LevelExit& again = Show(GetParam().Exit(*this));
    again.Interact(Zone());
    // 0.1 seconds falls inside the wait of every exit listed here, even the secret room exit,
    // which leaves between 0.2 and 0.3 seconds.
    RunSeconds(0.1f);
    Kill();
    RunSeconds(1.5f);
    ASSERT_EQ(ActiveIndex(), LevelScene) << "no panel, no map, no room";
    EXPECT_EQ(levels.CurrentLevel, 1);
    EXPECT_EQ(analytics->Events, std::vector<std::string>{"death_on_level_1"}) << "the death, and no level end";
    EXPECT_FALSE(room.Panel->GetGameObject().ActiveSelf());
}

TEST_P(EachExitTest, TheLevelEndSkillPaysItsCoinsBeforeTheWait) {
    LoadLevel();
    LevelExit& exit = Show(GetParam().Exit(*this));
    PlayersMoney& money = *room.Player.Money;
    money.SetMoney(2);
    testsupport::BonusFlagsOf(money).AddExtraMoneyOnLevelEnd = true;
    std::vector<int> raised;
    // The listener is added after SetMoney(2), so it records only the payment. That must arrive as
    // a single change: 2 + 5 = 7, or 2 + 15 = 17 for the secret room exit.
    money.MoneyChanged.Add([&raised](int coins) { raised.push_back(coins); });
    exit.Interact(Zone());
    EXPECT_EQ(money.Money(), 2 + GetParam().ExtraCoins);
    EXPECT_EQ(raised, std::vector<int>{2 + GetParam().ExtraCoins});
    exit.Interact(Zone());
    EXPECT_EQ(money.Money(), 2 + GetParam().ExtraCoins) << "paid once";
}

// The last lambda turns the case name into the test's suffix, so names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Exits, EachExitTest,
                         ::testing::Values(ExitCase{"LevelExit", [](ExitsTest& t) -> LevelExit& { return *t.hole; }, 5},
                                           ExitCase{"SecretEntrance", [](ExitsTest& t) -> LevelExit& { return *t.entrance; }, 5},
                                           ExitCase{"SecretRoomExit", [](ExitsTest& t) -> LevelExit& { return *t.secretExit; }, 15}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Two things keep the entrance shut: a counted enemy and a stone on top of it. Each is put in
// place and removed in turn, and only then is the entrance used.
TEST_F(ExitsTest, TheSecretEntranceOpensInAClearLevelOnceItsStoneIsGone) {
    LoadLevel();
    Show(*entrance);
    EnemiesCounter& counter = *room.Counter;
    // The enemy is counted before the player walks up, so the contact happens while the entrance
    // is still closed.
    counter.AddEnemy();
    EXPECT_FALSE(entrance->CanInteract());
    StandBeside(*entrance, 0.1f);
    EXPECT_EQ(entrance->RememberedPlayer(), nullptr) << "an entry while enemies remain is not kept";

    counter.RemoveEnemy();
    EXPECT_TRUE(entrance->CanInteract());
    // A stone over it: the reach would find it through the rock.
    auto& stone = Active().CreateObject("Stone");
    stone.SetLayer(eng::LayerMask::NameToLayer("Walls"));
    stone.GetTransform().SetPosition(entrance->GetTransform().Position());
    stone.AddComponent<eng::BoxCollider2D>();
    RunFrames(1);
    EXPECT_TRUE(entrance->Buried());
    EXPECT_FALSE(entrance->CanInteract());
    // No frame runs after the stone is switched off, so CanInteract has to look for stones at the
    // moment it is asked.
    stone.SetActive(false);
    EXPECT_TRUE(entrance->CanInteract());

    // It ends the level it leaves and leads into that level's room.
    entrance->Interact(Zone());
    RunSeconds(1.1f);
    testsupport::TakeACard(*room.Panel);
    RunSeconds(0.25f);
    // The order counts: the level end is logged with the number of the level being left, 1, before
    // the secret room starts.
    EXPECT_EQ(analytics->Events, (std::vector<std::string>{"level_end_1", "secret_level_start_10"}));
    EXPECT_EQ(levels.CurrentLevel, 2);
    EXPECT_EQ(ActiveIndex(), SecretRoom);
}

// The player waits on the open entrance while the last enemy is somewhere else: the reach asks again
// when the count changes, and offers it the moment the level is clear; an enemy called up takes it
// off the button again.
TEST_F(ExitsTest, TheReachOffersTheSecretEntranceTheMomentTheLastEnemyDies) {
    LoadLevel();
    Show(*entrance);
    EnemiesCounter& counter = *room.Counter;
    counter.AddEnemy();
    StandBeside(*entrance, 0.1f);
    EXPECT_EQ(Zone().CurrentInteractible(), nullptr);

    counter.RemoveEnemy();
    RunFrames(1);
    EXPECT_EQ(Zone().CurrentInteractible(), entrance);
    counter.AddEnemy();
    RunFrames(1);
    EXPECT_EQ(Zone().CurrentInteractible(), nullptr);
}

// Level 2 is the number the entrance has already moved on to, so going back to the map must leave
// it at 2.
TEST_F(ExitsTest, TheSecretRoomExitSavesAtOnceAndReturnsToTheMapWithoutCounting) {
    levels.CurrentLevel = 2;
    LoadLevel();
    Show(*secretExit);
    Health().SetHP(4);
    secretExit->Interact(Zone());
    EXPECT_EQ(runData.CurrentHP, 4) << "saved before the wait";
    // The scene has not changed after 0.2 seconds but has after 0.3, a much shorter wait than that
    // of the level exit.
    RunSeconds(0.2f);
    EXPECT_EQ(ActiveIndex(), LevelScene);
    RunSeconds(0.1f);
    EXPECT_EQ(ActiveIndex(), BuildIndex::LevelMap);
    EXPECT_EQ(levels.CurrentLevel, 2);
    EXPECT_TRUE(analytics->Events.empty());
}

TEST_F(ExitsTest, TheBossExitLeadsToTheMapOnceOrEndsTheGameAsTheLast) {
    struct Case {
        bool last;
        int level;
        int arrival;
        int levelAfter;
        int savedHp;
    };
    // The ordinary exit goes from level 7 to 8 and saves HP 6. The last one goes to the final
    // scene, stays on level 15 and leaves the stored HP at 10.
    for (Case c : {Case{false, 7, BuildIndex::LevelMap, 8, 6}, Case{true, 15, BuildIndex::Final, 15, 10}}) {
        SCOPED_TRACE(c.last ? "last exit" : "exit");
        ResetWorld();
        // Differs from the 6 set on the player later, so the stored value tells whether the exit
        // saved.
        runData.CurrentHP = 10;
        levels.CurrentLevel = c.level;
        LoadLevel(c.last);
        Show(*bossExit);
        EXPECT_EQ(bossExit->GetComponent<eng::Animator>()->CurrentState(),
                  levels.CurrentLevelSettings().LevelType == LevelType::Snow ? "snow" : "caves");
        Health().SetHP(6);
        bossExit->Interact(Zone());
        // The second use comes before any frame; a level counted twice would give 9 instead of 8.
        bossExit->Interact(Zone());
        // One frame is enough, because this exit has no wait.
        RunFrames(1);
        EXPECT_EQ(ActiveIndex(), c.arrival);
        EXPECT_EQ(levels.CurrentLevel, c.levelAfter);
        EXPECT_EQ(runData.CurrentHP, c.savedHp);
        EXPECT_TRUE(analytics->Events.empty()) << "no level end, no panel";
    }
}

// Loads the shipped shop scene instead of the test room, so room stays unfilled, and the door and
// the player are searched for in the scene. StandBeside works with the player stored here.
TEST_F(ExitsTest, TheShopDoorTakesTheBodyOnOnceAndNotTheReach) {
    levels.CurrentLevel = 3;  // the shipped chain's first shop
    eng::SceneManager::Instance().LoadSceneNow(levels.CurrentLevelSettings().LevelBuildId());
    RunFrames(1);
    auto* door = Active().FindObjectOfType<ShopTransition>();
    player = Active().FindObjectOfType<Player>();
    ASSERT_NE(door, nullptr);
    ASSERT_NE(player, nullptr);
    player->GetComponent<PlayerHealth>()->SetHP(5);
    StandBeside(*door, 0.85f);
    EXPECT_FALSE(door->Used()) << "only the reach touches the door";
    // This 4 is the build index of the shop scene; the 4 checked further down is the number of the
    // level after level 3.
    EXPECT_EQ(ActiveIndex(), 4);

    // A body of two colliders enters twice in one step: the run still moves on by one level.
    player->GetGameObject().AddComponent<eng::CircleCollider2D>(0.25f);
    player->GetTransform().SetPosition(door->GetTransform().Position());
    // The door acts on the contact alone: nothing calls Interact, and one frame both counts the
    // level and changes the scene.
    RunFrames(1);
    EXPECT_EQ(ActiveIndex(), BuildIndex::LevelMap);
    EXPECT_EQ(levels.CurrentLevel, 4);
    EXPECT_EQ(runData.CurrentHP, 5);
    EXPECT_TRUE(analytics->Events.empty()) << "no level end, no panel";
}

}  // namespace
