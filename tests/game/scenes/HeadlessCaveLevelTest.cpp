// The real cave level run the way `cavebound --headless` runs it: the scenes build no draw lists and
// no sound clip is synthesized, though the level plays its sounds.
#include <gtest/gtest.h>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/Random.h"
#include "engine/core/SceneSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/render/NullBackend.h"
#include "engine/render/SpriteLibrary.h"
#include "game/level/MapGenerator.h"
#include "support/GameSceneTest.h"

using namespace eng;

namespace {

// Made after the scene's own systems, so it looks at the frame's lists once they have had their turn.
class DrawListSpy : public SceneSystem {
public:
    explicit DrawListSpy(Scene&) {}
    void OnDraw() override {
        Gathered += Graphics::WorldList().Commands().size() + Graphics::ScreenList().Commands().size();
    }
    size_t Gathered = 0;
};

class HeadlessCaveLevel : public testsupport::GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        Input::Reset();
        Random::InitState(5);
        levels.CurrentLevel = 0;
        SpriteLibrary::EnsureLoaded();
        auto backend = std::make_unique<NullBackend>(1280, 720);
        backend->SetTakesDraws(false);
        Graphics::SetBackend(std::move(backend));
        AudioOutput::Shutdown();  // a fresh silent recorder
        SceneManager::Instance().LoadSceneNow(2);
        ASSERT_NE(Active().FindObjectOfType<game::MapGenerator>(), nullptr);
    }
    void TearDown() override {
        Input::Reset();
        GameSceneTest::TearDown();
        Graphics::SetBackend(nullptr);
    }
};

TEST_F(HeadlessCaveLevel, BuildsNoDrawListsUntilABackendTakesDraws) {
    auto& spy = Active().System<DrawListSpy>();
    Input::PlayScript({{3, -1, 0}, {3, 0, 1}});
    RunSeconds(6, 1.0f / 60);
    EXPECT_EQ(spy.Gathered, 0u);

    Graphics::BackendAs<NullBackend>()->SetTakesDraws(true);
    RunFrames(1, 1.0f / 60);
    EXPECT_GT(spy.Gathered, 50u) << "the same scene in a window draws its floor, stones and player";
    EXPECT_GT(Graphics::BackendAs<NullBackend>()->DrawCount(), 50);
}

TEST_F(HeadlessCaveLevel, PlaysItsSoundsWithoutSynthesizingAClip) {
    // Walking into a wall with the pickaxe picked by its key: steps, pickaxe swings and stones breaking.
    Input::PlayScript({{10, -1, 0}});
    Input::PlayKeyScript({{0.3f, Key::Alpha1}});
    RunSeconds(10, 1.0f / 60);
    NullAudioBackend* recorder = AudioOutput::Recorder();
    ASSERT_NE(recorder, nullptr);
    EXPECT_GT(recorder->CountOf("theme_caves"), 0u);
    size_t breaks = 0;
    for (auto& played : recorder->Played()) breaks += played.Clip.starts_with("stone_break");
    EXPECT_GT(breaks, 0u);
    ClipLibrary& clips = ClipLibrary::Shared();
    for (const auto& name : clips.Names()) EXPECT_FALSE(clips.Get(name).IsRendered()) << name;
}

}  // namespace
