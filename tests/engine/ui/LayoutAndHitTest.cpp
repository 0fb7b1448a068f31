/*
 * Checks how anchors, pivots, scale and rotation turn canvas units into screen pixels, and whether
 * hit tests agree with the result. Each test sizes the screen where it needs to, builds a scene,
 * keeps raw pointers to components in that scene, and compares positions with numbers worked out
 * by hand. Screen points count from the bottom left with y upwards. At the fixture's default
 * 1280x720 a canvas unit is one pixel; at 1920x1080 it is 1.5.
 */
#include "UiFixture.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace eng;

namespace {

class Layout : public UiFixture {};

TEST_F(Layout, CanvasScalesUniformlyToFitTheScreen) {
    // The smaller of w/1280 and h/720 is the scale: 2560x720 gives min(2, 1) = 1 and 640x720 gives
    // min(0.5, 1) = 0.5. The canvas takes up the spare room, so in that last case it measures
    // 1280x1440 units.
    struct Case {
        int w, h;
        float scale;
    } cases[] = {{1280, 720, 1}, {1920, 1080, 1.5f}, {2560, 720, 1}, {1280, 1440, 1}, {640, 720, 0.5f}};
    for (auto c : cases) {
        Resize(c.w, c.h);
        Canvas* canvas = nullptr;
        Build([&](Scene& s) { canvas = &s.CreateObject("canvas").AddComponent<Canvas>(); });
        EXPECT_FLOAT_EQ(canvas->ScaleFactor(), c.scale) << c.w << "x" << c.h;
        EXPECT_NEAR(canvas->Size().x * c.scale, c.w, 1e-3f);
        EXPECT_NEAR(canvas->Size().y * c.scale, c.h, 1e-3f);
    }
}

TEST_F(Layout, AnchoredRectanglesHitTestWhereTheyAre) {
    Resize(1920, 1080);  // 1.5 pixels a canvas unit
    RectTransform *corner = nullptr, *stretched = nullptr, *child = nullptr;
    Build([&](Scene& s) {
        auto& canvas = s.CreateObject("canvas");
        canvas.AddComponent<Canvas>();
        // 200x100 in the top right corner, 10 units in from both edges.
        auto& a = s.CreateObject("corner", &canvas.GetTransform());
        // With the pivot at {1, 1} the offset moves the box's own top right corner, from (1280,
        // 720) to (1270, 710).
        corner = &RectTransform::AddAnchored(a, {1, 1}, {200, 100}, {-10, -10}, {1, 1});
        // The bottom strip, 20 units high, 50 in from left and right.
        auto& b = s.CreateObject("strip", &canvas.GetTransform());
        // Between separate anchors the size is added to the anchored span: 1280 - 100 = 1180 units
        // wide. The centred pivot splits the missing 100 evenly, 50 on each side.
        stretched = &b.AddComponent<RectTransform>(Vector2{0, 0}, Vector2{1, 0}, Vector2{0.5f, 0}, Vector2{-100, 20});
        // The left half of the corner box.
        auto& c = s.CreateObject("half", &a.GetTransform());
        child = &c.AddComponent<RectTransform>(Vector2{0, 0}, Vector2{0.5f, 1}, Vector2{0.5f, 0.5f}, Vector2{0, 0});
    });
    struct Probe {
        RectTransform* rect;
        Vector2 screen;
        bool inside;
    } probes[] = {
        // Corner box: canvas x 1070..1270, y 610..710 -> screen x 1605..1905, y 915..1065.
        {corner, {1606, 916}, true},   {corner, {1904, 1064}, true}, {corner, {1600, 1000}, false},
        {corner, {1910, 1000}, false}, {corner, {1700, 1070}, false},
        // Strip: canvas x 50..1230, y 0..20 -> screen x 75..1845, y 0..30.
        {stretched, {80, 5}, true},    {stretched, {1840, 29}, true}, {stretched, {70, 5}, false},
        {stretched, {960, 31}, false},
        // Half: the corner box's left half, screen x 1605..1755.
        {child, {1700, 1000}, true},   {child, {1760, 1000}, false},
    };
    for (auto& p : probes)
        EXPECT_EQ(p.rect->ContainsScreenPoint(p.screen), p.inside)
            << p.rect->GetGameObject().Name << " at " << p.screen.x << "," << p.screen.y;

    Vector2 c[4];
    // Corner 0 is the bottom left and corner 2 the top right, both in pixels.
    corner->ScreenCorners(c);
    EXPECT_NEAR(c[0].x, 1605, 1e-3f);
    EXPECT_NEAR(c[0].y, 915, 1e-3f);
    EXPECT_NEAR(c[2].x, 1905, 1e-3f);
    EXPECT_NEAR(c[2].y, 1065, 1e-3f);
    // Size() is in canvas units, so the screen scale of 1.5 does not show in it.
    EXPECT_EQ(stretched->Size(), Vector2(1180, 20));
}

TEST_F(Layout, ScaleAndRotationOfAParentApplyAboutItsPivot) {
    RectTransform *panel = nullptr, *item = nullptr;
    Build([&](Scene& s) {
        auto& canvas = s.CreateObject("canvas");
        canvas.AddComponent<Canvas>();
        auto& p = s.CreateObject("panel", &canvas.GetTransform());
        panel = &RectTransform::AddAnchored(p, {0.5f, 0.5f}, {100, 100});
        auto& i = s.CreateObject("item", &p.GetTransform());
        item = &RectTransform::AddAnchored(i, {1, 0.5f}, {20, 20});  // centred on the panel's right edge
    });
    EXPECT_TRUE(item->ContainsScreenPoint({690, 360}));
    panel->GetTransform().SetLocalScale({1.1f, 1.1f, 1});
    // The panel's edge lies 50 units from its centred pivot, and 50 * 1.1 = 55. The item is then
    // 22 wide and spans x 684..706, which takes in the probe at 705.
    EXPECT_NEAR(item->ScreenPosition().x, 640 + 55, 1e-3f);
    EXPECT_TRUE(item->ContainsScreenPoint({705, 360}));  // the item grew to 22 units with its parent
    panel->GetTransform().SetLocalScale({1, 1, 1});
    panel->GetTransform().SetLocalEulerAngles({0, 0, 90});
    // A quarter turn takes the right edge to the top.
    EXPECT_NEAR(item->ScreenPosition().x, 640, 1e-3f);
    EXPECT_NEAR(item->ScreenPosition().y, 410, 1e-3f);
    EXPECT_TRUE(item->ContainsScreenPoint({640, 410}));
    EXPECT_FALSE(item->ContainsScreenPoint({690, 360}));
    // A zero scale cannot be inverted to bring a screen point back into the rectangle, so even the
    // panel's centre has to count as a miss.
    panel->GetTransform().SetLocalScale({0, 0, 1});
    EXPECT_FALSE(item->ContainsScreenPoint({640, 360}));
}

TEST_F(Layout, ScreenPositionPlacesThePivotAndSafeAreaAnchorsFit) {
    Resize(1920, 1080);
    RectTransform* bar = nullptr;
    Build([&](Scene& s) {
        auto& canvas = s.CreateObject("canvas");
        canvas.AddComponent<Canvas>();
        auto& panel = s.CreateObject("panel", &canvas.GetTransform());
        RectTransform::AddAnchored(panel, {0.25f, 0.25f}, {300, 300}, {40, 12}, {0, 0});
        bar = &RectTransform::AddAnchored(s.CreateObject("bar", &panel.GetTransform()), {1, 1}, {50, 8});
    });
    // The bar hangs from the corner of an offset panel on a scaled canvas, so the setter has to
    // undo all of that for the pivot to land on the given pixel.
    bar->SetScreenPosition({1000, 800});
    EXPECT_NEAR(bar->ScreenPosition().x, 1000, 1e-3f);
    EXPECT_NEAR(bar->ScreenPosition().y, 800, 1e-3f);

    // Anchors taken from the safe area (as a safe-area filter sets them) put the rectangle on it.
    Screen::SetSafeArea(Rect{96, 0, 1728, 1040});
    Rect safe = Screen::SafeArea();
    // Anchors are fractions: 96 / 1920 = 0.05 on the left and 1824 / 1920 = 0.95 on the right.
    bar->SetAnchors({safe.x / Screen::Width(), safe.y / Screen::Height()},
                    {(safe.x + safe.width) / Screen::Width(), (safe.y + safe.height) / Screen::Height()});
    // These fractions are of the whole screen, so the bar must sit directly under the canvas;
    // under the 300x300 panel they would pick out a part of the panel.
    bar->GetTransform().SetParent(&bar->GetCanvas()->GetTransform(), false);
    // The old 50x8 size would be added to the anchored span; with size and position at zero the
    // rectangle is exactly the anchored one.
    bar->SetSizeDelta({0, 0});
    bar->SetAnchoredPosition({0, 0});
    Vector2 c[4];
    bar->ScreenCorners(c);
    EXPECT_NEAR(c[0].x, 96, 1e-3f);
    EXPECT_NEAR(c[2].x, 1824, 1e-3f);
    EXPECT_NEAR(c[2].y, 1040, 1e-3f);
    // The fixture's TearDown does not clear this override, so the test does it here.
    Screen::SetSafeArea(std::nullopt);
    EXPECT_EQ(Screen::SafeArea().width, 1920);
}

}  // namespace
