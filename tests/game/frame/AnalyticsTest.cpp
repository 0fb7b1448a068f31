/*
 * Tests the analytics facade against a fake service that records events and whose readiness checks
 * the tests complete by hand. A facade starts its check when its scene loads, so the service has
 * to be installed first. Completing with 0 opens the facade for sending, while another status
 * closes it; the last test uses the local service that writes to a file instead.
 */
#include <gtest/gtest.h>

#include "engine/store/DataFolder.h"
#include "game/frame/Analytics.h"
#include "game/frame/LevelsConfig.h"
#include "support/GameTestSupport.h"

using namespace game;
using testsupport::FakeAnalyticsService;
using testsupport::LogCapture;

namespace {

class AnalyticsTest : public testsupport::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        service = std::make_shared<FakeAnalyticsService>(false);
        eng::AnalyticsService::SetInstance(service);
        // The death event takes no argument; its number comes from here, hence "death_on_level_6"
        // below.
        levels.CurrentLevel = 6;
    }
    void TearDown() override {
        // The scene goes first, while the service and the level data its facade was given still
        // exist.
        SceneTest::TearDown();
        eng::AnalyticsService::SetInstance(nullptr);
    }
    Analytics& MakeFacade() {
        Analytics* made = nullptr;
        LoadScene([&](eng::Scene& s) { made = &s.CreateObject("Analytics").AddComponent<Analytics>(&levels); });
        return *made;
    }
    std::shared_ptr<FakeAnalyticsService> service;
    LevelsConfig levels;
};

TEST_F(AnalyticsTest, EventsBeforeReadinessAreDroppedNotDelayed) {
    Analytics& a = MakeFacade();
    EXPECT_EQ(Analytics::Instance(), &a);
    a.LogOpenMainMenu();
    // The check succeeds only after the menu event was logged. The list staying empty shows that
    // the event was not queued for later.
    service->Complete(0);
    EXPECT_TRUE(service->Events.empty());
    a.LogTutorialStart();
    EXPECT_EQ(service->Events, std::vector<std::string>{"start_tutorial"});
}

TEST_F(AnalyticsTest, EventNamesCarryTheirNumbers) {
    Analytics& a = MakeFacade();
    service->Complete(0);
    a.LogOpenMainMenu();
    a.LogTutorialStart();
    a.LogTutorialStep(3);
    a.LogTutorialEnd();
    a.LogLevelStart(4);
    a.LogLevelEnd(0);
    a.LogSecretLevelStart(12);
    a.LogSecretLevelEnd(-2);
    a.LogDeathOnLevel();
    EXPECT_EQ(service->Events,
              (std::vector<std::string>{"open_menu", "start_tutorial", "tutorial_step_done_3", "tutorial_end",
                                        "level_start_4", "level_end_0", "secret_level_start_12",
                                        "secret_level_end_-2", "death_on_level_6"}));
}

TEST_F(AnalyticsTest, FailedCheckLogsItsStatusAndNeverSends) {
    LogCapture log;
    Analytics& a = MakeFacade();
    service->Complete(3);
    a.LogOpenMainMenu();
    a.LogLevelStart(1);
    EXPECT_TRUE(service->Events.empty());
    auto errors = log.Errors();
    // Stops the test before errors[0] is read from an empty list.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("3"), std::string::npos);
}

TEST_F(AnalyticsTest, LaterFacadeRemovesItselfAndItsLateCheckIsHarmless) {
    Analytics& first = MakeFacade();
    service->Complete(0);
    // A later scene holds another facade: it goes, the first stays.
    Analytics* second = nullptr;
    LoadScene([&](eng::Scene& s) { second = &s.CreateObject("Analytics").AddComponent<Analytics>(&levels); }, 901);
    // The second facade has already started its own check, although it is about to remove itself;
    // the first one's check was completed above.
    EXPECT_EQ(service->PendingChecks(), 1u);
    RunFrames(1);
    EXPECT_EQ(Analytics::Instance(), &first);
    // The search includes inactive objects, so the extra facade must be gone and not merely
    // switched off. The first is not found either, as it does not belong to the newly loaded
    // scene.
    EXPECT_EQ(eng::SceneManager::Instance().ActiveScene()->FindObjectOfType<Analytics>(true), nullptr);
    // The discarded copy's check reports after it is gone: nothing is written to it.
    service->Complete(0);
    first.LogOpenMainMenu();
    EXPECT_EQ(service->Events, std::vector<std::string>{"open_menu"});
}

TEST_F(AnalyticsTest, LocalServiceWritesAcceptedEventsAsJsonLines) {
    auto local = std::make_shared<eng::LocalAnalyticsService>();
    eng::AnalyticsService::SetInstance(local);
    Analytics& a = MakeFacade();
    // Until the check has finished the facade drops events, so logging without this wait could
    // leave nothing in the file.
    local->WaitForChecks();
    EXPECT_TRUE(a.CanUseAnalytics());
    a.LogLevelStart(2);
    auto text = eng::DataFolder::ReadAll(eng::LocalAnalyticsService::FileName);
    ASSERT_TRUE(text.has_value());
    // The closing quote is part of the search, so an event such as level_start_21 would not match.
    EXPECT_NE(text->find("\"event\":\"level_start_2\""), std::string::npos);
}

}  // namespace
