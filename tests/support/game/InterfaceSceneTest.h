#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/Graphics.h"
#include "engine/render/NullBackend.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/hub/HubLayout.h"
#include "game/level/Arena.h"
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

    // A tap on a hub figure ("Cowboy") where the camera shows its middle, then one frame.
    void TapFigure(const std::string& skin) {
        eng::GameObject* figure = Active().Find("Figure" + skin);
        ASSERT_NE(figure, nullptr) << skin;
        eng::Vector2 at = eng::Graphics::WorldToScreenPoint(figure->GetTransform().Position() + eng::Vector2{0, 0.5f});
        eng::EventSystem::PointerDown(0, at);
        eng::EventSystem::PointerUp(0, at);
        RunFrames(1);
    }
    // The hub's player walks by the pad's stick through the points, one after another.
    void WalkHub(const std::vector<eng::Vector2>& points) {
        eng::GameObject* player = Active().Find("Player");
        ASSERT_NE(player, nullptr);
        for (eng::Vector2 point : points) {
            for (int frame = 0; frame < 600; ++frame) {
                eng::Vector2 to = point - player->GetTransform().Position();
                if (to.Magnitude() < 0.1f) break;
                eng::Input::SetGamepadStick(to.Normalized());
                RunFrames(1, 1.0f / 60);
            }
            eng::Input::SetGamepadStick({0, 0});
        }
        RunFrames(3);
    }
    // From the hub as a player starts a run: the character's figure, its select button (it must be
    // open), the walk down to the entrance and the interact key there. The hub's own random draws
    // (its floor) are taken back at the entrance, so that a seeded run draws as it did when it was
    // started the moment the hub opened.
    void StartRunInHub(const std::string& skin = "Miner") {
        const eng::RandomGenerator atTheHub = eng::Random::Global();
        TapFigure(skin);
        Tap("SelectButton");
        eng::GameObject* player = Active().Find("Player");
        ASSERT_TRUE(player && player->ActiveSelf()) << skin << " was not selected";
        const eng::Vector2 entrance = game::Arena::WorldPoint(game::HubLayout::Default().Entrance());
        WalkHub({{player->GetTransform().Position().x, entrance.y + 0.6f}, entrance});
        eng::Random::Global() = atTheHub;
        eng::Input::SetKeyDown(eng::Key::E, true);
        eng::Input::SetKeyDown(eng::Key::E, false);
        RunFrames(1);
    }
};

}  // namespace testsupport
