#pragma once
#include <string>

#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/ui/EventSystem.h"
#include "support/GameSceneTest.h"
#include "support/SdlPicture.h"

namespace testsupport {

// A test that draws the game's real scenes with SDL (in a window when there is a display, off screen
// otherwise) and taps their widgets: skipped where SDL cannot draw, with input and the event system
// fresh for each test and the drawing backend dropped afterwards.
class PictureSceneTest : public GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        if (std::string error = UseSdlDrawing(); !error.empty()) GTEST_SKIP() << "SDL cannot draw here: " << error;
        eng::Input::Reset();
        eng::EventSystem::Reset();
        eng::EventSystem::Install();
    }
    void TearDown() override {
        eng::Input::Reset();
        GameSceneTest::TearDown();
        eng::Graphics::SetBackend(nullptr);
        eng::EventSystem::Uninstall();
    }
};

}  // namespace testsupport
