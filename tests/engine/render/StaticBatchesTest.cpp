// The still parts drawn a square at a time: what a picture holds, when it is painted again, what stays
// drawn quad by quad, and that the frame keeps its order around the pictures.
#include <gtest/gtest.h>

#include "engine/core/GameLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Graphics.h"
#include "engine/render/NullBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/StaticBatches.h"
#include "engine/render/Tilemap.h"

using namespace eng;

namespace {

Sprite Solid(const std::string& name, uint32_t colour, int size = 16) {
    Sprite s;
    s.Name = name;
    s.Width = s.Height = size;
    s.Pixels.assign(static_cast<size_t>(size) * size, colour);
    return s;
}

// The default view of a 1280 x 720 frame sees x -8.9..8.9, y -5..5: the four squares around the origin.
class StaticFrame : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        Graphics::SetBackend(std::make_unique<NullBackend>(1280, 720));
        Graphics::SetViewProvider(nullptr);
        Graphics::SetStaticBatching(true);
    }
    void TearDown() override {
        SceneManager::Instance().Reset();
        Graphics::SetBackend(nullptr);
        Graphics::SetStaticBatching(true);
    }
    // A floor of 32 x 32 tiles centred on the origin, a wall painted into the floor's picture, a
    // shadow 0.3 below it and a walker above them all.
    void Build() {
        SceneManager::Instance().Register(900, "still parts", [this](Scene& s) {
            auto& floorObject = s.CreateObject("Floor");
            floorObject.GetTransform().SetPosition({-0.5f, -0.5f});
            floor = &floorObject.AddComponent<Tilemap>(-100);
            floor->SetStatic(true);
            for (int x = -16; x < 16; ++x)
                for (int y = -16; y < 16; ++y) floor->SetTile(x, y, &ground);
            auto& shadowObject = s.CreateObject("Shadow");
            shadowObject.GetTransform().SetPosition({2, 1.7f});
            auto& shadow = shadowObject.AddComponent<SpriteRenderer>(&wallSprite, -50);
            shadow.SetColor({0, 0, 0, 0.5f});
            shadow.SetStatic(true, -100);
            auto& wallObject = s.CreateObject("Wall");
            wallObject.GetTransform().SetPosition({2, 2});
            wall = &wallObject.AddComponent<SpriteRenderer>(&wallSprite, 0);
            wall->SetStatic(true, -100);
            s.CreateObject("Walker").AddComponent<SpriteRenderer>(&walkerSprite, 5).GetTransform().SetPosition({2, 2});
        });
        SceneManager::Instance().LoadSceneNow(900);
    }
    static const std::vector<NullBackend::Record>& Frame() {
        GameLoop::RunFrame(1.0f / 60);
        return Graphics::BackendAs<NullBackend>()->Records();
    }
    static std::vector<const NullBackend::Record*> Pictures(const std::vector<NullBackend::Record>& records) {
        std::vector<const NullBackend::Record*> out;
        for (auto& r : records)
            if (r.SpriteRef && r.SpriteRef->Name == "still parts") out.push_back(&r);
        return out;
    }
    // The picture pixel showing world point `p`.
    static uint32_t PixelAt(const std::vector<NullBackend::Record>& records, Vector2 p) {
        for (const auto* r : Pictures(records)) {
            const Sprite& s = *r->SpriteRef;
            const Vector2 screen = Graphics::WorldToScreenPoint(p);
            const float u = (screen.x - r->Bounds.x) / r->Bounds.width, v = (screen.y - r->Bounds.y) / r->Bounds.height;
            if (u < 0 || u >= 1 || v < 0 || v >= 1) continue;
            const int px = static_cast<int>(u * s.Width), row = s.Height - 1 - static_cast<int>(v * s.Height);
            return s.Pixels[static_cast<size_t>(row) * s.Width + px];
        }
        return 0;
    }

    Sprite ground = Solid("ground", 0x405060FF), other = Solid("other", 0x102030FF), wallSprite = Solid("wall", 0xC0A080FF),
           walkerSprite = Solid("walker", 0xFFFFFFFF);
    Tilemap* floor = nullptr;
    SpriteRenderer* wall = nullptr;
};

TEST_F(StaticFrame, EachSquareIsOnePictureOfItsPartsInTheirOrderUnderWhatIsNotStill) {
    Build();
    Graphics::SetStaticBatching(false);
    const size_t oneByOne = Frame().size();
    Graphics::SetStaticBatching(true);
    const auto& records = Frame();
    const auto pictures = Pictures(records);
    ASSERT_EQ(pictures.size(), 4u);
    EXPECT_LT(records.size(), oneByOne / 10);
    EXPECT_EQ(Graphics::LastFrameDrawCount(), static_cast<int>(records.size()));
    for (const auto* p : pictures) {
        EXPECT_EQ(p->SortingOrder, -100);
        EXPECT_TRUE(p->SpriteRef->Opaque);  // floor everywhere: nothing below shows
        EXPECT_EQ(p->Tint, Color::White());
    }
    // The walker is not still: drawn after the pictures, as itself.
    EXPECT_EQ(records.back().SpriteName(), "walker");

    // Floor, then the half-dark shadow (0.3 below the wall, on the pixel grid 5 pixels down), then
    // the wall on top of it.
    EXPECT_EQ(PixelAt(records, {-3.2f, -3.2f}), 0x405060FFu);
    EXPECT_EQ(PixelAt(records, {2, 2}), 0xC0A080FFu);
    EXPECT_EQ(PixelAt(records, {2, 1.4f}), 0x202830FFu);  // the floor at half strength under the shadow
}

TEST_F(StaticFrame, APictureIsPaintedAgainOnlyWhenOneOfItsPartsChanges) {
    Build();
    Frame();
    const int painted = Graphics::Batches().Paints();
    EXPECT_EQ(painted, 4);
    Frame();
    EXPECT_EQ(Graphics::Batches().Paints(), painted);

    floor->SetTile(-3, -3, &other);
    const auto& records = Frame();
    EXPECT_EQ(Graphics::Batches().Paints(), painted + 1);
    EXPECT_EQ(PixelAt(records, {-3, -3}), 0x102030FFu);

    wall->GetGameObject().SetActive(false);  // a mined stone
    const auto& after = Frame();
    EXPECT_EQ(Graphics::Batches().Paints(), painted + 2);
    EXPECT_EQ(PixelAt(after, {2, 2.4f}), 0x405060FFu);  // above the shadow
}

TEST_F(StaticFrame, ASquareWithAPartItCannotPaintIsDrawnPartByPart) {
    Build();
    // Turned, the wall no longer sits on the pixel grid: its square goes back to one draw a part, so
    // that the wall still lands above its shadow and the floor.
    wall->GetTransform().SetEulerAngles({0, 0, 30});
    const auto& records = Frame();
    EXPECT_EQ(Pictures(records).size(), 3u);
    std::vector<std::string> nearWall;
    for (auto& r : records)
        if (r.SpriteName() != "ground" && r.SpriteName() != "still parts") nearWall.push_back(r.SpriteName());
    EXPECT_EQ(nearWall, (std::vector<std::string>{"wall", "wall", "walker"}));  // shadow, wall, walker
    EXPECT_EQ(records.back().SpriteName(), "walker");
}

TEST(StaticBatchesCover, CoversTheViewWithWholeSquares) {
    const Rect c = StaticBatches::Cover({-8.9f, -5, 17.8f, 10});
    EXPECT_EQ(c.x, -16);
    EXPECT_EQ(c.y, -16);
    EXPECT_EQ(c.width, 32);
    EXPECT_EQ(c.height, 32);
}

}  // namespace
