#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/render/NullBackend.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "support/GameSceneTest.h"

namespace testsupport {

// The game's real scenes on a 1280 x 720 screen that draws nothing, played through the interface:
// a widget is tapped where it is laid out, as a finger would.
class InterfaceSceneTest : public GameSceneTest {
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

    // A tap on a shown widget of the active scene, then one frame.
    void Tap(const std::string& widget) {
        eng::GameObject* object = Active().Find(widget);
        ASSERT_NE(object, nullptr) << widget;
        ASSERT_TRUE(object->ActiveInHierarchy()) << widget << " is not shown";
        eng::Vector2 at = object->GetComponent<eng::RectTransform>()->ScreenPosition();
        eng::EventSystem::PointerDown(0, at);
        eng::EventSystem::PointerUp(0, at);
        RunFrames(1);
    }
};

}  // namespace testsupport
