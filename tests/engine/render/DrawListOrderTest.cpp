/*
 * Runs whole frames against a backend that records draw calls instead of showing them, then checks
 * which records came out, in what order and at which pixels. Draw registers and loads a scene,
 * runs one frame and hands back the records; later frames are run by hand and their records
 * fetched again. The scene manager, clock and graphics state are shared by the whole process, so
 * the fixture sets them up and clears them around each test.
 */
#include <gtest/gtest.h>

#include "engine/core/GameLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Graphics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/NullBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "engine/render/Vignette.h"

using namespace eng;

namespace {

// The pixels are all opaque white, so sprites are told apart by name, not by content.
Sprite MakeSprite(const std::string& name, int w, int h, float ppu = 16) {
    Sprite s;
    s.Name = name;
    s.Width = w;
    s.Height = h;
    s.PixelsPerUnit = ppu;
    s.Pixels.assign(static_cast<size_t>(w) * h, 0xFFFFFFFF);
    return s;
}

// A scene built by the test, drawn one frame into the null backend at 1280x720 with the default
// view: 72 pixels a unit, the origin at the centre.
class DrawFrame : public ::testing::Test {
protected:
    // Without a view provider the default view applies, and the pixel numbers in these tests rest
    // on it.
    void SetUp() override {
        Time::Reset();
        Graphics::SetBackend(std::make_unique<NullBackend>(1280, 720));
        Graphics::SetViewProvider(nullptr);
    }
    void TearDown() override {
        SceneManager::Instance().Reset();
        Graphics::SetBackend(nullptr);
        Graphics::SetViewProvider(nullptr);
    }
    // The result is a reference to the backend's own records, so read it before running another
    // frame.
    const std::vector<NullBackend::Record>& Draw(std::function<void(Scene&)> build) {
        SceneManager::Instance().Register(900, "draw test", std::move(build));
        SceneManager::Instance().LoadSceneNow(900);
        GameLoop::RunFrame(1.0f / 60);
        return Graphics::BackendAs<NullBackend>()->Records();
    }
    // Text records have no sprite to name, so the text itself stands in for it.
    static std::vector<std::string> Names(const std::vector<NullBackend::Record>& rs) {
        std::vector<std::string> out;
        for (auto& r : rs) out.push_back(r.Kind == DrawKind::Text ? r.Text : r.SpriteName());
        return out;
    }

    // Renderers are given the addresses of these sprites. As fixture members they last until after
    // TearDown has reset the scene.
    Sprite a = MakeSprite("a", 16, 16), b = MakeSprite("b", 16, 16), c = MakeSprite("c", 16, 16),
           d = MakeSprite("d", 16, 16);
};

TEST_F(DrawFrame, SortingOrderThenCreationOrder) {
    // Orders 5, 0, 5 and -2 sort to d, b, then the tie of a and c, which falls back to creation
    // order.
    auto& records = Draw([&](Scene& s) {
        s.CreateObject("first").AddComponent<SpriteRenderer>(&a, 5);
        s.CreateObject("second").AddComponent<SpriteRenderer>(&b, 0);
        s.CreateObject("third").AddComponent<SpriteRenderer>(&c, 5);
        s.CreateObject("fourth").AddComponent<SpriteRenderer>(&d, -2);
    });
    EXPECT_EQ(Names(records), (std::vector<std::string>{"d", "b", "a", "c"}));
}

TEST_F(DrawFrame, SortingOrderChangedLaterCounts) {
    SpriteRenderer* late = nullptr;
    Draw([&](Scene& s) {
        late = &s.CreateObject("late").AddComponent<SpriteRenderer>(&a, 0);
        s.CreateObject("other").AddComponent<SpriteRenderer>(&b, 1);
    });
    // Moves a from below b's order of 1 to above it. The next frame has to pick this up without
    // any other call.
    late->SetSortingOrder(2);
    GameLoop::RunFrame(1.0f / 60);
    EXPECT_EQ(Names(Graphics::BackendAs<NullBackend>()->Records()), (std::vector<std::string>{"b", "a"}));
}

TEST_F(DrawFrame, InactiveDisabledSpritelessAndOffscreenDrawNothing) {
    auto& records = Draw([&](Scene& s) {
        auto& off = s.CreateObject("inactive");
        off.AddComponent<SpriteRenderer>(&a);
        off.SetActive(false);
        auto& parentOff = s.CreateObject("parent");
        // The child stays active itself; only its parent is switched off, and that must hide it
        // too.
        auto& child = s.CreateObject("child", &parentOff.GetTransform());
        child.AddComponent<SpriteRenderer>(&a);
        parentOff.SetActive(false);
        s.CreateObject("disabled").AddComponent<SpriteRenderer>(&a).SetEnabled(false);
        s.CreateObject("no sprite").AddComponent<SpriteRenderer>();
        // At 72 pixels a unit this lies 7200 pixels right of the centre, far beyond the 1280-pixel
        // screen.
        s.CreateObject("far").AddComponent<SpriteRenderer>(&a).GetTransform().SetPosition({100, 0});
        s.CreateObject("shown").AddComponent<SpriteRenderer>(&b);
    });
    EXPECT_EQ(Names(records), (std::vector<std::string>{"b"}));
}

TEST_F(DrawFrame, SpritePlacementFlipAndFlash) {
    SpriteRenderer* r = nullptr;
    auto& records = Draw([&](Scene& s) {
        auto& o = s.CreateObject("o");
        o.GetTransform().SetPosition({1, 2});
        r = &o.AddComponent<SpriteRenderer>(&a);
        r->SetColor({1, 0, 0, 0.5f});
    });
    ASSERT_EQ(records.size(), 1u);
    // A 16-pixel sprite at 16 ppu is one unit, 72 pixels, centred on (1, 2).
    EXPECT_NEAR(records[0].Bounds.x, 640 + 72 - 36, 1e-3f);
    // Bounds grow upwards: y = 2 is 144 pixels above the centre line at 360, and half the sprite
    // comes off for its lower edge, giving 468.
    EXPECT_NEAR(records[0].Bounds.y, 360 + 144 - 36, 1e-3f);
    EXPECT_NEAR(records[0].Bounds.width, 72, 1e-3f);
    EXPECT_EQ(records[0].Tint, (Color{1, 0, 0, 0.5f}));
    EXPECT_FALSE(records[0].Solid);

    r->SetFlash(true);
    r->SetFlashColor({1, 1, 1, 1});
    GameLoop::RunFrame(1.0f / 60);
    // Copied, not referenced, so the list stays as it is while further frames run.
    auto flashed = Graphics::BackendAs<NullBackend>()->Records();
    ASSERT_EQ(flashed.size(), 1u);
    EXPECT_TRUE(flashed[0].Solid);
    // The flash colour keeps the renderer's alpha.
    EXPECT_EQ(flashed[0].Tint, (Color{1, 1, 1, 0.5f}));

    // The flash goes off first, so that only the material can make the next frame's record solid.
    r->SetFlash(false);
    // Static because the renderer is handed its address, and the scene lives on until TearDown,
    // after the test's locals are gone.
    static const Material damage{"Damage", true, {1, 0.2f, 0.2f, 1}};
    r->SetMaterial(&damage);
    GameLoop::RunFrame(1.0f / 60);
    EXPECT_TRUE(Graphics::BackendAs<NullBackend>()->Records()[0].Solid);
    // Null takes the material away again, and drawing goes back to the sprite's own colours.
    r->SetMaterial(nullptr);
    GameLoop::RunFrame(1.0f / 60);
    EXPECT_FALSE(Graphics::BackendAs<NullBackend>()->Records()[0].Solid);
}

TEST_F(DrawFrame, FlipMirrorsAboutThePivot) {
    Sprite low = MakeSprite("low", 16, 16);
    // With the pivot in the lower left corner the sprite covers (0, 0) to (1, 1), so a flip about
    // the pivot moves it to the other side of x = 0. About the centre it would stay in place.
    low.Pivot = {0, 0};
    SpriteRenderer* r = nullptr;
    Draw([&](Scene& s) { r = &s.CreateObject("o").AddComponent<SpriteRenderer>(&low); });
    Vector2 c[4];
    // Corner 0 is the lower left one and corner 2 the one opposite, before any flip.
    r->WorldCorners(c);
    EXPECT_EQ(c[0], Vector2(0, 0));
    EXPECT_EQ(c[2], Vector2(1, 1));
    r->SetFlipX(true);
    r->WorldCorners(c);
    EXPECT_EQ(c[2], Vector2(-1, 1));
    // A y turn of 180 mirrors like a flip.
    r->SetFlipX(false);
    // The flip is off by now, so the turn alone accounts for the corner's move to x = -1.
    r->GetTransform().SetLocalEulerAngles({0, 180, 0});
    r->WorldCorners(c);
    EXPECT_NEAR(c[2].x, -1, 1e-5f);
}

TEST_F(DrawFrame, TilemapDrawsItsVisibleCellsAtTheirPlaces) {
    Tilemap* map = nullptr;
    auto& records = Draw([&](Scene& s) {
        auto& o = s.CreateObject("floor");
        o.GetTransform().SetPosition({-0.5f, -0.5f});
        // Order -10 puts the floor below the sprite of order 0.
        map = &o.AddComponent<Tilemap>(-10);
        map->SetTile(0, 0, &a);
        map->SetTile(2, 1, &b);
        map->SetTile(-3, -1, &c);
        map->SetTile(500, 0, &d);  // far off screen
        // Setting null removes a tile: neither the count nor the drawing may include it.
        map->SetTile(-3, -1, nullptr);
        s.CreateObject("on top").AddComponent<SpriteRenderer>(&c, 0);
    });
    // The count covers stored tiles, on screen or not: (0, 0), (2, 1) and (500, 0).
    EXPECT_EQ(map->TileCount(), 3);
    EXPECT_EQ(map->GetTile(2, 1), &b);
    EXPECT_EQ(map->GetTile(-3, -1), nullptr);
    // Tile (x, y) is centred on world (x, y) with the map at (-0.5, -0.5). Top rows draw first.
    ASSERT_EQ(Names(records), (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(records[0].Kind, DrawKind::Tile);
    EXPECT_NEAR(records[0].Bounds.x, 640 + 2 * 72 - 36, 1e-3f);
    EXPECT_NEAR(records[0].Bounds.y, 360 + 72 - 36, 1e-3f);
    EXPECT_EQ(map->CellToWorld(2, 1), Vector2(2, 1));
    int x, y;
    // Cell (2, 1) spans 1.5 to 2.5 across and 0.5 to 1.5 up, so this point is near its lower right
    // corner but still inside.
    map->WorldToCell({2.4f, 0.6f}, x, y);
    EXPECT_EQ(x, 2);
    EXPECT_EQ(y, 1);

    map->ClearAllTiles();
    GameLoop::RunFrame(1.0f / 60);
    EXPECT_EQ(Names(Graphics::BackendAs<NullBackend>()->Records()), (std::vector<std::string>{"c"}));
}

TEST_F(DrawFrame, LineVignetteAndInterfaceComeInLayers) {
    auto& records = Draw([&](Scene& s) {
        auto& beam = s.CreateObject("beam").AddComponent<LineRenderer>(100);
        beam.SetPosition(0, {0, 0});
        beam.SetPosition(1, {2, 0});
        beam.SetWidth(0.5f);
        s.CreateObject("v").AddComponent<Vignette>().SetIntensity(0.2f);
        s.CreateObject("sprite").AddComponent<SpriteRenderer>(&a, 0);
        // Queued while the scene is being built, before the frame runs, so the entry has to last
        // until that frame is drawn.
        Graphics::ScreenList().AddText(-100, 1, "hello", 20, {10, 10}, Color::White());
    });
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0].Kind, DrawKind::Sprite);
    EXPECT_EQ(records[1].Kind, DrawKind::Line);
    // Two units long and half a unit wide, at 72 pixels a unit.
    EXPECT_NEAR(records[1].Bounds.width, 144, 1e-3f);
    EXPECT_NEAR(records[1].Bounds.height, 36, 1e-3f);
    // The vignette darkens the world but not the interface, whatever the interface's order.
    EXPECT_EQ(records[2].Kind, DrawKind::Vignette);
    EXPECT_FLOAT_EQ(records[2].Intensity, 0.2f);
    EXPECT_EQ(records[3].Kind, DrawKind::Text);
}

TEST_F(DrawFrame, TheCameraViewMovesTheWorld) {
    CameraView view;
    view.Position = {3, 0};
    // The size is half the view's height: 20 units over 720 pixels make 36 pixels a unit.
    view.OrthographicSize = 10;
    view.Background = {0.5f, 0, 0, 1};
    // The provider reads the local view by reference, so it must not be called once the test has
    // ended; TearDown removes it.
    Graphics::SetViewProvider([&] { return std::optional<CameraView>(view); });
    auto& records = Draw([&](Scene& s) { s.CreateObject("o").AddComponent<SpriteRenderer>(&a).GetTransform().SetPosition({3, 0}); });
    ASSERT_EQ(records.size(), 1u);
    EXPECT_NEAR(records[0].Bounds.x + records[0].Bounds.width / 2, 640, 1e-3f);
    EXPECT_NEAR(records[0].Bounds.width, 36, 1e-3f);
    EXPECT_EQ(Graphics::BackendAs<NullBackend>()->LastClear(), view.Background);
    // Ten units above the camera is the top edge of the screen, and screen y grows upwards.
    EXPECT_EQ(Graphics::WorldToScreenPoint({3, 10}), Vector2(640, 720));
}

TEST_F(DrawFrame, WithoutABackendNothingIsGathered) {
    // Draw reads its records from the backend, so this test has to load and run its scene by hand.
    Graphics::SetBackend(nullptr);
    SceneManager::Instance().Register(900, "draw test", [&](Scene& s) { s.CreateObject("o").AddComponent<SpriteRenderer>(&a); });
    SceneManager::Instance().LoadSceneNow(900);
    GameLoop::RunFrame(1.0f / 60);
    EXPECT_TRUE(Graphics::WorldList().Empty());
}

}  // namespace
