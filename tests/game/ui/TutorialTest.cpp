#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/analytics/AnalyticsService.h"
#include "engine/core/GameObject.h"
#include "engine/loc/LocalizedText.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/Game.h"
#include "game/enemies/Enemy.h"
#include "game/frame/Analytics.h"
#include "game/frame/LevelsConfig.h"
#include "game/level/LootDropper.h"
#include "game/player/Inventory.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerDataManager.h"
#include "game/scenes/PlayerBuilder.h"
#include "game/skills/ActiveAbilities.h"
#include "game/ui/CrystallStone.h"
#include "game/ui/GuideDroid.h"
#include "game/ui/Tutorial.h"
#include "game/ui/TutorialCrystallsCounter.h"
#include "game/ui/TutorialEnemiesCounter.h"
#include "game/ui/TutorialPickaxe.h"
#include "game/ui/TutorialStep.h"
#include "support/GameTestSupport.h"

using namespace eng;

namespace {

// A tutorial of three steps under it, a guide droid with its label, and the analytics service.
class TutorialStepsTest : public testsupport::SceneTest {
protected:
    std::shared_ptr<testsupport::FakeAnalyticsService> service = std::make_shared<testsupport::FakeAnalyticsService>();
    game::LevelsConfig levels;
    game::Tutorial* tutorial = nullptr;
    std::vector<game::TutorialStep*> steps;
    game::GuideDroid* droid = nullptr;
    LocalizedText* label = nullptr;
    testsupport::LogCapture log;

    void SetUp() override {
        SceneTest::SetUp();
        AnalyticsService::SetInstance(service);
    }
    void TearDown() override {
        SceneTest::TearDown();
        AnalyticsService::SetInstance(nullptr);
    }

    void Build(bool withAnalytics = true) {
        LoadScene([&, withAnalytics](Scene& s) {
            if (withAnalytics) s.CreateObject("Analytics").AddComponent<game::Analytics>(&levels);
            auto& root = s.CreateObject("Tutorial");
            game::Tutorial::Settings settings;
            for (int i = 0; i < 3; ++i) {
                auto& marker = s.CreateObject("Step" + std::to_string(i), &root.GetTransform());
                marker.GetTransform().SetPosition({2.0f * i, 1.0f + i});
                settings.Steps.push_back(&marker.AddComponent<game::TutorialStep>(
                    game::TutorialStep::Settings{nullptr, "StepText" + std::to_string(i)}));
            }
            steps = settings.Steps;
            tutorial = &root.AddComponent<game::Tutorial>(settings);
            auto& droidObject = s.CreateObject("GuideDroid");
            label = &droidObject.AddComponent<LocalizedText>();
            droid = &droidObject.AddComponent<game::GuideDroid>(game::GuideDroid::Settings{tutorial, label});
        });
        RunFrames(1);
    }
    Vector2 DroidAt() const { return droid->GetTransform().Position(); }
    int Count(const std::string& line) {
        auto infos = log.Infos();
        return static_cast<int>(std::count(infos.begin(), infos.end(), line));
    }
};

TEST_F(TutorialStepsTest, TheStepsBeginInOrderWithTheDroidAtTheirMarkersSayingTheirTexts) {
    Build();
    // The scene's start began step 0.
    ASSERT_EQ(tutorial->CurrentStep(), 0);
    EXPECT_EQ(DroidAt(), (Vector2{0, 1}));
    EXPECT_EQ(label->Key(), "StepText0");
    EXPECT_EQ(service->Events, (std::vector<std::string>{"tutorial_step_done_0"}));

    // The reactions to a step's end see the next step already begun.
    int seenStep = -1;
    Vector2 seenDroid{};
    steps[0]->StepDone.Add([&] {
        seenStep = tutorial->CurrentStep();
        seenDroid = DroidAt();
    });
    steps[0]->End();
    EXPECT_EQ(seenStep, 1);
    EXPECT_EQ(seenDroid, (Vector2{2, 2}));
    EXPECT_EQ(label->Key(), "StepText1");

    // The same step ended again (the pickaxe touched twice) begins nothing more.
    steps[0]->End();
    EXPECT_EQ(tutorial->CurrentStep(), 1);
    steps[1]->End();
    EXPECT_EQ(tutorial->CurrentStep(), 2);
    EXPECT_EQ(DroidAt(), (Vector2{4, 3}));
    EXPECT_EQ(service->Events, (std::vector<std::string>{"tutorial_step_done_0", "tutorial_step_done_1", "tutorial_step_done_2"}));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Count("tutorial step " + std::to_string(i)), 1);
}

TEST_F(TutorialStepsTest, AStepPastTheLastOneIsRefusedAndTheTutorialStaysOnItsLastStep) {
    Build(false);  // and no analytics object: nothing is sent, nothing breaks
    steps[0]->End();
    steps[1]->End();
    steps[2]->End();  // ends the last step: no step follows it
    tutorial->NextStep();
    EXPECT_EQ(tutorial->CurrentStep(), 2);
    EXPECT_EQ(tutorial->CurrentStepMarker(), steps[2]);
    EXPECT_EQ(label->Key(), "StepText2");
    EXPECT_EQ(log.Errors().size(), 2u);
    EXPECT_TRUE(service->Events.empty());
}

// The crystals of the tutorial scene's kind, with the counter that watches them.
class TutorialCountersTest : public testsupport::SceneTest {};

TEST_F(TutorialCountersTest, TheCrystalsCounterFiresOnceAtTheLastCrystalAndNeverForNone) {
    for (int count : {0, 1, 3}) {
        SCOPED_TRACE(std::to_string(count) + " crystals");
        std::vector<game::CrystallStone*> crystals;
        game::TutorialCrystallsCounter* counter = nullptr;
        LoadScene([&](Scene& s) {
            game::TutorialCrystallsCounter::Settings settings;
            for (int i = 0; i < count; ++i) {
                auto& crystal = s.CreateObject("Crystal" + std::to_string(i));
                crystal.AddComponent<game::LootDropper>();
                settings.Stones.push_back(&crystal.AddComponent<game::CrystallStone>());
            }
            crystals = settings.Stones;
            counter = &s.CreateObject("Counter").AddComponent<game::TutorialCrystallsCounter>(settings);
        });
        int fired = 0;
        counter->AllCrystallsMined.Add([&] { ++fired; });
        RunFrames(1);
        for (int i = 0; i < count; ++i) {
            EXPECT_EQ(fired, 0);
            // Harmless: a crystal has no invulnerable window.
            crystals[i]->Invulnerability();
            // Two hits in one frame (two swings' hit boxes, a swing and a blast) count once.
            crystals[i]->TakeDamage(1);
            crystals[i]->TakeDamage(5);
            EXPECT_TRUE(crystals[i]->Broken());
            RunFrames(1);
        }
        EXPECT_EQ(fired, count > 0 ? 1 : 0);
        EXPECT_EQ(counter->CrystallsLeft(), 0);
        EXPECT_TRUE(Active().FindObjectsOfType<game::CrystallStone>(true).empty()) << "every crystal is gone";
    }
}

TEST_F(TutorialCountersTest, TheEnemiesCounterFiresOnceAtTheLastDeathAndNeverForNone) {
    for (int count : {0, 1, 3}) {
        SCOPED_TRACE(std::to_string(count) + " enemies");
        std::vector<game::Enemy*> enemies;
        game::TutorialEnemiesCounter* counter = nullptr;
        LoadScene([&](Scene& s) {
            game::TutorialEnemiesCounter::Settings settings;
            for (int i = 0; i < count; ++i) settings.Enemies.push_back(&s.CreateObject("Enemy").AddComponent<game::Enemy>());
            enemies = settings.Enemies;
            counter = &s.CreateObject("Counter").AddComponent<game::TutorialEnemiesCounter>(settings);
        });
        int fired = 0;
        counter->AllEnemiesDead.Add([&] { ++fired; });
        RunFrames(1);
        for (game::Enemy* enemy : enemies) {
            EXPECT_EQ(fired, 0);
            enemy->Dead.Raise();  // what the enemy's death sequence raises, once
        }
        EXPECT_EQ(fired, count > 0 ? 1 : 0);
        EXPECT_EQ(counter->EnemiesLeft(), 0);
    }
}

// The pickaxe lying on the floor as the tutorial scene wires it, beside a player who has none yet and
// a crate that something pushes about.
class TutorialPickaxeTest : public testsupport::SceneTest {
protected:
    game::PlayerData runData;
    game::PlayerObjects player;
    game::Tutorial* tutorial = nullptr;
    GameObject* crate = nullptr;
    Ref<GameObject> pickaxe;
    testsupport::LogCapture log;

    void SetUp() override {
        SceneTest::SetUp();
        game::RegisterGame();
        runData.SkinName = "Miner";
    }

    void Build() {
        LoadScene([&](Scene& s) {
            s.CreateObject("PlayerDataManager").AddComponent<game::PlayerDataManager>(&runData);
            game::PlayerBuildSettings settings;
            settings.LoadWeapons = false;
            settings.PickaxeInSlot = false;
            player = game::BuildPlayer(s, settings);
            auto& root = s.CreateObject("Tutorial");
            game::Tutorial::Settings steps;
            for (int i = 0; i < 2; ++i)
                steps.Steps.push_back(&s.CreateObject("Step" + std::to_string(i), &root.GetTransform())
                                           .AddComponent<game::TutorialStep>(game::TutorialStep::Settings{nullptr, "StepText"}));
            tutorial = &root.AddComponent<game::Tutorial>(steps);
            auto& lying = s.CreateObject("TutorialPickaxe");
            lying.SetLayer(LayerMask::NameToLayer("Interactible"));
            lying.GetTransform().SetPosition({10, 0});
            lying.AddComponent<CircleCollider2D>(0.4f).SetIsTrigger(true);
            lying.AddComponent<game::TutorialPickaxe>(game::TutorialPickaxe::Settings{player.Inventory, steps.Steps[0]});
            pickaxe = Ref<GameObject>(&lying);
            crate = &s.CreateObject("Crate");
            crate->GetTransform().SetPosition({-10, 0});
            crate->AddComponent<Rigidbody2D>();
            crate->AddComponent<BoxCollider2D>(Vector2{0.5f, 0.5f});
        });
        RunFrames(1);
    }
    void Move(GameObject& object, Vector2 to) {
        object.GetTransform().SetPosition(to);
        RunFrames(2);  // the contact comes with the next physics step, the destroy at the frame's end
    }
};

TEST_F(TutorialPickaxeTest, OnlyThePlayerTakesItOnceAndItsStepEndsOnce) {
    Build();
    ASSERT_EQ(tutorial->CurrentStep(), 0);
    ASSERT_TRUE(player.Inventory->Weapons().empty());

    Move(*crate, {10, 0});
    EXPECT_TRUE(pickaxe) << "a crate takes nothing";
    EXPECT_EQ(tutorial->CurrentStep(), 0);

    // The player stands on it for a while: one pickaxe in slot 0, in hand, and one step on.
    Move(*player.Root, {10, 0});
    RunFrames(10);
    EXPECT_FALSE(pickaxe) << "the pickaxe left the floor";
    EXPECT_EQ(player.Inventory->Weapons(), (std::vector<game::Weapon*>{player.Inventory->Pickaxe}));
    EXPECT_EQ(player.Inventory->CurrentWeapon(), player.Inventory->Pickaxe);
    EXPECT_EQ(tutorial->CurrentStep(), 1);
    auto infos = log.Infos();
    EXPECT_EQ(std::count(infos.begin(), infos.end(), "tutorial step 1"), 1);
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

}  // namespace
