/*
 * Checks two components that do their work when they start: one fits a panel's anchors to the part
 * of the screen free of cut-outs, the other sets the target frame rate. The anchor arithmetic is
 * tested first as a plain function, then once through a loaded scene. Screen and frame rate are
 * global, so the fixture sets them back after each of its tests.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/FramerateSetter.h"
#include "game/frame/SafeAreaFilter.h"
#include "support/GameTestSupport.h"

using game::SafeAreaFilter;

namespace {

TEST(SafeAreaTest, TheAnchorsCoverTheSafeArea) {
    struct Case {
        const char* What;
        eng::Rect Safe;
        eng::Vector2 Screen;
        eng::Vector2 Lower, Upper;
    };
    const Case cases[] = {
        {"no cut-outs", {0, 0, 1280, 720}, {1280, 720}, {0, 0}, {1, 1}},
        {"a notch on the left", {64, 0, 1216, 720}, {1280, 720}, {0.05f, 0}, {1, 1}},
        {"rounded corners all round", {32, 18, 1216, 684}, {1280, 720}, {0.025f, 0.025f}, {0.975f, 0.975f}},
        {"a screen of no size", {0, 0, 0, 0}, {0, 0}, {0, 0}, {1, 1}},
        {"a screen of no height", {0, 0, 100, 0}, {100, 0}, {0, 0}, {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // Each anchor is an edge of the safe area divided by the screen size: 64 / 1280 = 0.05 for
        // the notch, (32 + 1216) / 1280 = 0.975 for the rounded corners. A screen with a zero side
        // gives the full 0 to 1, as no division is possible there.
        auto [lower, upper] = SafeAreaFilter::Anchors(c.Safe, c.Screen);
        EXPECT_NEAR(lower.x, c.Lower.x, 1e-6f);
        EXPECT_NEAR(lower.y, c.Lower.y, 1e-6f);
        EXPECT_NEAR(upper.x, c.Upper.x, 1e-6f);
        EXPECT_NEAR(upper.y, c.Upper.y, 1e-6f);
    }
}

class SceneUtilitiesTest : public testsupport::SceneTest {
protected:
    void TearDown() override {
        eng::Screen::SetSafeArea(std::nullopt);
        eng::Screen::SetSize(1280, 720);
        eng::Time::SetTargetFrameRate(60);
        SceneTest::TearDown();
    }
};

TEST_F(SceneUtilitiesTest, TheFilterFitsItsRectangleWhenItStarts) {
    eng::Screen::SetSize(1000, 500);
    // The left edge is 100 / 1000 = 0.1 and the right edge (100 + 800) / 1000 = 0.9; the heights
    // give the same pair.
    eng::Screen::SetSafeArea(eng::Rect{100, 50, 800, 400});
    eng::RectTransform* rect = nullptr;
    LoadScene([&](eng::Scene& s) {
        auto& canvas = s.CreateObject("Canvas");
        canvas.AddComponent<eng::Canvas>();
        auto& panel = s.CreateObject("SafePanel", &canvas.GetTransform());
        rect = &eng::RectTransform::AddStretched(panel);
        panel.AddComponent<SafeAreaFilter>();
    });
    RunFrames(1);
    EXPECT_EQ(rect->AnchorMin(), (eng::Vector2{0.1f, 0.1f}));
    EXPECT_EQ(rect->AnchorMax(), (eng::Vector2{0.9f, 0.9f}));
}

TEST_F(SceneUtilitiesTest, TheFrameRateIsSetWhenTheSetterStarts) {
    struct Case {
        game::FramerateSetter::Settings Settings;
        int Expected;
    };
    for (Case c : {Case{{}, 90}, Case{{30}, 30}}) {
        // 60 is neither of the expected values, so a setter that does nothing fails in both cases.
        eng::Time::SetTargetFrameRate(60);
        LoadScene([&](eng::Scene& s) { s.CreateObject("Framerate").AddComponent<game::FramerateSetter>(c.Settings); });
        RunFrames(1);
        EXPECT_EQ(eng::Time::TargetFrameRate(), c.Expected);
    }
}

}  // namespace
