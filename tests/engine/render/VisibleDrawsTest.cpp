// What a frame gathers: nothing for a backend that shows nothing, and in a window only the renderers
// near the view, which draw what a pass over every renderer would draw.
#include <gtest/gtest.h>

#include <tuple>

#include "engine/core/FastPaths.h"
#include "engine/core/GameLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Graphics.h"
#include "engine/render/NullBackend.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"

using namespace eng;

namespace {

// Makes an opaque white sprite. At 16 pixels a unit, 16 x 16 pixels cover one world unit square
// and 320 x 16 a strip 20 units wide.
Sprite MakeSprite(const std::string& name, int w, int h) {
    Sprite s;
    s.Name = name;
    s.Width = w;
    s.Height = h;
    s.PixelsPerUnit = 16;
    s.Pixels.assign(static_cast<size_t>(w) * h, 0xFFFFFFFF);
    return s;
}

// A sprite that counts how often the frame asks it for its draws.
class CountedSprite : public SpriteRenderer {
public:
    // The counter is held by address, so it must outlive any frame that draws this sprite.
    CountedSprite(const Sprite* sprite, int& asked) : SpriteRenderer(sprite), _asked(&asked) {}
    void CollectDraws(DrawList& list, const Rect& visible) const override {
        ++*_asked;
        SpriteRenderer::CollectDraws(list, visible);
    }

private:
    int* _asked;
};

// Runs whole frames against a recording backend of 1280 x 720 and compares what was drawn. The
// renderers are given pointers to the fixture's sprites, so TearDown resets the scenes while those
// sprites still live.
class VisibleDraws : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        Graphics::SetBackend(std::make_unique<NullBackend>(1280, 720));
        // View is read when the provider is called, so a test moves the camera by assigning to
        // View. The lambda captures this, which is why TearDown takes it out again.
        Graphics::SetViewProvider([this] { return std::optional<CameraView>(View); });
    }
    void TearDown() override {
        // Back on even if a test ended between the two switches in FrameVisitingAll, since the
        // setting outlives the fixture.
        FastPaths::Set(true);
        SceneManager::Instance().Reset();
        Graphics::SetBackend(nullptr);
        Graphics::SetViewProvider(nullptr);
    }
    Scene& Load(int index, std::function<void(Scene&)> build) {
        // The build function has run by the time Load returns, so pointers it sets in the caller's
        // locals are ready to use.
        SceneManager::Instance().Register(index, "draws " + std::to_string(index), std::move(build));
        SceneManager::Instance().LoadSceneNow(index);
        return *SceneManager::Instance().ActiveScene();
    }
    NullBackend& Backend() { return *Graphics::BackendAs<NullBackend>(); }
    using Drawn = std::vector<std::tuple<std::string, float, float, float, float>>;
    Drawn Frame() {
        GameLoop::RunFrame(1.0f / 60);
        Drawn out;
        for (auto& r : Backend().Records())
            out.emplace_back(r.SpriteName(), r.Bounds.x, r.Bounds.y, r.Bounds.width, r.Bounds.height);
        return out;
    }
    // The same frame drawn by visiting every renderer, as the oracle.
    Drawn FrameVisitingAll() {
        // Runs one more frame with the fast paths off. It can be compared with the frame before it
        // because nothing in these scenes moves by itself.
        FastPaths::Set(false);
        Drawn all = Frame();
        FastPaths::Set(true);
        return all;
    }

    CameraView View;  // 72 pixels a unit: about 18 x 10 units in view
    Sprite small = MakeSprite("small", 16, 16), wide = MakeSprite("wide", 320, 16);
};

TEST_F(VisibleDraws, ABackendThatTakesNoDrawsGetsNoneGatheredUnlessAFrameIsToBeCaptured) {
    int asked = 0;
    Load(900, [&](Scene& s) { s.CreateObject("o").AddComponent<CountedSprite>(&small, asked); });
    Backend().SetTakesDraws(false);
    Frame();
    Frame();
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(Backend().DrawCount(), 0);
    EXPECT_EQ(Backend().FramesPresented(), 2) << "frames are still presented";
    EXPECT_EQ(Screen::Size(), Vector2(1280, 720));

    // A requested capture overrides the backend's refusal for one frame: asked goes from 0 to 1
    // here and stays 1 in the frame after.
    Graphics::RequestCapture();
    EXPECT_EQ(Frame().size(), 1u);
    EXPECT_EQ(asked, 1);
    Frame();
    EXPECT_EQ(asked, 1);
    Backend().SetTakesDraws(true);
    EXPECT_EQ(Frame().size(), 1u);
}

TEST_F(VisibleDraws, OnlyRenderersNearTheViewAreAskedAndTheyDrawWhatVisitingEveryOneWould) {
    int asked = 0;
    SpriteRenderer *mover = nullptr, *carried = nullptr, *hidden = nullptr;
    GameObject* carrier = nullptr;
    Load(900, [&](Scene& s) {
        // A field of 80 x 80 sprites a unit apart, centred on the view.
        for (int x = -40; x < 40; ++x)
            for (int y = -40; y < 40; ++y)
                s.CreateObject("stone").AddComponent<CountedSprite>(&small, asked).GetTransform().SetPosition(
                    {x + 0.5f, y + 0.5f});
        mover = &s.CreateObject("mover").AddComponent<SpriteRenderer>(&small, 5);
        mover->GetTransform().SetPosition({200, 0});
        carrier = &s.CreateObject("carrier");
        carrier->GetTransform().SetPosition({0, -200});
        carried = &s.CreateObject("carried", &carrier->GetTransform()).AddComponent<SpriteRenderer>(&small, 6);
        carried->GetTransform().SetLocalPosition({1, 0});
        hidden = &s.CreateObject("hidden").AddComponent<SpriteRenderer>(&small, 7);
    });
    Drawn first = Frame();
    EXPECT_EQ(first, FrameVisitingAll());
    // The two frames above were counted too, the second of them visiting every stone.
    asked = 0;
    Frame();
    EXPECT_LT(asked, 80 * 80 / 10) << "most of the field is far from the view";
    // The view is 17.8 x 10 units, which 18 columns and 10 rows of stones overlap. More than those
    // 180 must be asked, so some stones at the rim count as near.
    EXPECT_GT(asked, 18 * 10);

    // The changes build on one another, so their order matters: the flip acts on the wide sprite
    // that the step before placed at x = 17. Each one alters what is in view in a different way,
    // so a stale record of a renderer's place would show up as a difference from the oracle.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"a sprite moves into view", [&] { mover->GetTransform().SetPosition({3, 2}); }},
        {"its parent carries a sprite into view", [&] { carrier->GetTransform().SetPosition({-4, -1}); }},
        {"the parent turns", [&] { carrier->GetTransform().SetEulerAngles({0, 0, 90}); }},
        {"a wider sprite reaches into view from far off", [&] {
             mover->SetSprite(&wide);
             mover->GetTransform().SetPosition({17, 3});
         }},
        {"a flip swings it back out", [&] { mover->SetFlipX(true); }},
        {"a sprite is switched off", [&] { hidden->GetGameObject().SetActive(false); }},
        {"the view moves to the field's corner", [&] { View.Position = {-38, 37}; }},
        {"the view zooms out over all of it", [&] {
             View.Position = {0, 0};
             View.OrthographicSize = 60;
         }},
    };
    for (auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        change();
        Drawn drawn = Frame();
        // The sequences are compared, so the drawing order has to match as well as the names and
        // bounds.
        EXPECT_EQ(drawn, FrameVisitingAll());
    }
    EXPECT_EQ(Frame().size(), 80u * 80u + 2u) << "zoomed out, everything shows but the hidden one";
}

TEST_F(VisibleDraws, ARendererKeptAcrossALoadIsStillDrawn) {
    Load(900, [&](Scene& s) {
        auto& kept = s.CreateObject("kept");
        kept.AddComponent<SpriteRenderer>(&small);
        // The renderer was made while scene 900 loaded, so it must still be found once scene 901,
        // which creates nothing, is the active one.
        SceneManager::Instance().DontDestroyOnLoad(kept);
        s.CreateObject("left behind").AddComponent<SpriteRenderer>(&wide);
    });
    EXPECT_EQ(Frame().size(), 2u);
    Load(901, [](Scene&) {});
    Drawn drawn = Frame();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(std::get<0>(drawn[0]), "small");
}

}  // namespace
