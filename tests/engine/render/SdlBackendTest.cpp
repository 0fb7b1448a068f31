#include <gtest/gtest.h>

#include "engine/core/GameLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Graphics.h"
#include "engine/render/PngWriter.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Vignette.h"

using namespace eng;

namespace {

// Draws real frames off screen with SDL's software renderer: 160x90 pixels, 10 pixels a world unit.
class SdlFrame : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        SdlBackend::Options o;
        o.Offscreen = true;
        o.Width = 160;
        o.Height = 90;
        std::string error;
        auto b = SdlBackend::Create(o, error);
        ASSERT_NE(b, nullptr) << error;
        Graphics::SetBackend(std::move(b));
        Graphics::SetViewProvider([] {
            CameraView v;
            v.OrthographicSize = 4.5f;
            v.Background = {0, 0, 0, 1};
            return std::optional<CameraView>(v);
        });
        // A 4x4 sprite, two units wide, in quarters: red, green / blue, clear. (SDL's software
        // renderer draws 2x2 textures as one colour, so the test art is larger.)
        quad.Name = "quad";
        quad.Width = quad.Height = 4;
        quad.PixelsPerUnit = 2;
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                quad.Pixels.push_back(y < 2 ? (x < 2 ? 0xFF0000FF : 0x00FF00FF) : (x < 2 ? 0x0000FFFF : 0x00000000));
    }
    void TearDown() override {
        SceneManager::Instance().Reset();
        Graphics::SetBackend(nullptr);
        Graphics::SetViewProvider(nullptr);
    }
    PixelImage Draw(std::function<void(Scene&)> build) {
        SceneManager::Instance().Register(902, "sdl test", std::move(build));
        SceneManager::Instance().LoadSceneNow(902);
        return Next();
    }
    PixelImage Next() {
        Graphics::RequestCapture();
        GameLoop::RunFrame(1.0f / 60);
        auto image = Graphics::TakeCapture();
        EXPECT_TRUE(image.has_value());
        if (const char* dir = std::getenv("CAVEBOUND_KEEP_FRAMES"))
            PngWriter::Write(std::string(dir) + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png", *image);
        return image ? *image : PixelImage{};
    }
    Sprite quad;
};

TEST_F(SdlFrame, SpritesLandOnTheirPixelsWithCrispEdges) {
    EXPECT_EQ(quad.BackendTexture, nullptr);
    auto img = Draw([&](Scene& s) { s.CreateObject("q").AddComponent<SpriteRenderer>(&quad); });
    EXPECT_NE(quad.BackendTexture, nullptr) << "uploaded on its first draw";
    // The two-unit square around the origin covers pixels 70..89 across and 35..54 down; each sprite
    // pixel is a 5x5 block, and nearest-neighbour scaling keeps the blocks pure up to their edges.
    EXPECT_EQ(img.At(71, 36), 0xFF0000FFu);
    EXPECT_EQ(img.At(79, 44), 0xFF0000FFu);
    EXPECT_EQ(img.At(80, 44), 0x00FF00FFu);
    EXPECT_EQ(img.At(88, 36), 0x00FF00FFu);
    EXPECT_EQ(img.At(71, 46), 0x0000FFFFu);
    EXPECT_EQ(img.At(85, 50), 0x000000FFu);  // the clear quarter shows the background
    EXPECT_EQ(img.At(66, 44), 0x000000FFu);
    EXPECT_EQ(img.At(0, 0), 0x000000FFu);
}

TEST_F(SdlFrame, FlashDrawsTheShapeInOneColourAndTintsMultiply) {
    SpriteRenderer* r = nullptr;
    auto img = Draw([&](Scene& s) { r = &s.CreateObject("q").AddComponent<SpriteRenderer>(&quad); });
    r->SetFlash(true);
    img = Next();
    EXPECT_EQ(img.At(72, 38), 0xFFFFFFFFu);
    EXPECT_EQ(img.At(86, 38), 0xFFFFFFFFu);
    EXPECT_EQ(img.At(72, 50), 0xFFFFFFFFu);
    EXPECT_EQ(img.At(85, 50), 0x000000FFu);  // the clear quarter stays clear
    r->SetFlash(false);
    r->SetColor({1, 1, 1, 0.5f});
    img = Next();
    uint32_t half = img.At(72, 38);
    EXPECT_NEAR(static_cast<int>(half >> 24), 128, 2);
    EXPECT_EQ((half >> 8) & 0xFFFF, 0u);
}

TEST_F(SdlFrame, TextIncludingCyrillicIsDrawn) {
    auto* backend = Graphics::BackendAs<SdlBackend>();
    if (!backend->HasFont()) GTEST_SKIP() << "no DejaVu Sans on this machine";
    Vector2 size = backend->MeasureText("Привет", 20);
    EXPECT_GT(size.x, 40);
    EXPECT_LT(size.x, 120);
    // Cyrillic letters have glyphs: the same text's width is not that of replacement boxes only,
    // and drawing lights pixels inside its box and nowhere else.
    auto img = Draw([&](Scene&) {});
    Graphics::ScreenList().AddText(0, 1, "Привет", 20, {10, 20}, Color::White());
    img = Next();
    int lit = 0, outside = 0;
    for (int y = 0; y < img.Height; ++y)
        for (int x = 0; x < img.Width; ++x) {
            bool on = (img.At(x, y) >> 8) != 0;
            bool inBox = x >= 10 && x < 10 + size.x && y >= 90 - 20 - size.y && y < 90 - 20;
            if (on && inBox) ++lit;
            if (on && !inBox) ++outside;
        }
    EXPECT_GT(lit, 50);
    EXPECT_EQ(outside, 0);
}

TEST_F(SdlFrame, VignetteDarkensTheEdgesOnly) {
    Graphics::SetViewProvider([] {
        CameraView v;
        v.Background = {1, 1, 1, 1};
        return std::optional<CameraView>(v);
    });
    auto img = Draw([&](Scene& s) { s.CreateObject("v").AddComponent<Vignette>().SetIntensity(0.5f); });
    EXPECT_EQ(img.At(80, 45), 0xFFFFFFFFu);
    EXPECT_LT(img.At(0, 0) >> 24, 0x40u);
}

}  // namespace
