#pragma once
#include <memory>

#include "engine/core/Assets.h"
#include "engine/store/SettingsStore.h"
#include "game/Game.h"
#include "game/frame/LevelsConfig.h"
#include "game/player/PlayerData.h"
#include "support/GameTestSupport.h"

namespace testsupport {

// A test of the game's real scenes: all of them registered, an empty settings store, an analytics
// service that records, and the run's shared state (the chain's position, the run data) put back
// as it was afterwards.
class GameSceneTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        eng::SettingsStore::DeleteAll();
        analytics = std::make_shared<FakeAnalyticsService>();
        eng::AnalyticsService::SetInstance(analytics);
        game::RegisterGame();
    }
    void TearDown() override {
        SceneTest::TearDown();
        eng::AnalyticsService::SetInstance(nullptr);
        levels.CurrentLevel = _savedLevel;
        runData = _savedRunData;
    }

    std::shared_ptr<FakeAnalyticsService> analytics;
    game::LevelsConfig& levels = game::LevelsConfig::Default();
    game::PlayerData& runData = eng::Assets::Get<game::PlayerData>("characters/RunData");

private:
    int _savedLevel = levels.CurrentLevel;
    game::PlayerData _savedRunData = runData;
};

}  // namespace testsupport
