#pragma once
#include <memory>

#include "engine/core/Assets.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/render/NullBackend.h"
#include "engine/render/Screen.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/EventSystem.h"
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

// A real scene played through its interface: a 1280 x 720 screen that draws nothing, and the input
// and the interface's pointers released before and after.
class PlayedSceneTest : public GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        eng::Graphics::SetBackend(std::make_unique<eng::NullBackend>(1280, 720));
        eng::Screen::SetSize(1280, 720);
        eng::Input::Reset();
    }
    void TearDown() override {
        eng::Input::Reset();
        GameSceneTest::TearDown();
        eng::EventSystem::Reset();
        eng::Graphics::SetBackend(nullptr);
    }
};

}  // namespace testsupport
