#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/analytics/AnalyticsService.h"
#include "engine/core/GameObject.h"
#include "engine/loc/LocalizedText.h"
#include "game/enemies/Enemy.h"
#include "game/frame/Analytics.h"
#include "game/frame/LevelsConfig.h"
#include "game/level/LootDropper.h"
#include "game/ui/CrystallStone.h"
#include "game/ui/GuideDroid.h"
#include "game/ui/Tutorial.h"
#include "game/ui/TutorialCrystallsCounter.h"
#include "game/ui/TutorialEnemiesCounter.h"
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

}  // namespace
