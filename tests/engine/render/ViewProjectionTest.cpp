/*
 * Checks the mapping between world and screen points for a camera view and a screen size. Round
 * trips over several views come first, then exact pixel positions, then a shaken eye and a screen
 * of no size. Each test builds its projections from plain values, so the tests share no state and
 * need no order.
 */
#include <gtest/gtest.h>

#include "engine/render/ViewProjection.h"

using namespace eng;

namespace {

struct ViewCase {
    CameraView view;
    Vector2 screen;
};

TEST(ViewProjection, WorldToScreenAndBackRoundTrip) {
    const ViewCase cases[] = {
        {{{0, 0}, 5, {}, {0, 0}}, {1280, 720}},
        {{{12.5f, -3}, 7.5f, {}, {0, 0}}, {800, 600}},
        {{{-40, 25}, 2, {}, {0.3f, -0.2f}}, {1920, 1080}},
        {{{1000, 1000}, 50, {}, {0, 0}}, {333, 177}},
    };
    const Vector2 points[] = {{0, 0}, {1, 1}, {-7.25f, 3.5f}, {100, -250}};
    for (const auto& c : cases) {
        ViewProjection p(c.view, c.screen);
        for (Vector2 w : points) {
            Vector2 back = p.ScreenToWorld(p.WorldToScreen(w));
            EXPECT_NEAR(back.x, w.x, 1e-3f);
            EXPECT_NEAR(back.y, w.y, 1e-3f);
        }
    }
}

TEST(ViewProjection, OrthographicSizeIsHalfTheScreenHeight) {
    ViewProjection p({{10, 20}, 5, {}, {0, 0}}, {1280, 720});
    // Size 5 spreads 10 units over the height: 720 / (2 * 5) = 72.
    EXPECT_FLOAT_EQ(p.PixelsPerUnit(), 72);
    // The camera's point is the screen's centre; up in the world is up on the screen.
    EXPECT_EQ(p.WorldToScreen({10, 20}), Vector2(640, 360));
    EXPECT_EQ(p.WorldToScreen({10, 25}), Vector2(640, 720));
    // 640 / 72 units left and 5 down from the camera is the bottom-left corner, pixel (0, 0).
    EXPECT_EQ(p.WorldToScreen({10 - 640.0f / 72, 15}), Vector2(0, 0));
    Rect b = p.WorldBounds();
    EXPECT_NEAR(b.height, 10, 1e-4f);
    EXPECT_NEAR(b.width, 1280.0f / 72, 1e-4f);
}

TEST(ViewProjection, ShakeMovesTheEyeAndDegenerateSizesStayFinite) {
    ViewProjection shaken({{0, 0}, 5, {}, {1, 0}}, {1280, 720});
    EXPECT_EQ(shaken.WorldToScreen({1, 0}), Vector2(640, 360));

    ViewProjection flat({{0, 0}, 0, {}, {0, 0}}, {0, 0});
    Vector2 s = flat.WorldToScreen({1, 1});
    EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.y));
}

}  // namespace
