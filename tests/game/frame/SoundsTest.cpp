/*
 * Checks which clips are played, how often and at what pitch, by reading back what a silent audio
 * backend recorded. The scenes put an AudioSource on an object before the component that plays
 * through it. Stone sounds run from MapSounds to the EntityAudio of the same object, with a quiet
 * window between two starts. The recorder is renewed once per test, so counts add up within a
 * test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/frame/EntityAudio.h"
#include "game/frame/LevelSoundLoader.h"
#include "game/frame/LevelsConfig.h"
#include "game/frame/MapSounds.h"
#include "support/GameTestSupport.h"

using testsupport::LogCapture;

namespace {

std::shared_ptr<eng::AudioClip> MakeClip(const std::string& name) {
    return std::make_shared<eng::AudioClip>(name, std::vector<float>(4410, 0.1f));
}

class SoundsTest : public testsupport::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        eng::AudioOutput::Shutdown();  // a fresh silent recorder
    }
    eng::NullAudioBackend& Played() { return *eng::AudioOutput::Recorder(); }

    // A map object with its stone sounds, as the cave scene has one.
    game::MapSounds& LoadMap(game::EntityAudio::Settings audio, bool withAudio = true) {
        // The builder runs inside LoadScene, so the pointer is set by the time it is dereferenced;
        // the reference holds until the scene is replaced.
        game::MapSounds* sounds = nullptr;
        LoadScene([&](eng::Scene& scene) {
            auto& map = scene.CreateObject("Map");
            map.AddComponent<eng::AudioSource>();
            if (withAudio) map.AddComponent<game::EntityAudio>(audio);
            sounds = &map.AddComponent<game::MapSounds>();
        });
        return *sounds;
    }

    // Settings take raw pointers to clips, so the fixture owns the clips for as long as its scenes
    // may play them.
    std::shared_ptr<eng::AudioClip> _rock = MakeClip("rock"), _rock2 = MakeClip("rock2");
};

TEST_F(SoundsTest, StoneSoundsStartAtMostOnceInHalfASecondEachAtANewPitch) {
    game::EntityAudio::Settings audio;
    audio.DeathSounds = {_rock.get()};
    auto& sounds = LoadMap(audio);
    ASSERT_NE(sounds.Audio(), nullptr) << "found on its own object";

    sounds.PlayStoneDestroySound();
    sounds.PlayStoneDestroySound();  // same frame
    EXPECT_EQ(Played().CountOf("rock"), 1u);
    RunSeconds(0.4f);
    sounds.PlayStoneDestroySound();
    EXPECT_EQ(Played().CountOf("rock"), 1u) << "0.4 s later: silent";
    // A silent call must not restart the window: had the one at 0.4 s done so, just 0.2 s would
    // have passed here and this call would be silent too.
    RunSeconds(0.2f);
    sounds.PlayStoneDestroySound();
    ASSERT_EQ(Played().CountOf("rock"), 2u) << "0.6 s after the first: a new sound";
    for (const auto& p : Played().PlayedClip("rock")) {
        EXPECT_GE(p.Pitch, 1.3f);
        EXPECT_LE(p.Pitch, 1.7f);
    }
    EXPECT_TRUE(sounds.StoneSoundPlaying());
}

TEST_F(SoundsTest, ThePauseStretchesTheQuietWindow) {
    game::EntityAudio::Settings audio;
    audio.DeathSounds = {_rock.get()};
    auto& sounds = LoadMap(audio);
    sounds.PlayStoneDestroySound();
    // The window runs on scaled time: a second spent at scale 0 counts for nothing, and 0.6 s at
    // scale 1 then gets past it.
    eng::Time::SetTimeScale(0);
    RunSeconds(1);
    sounds.PlayStoneDestroySound();
    EXPECT_EQ(Played().CountOf("rock"), 1u);
    eng::Time::SetTimeScale(1);
    RunSeconds(0.6f);
    sounds.PlayStoneDestroySound();
    EXPECT_EQ(Played().CountOf("rock"), 2u);
}

TEST_F(SoundsTest, AnEmptySetOrAMissingEntityAudioLogsOnceAndStaysSilent) {
    {
        LogCapture log;
        auto& sounds = LoadMap({});
        for (int i = 0; i < 3; ++i) {
            sounds.PlayStoneDestroySound();
            // Longer than the quiet window, so the silence comes from the lack of a clip; the lone
            // error shows that repeats are not logged again.
            RunSeconds(0.6f);
        }
        EXPECT_EQ(Played().TotalPlayed(), 0u);
        EXPECT_EQ(log.Errors().size(), 1u);
    }
    {
        LogCapture log;
        auto& sounds = LoadMap({}, false);
        EXPECT_EQ(sounds.Audio(), nullptr);
        for (int i = 0; i < 3; ++i) {
            sounds.PlayStoneDestroySound();
            RunSeconds(0.6f);
        }
        EXPECT_EQ(Played().TotalPlayed(), 0u);
        EXPECT_EQ(log.Errors().size(), 1u);
    }
}

TEST_F(SoundsTest, EntityAudioPlaysFromEachSetAndKeepsThePitch) {
    game::EntityAudio* audio = nullptr;
    LoadScene([&](eng::Scene& scene) {
        auto& o = scene.CreateObject("Goblin");
        o.AddComponent<eng::AudioSource>();
        game::EntityAudio::Settings s;
        s.CastSound = _rock2.get();
        s.HitClips = {_rock.get()};
        s.DeathSounds = {_rock.get(), _rock2.get()};
        audio = &o.AddComponent<game::EntityAudio>(s);
    });
    for (int i = 0; i < 5; ++i) audio->PlayRandomHitSound();
    EXPECT_EQ(Played().CountOf("rock"), 5u) << "a set of one always plays that clip";
    audio->PlayCastSound();
    EXPECT_EQ(Played().CountOf("rock2"), 1u);
    eng::Random::InitState(4);
    for (int i = 0; i < 40; ++i) audio->PlayRandomDeathSound();
    // Earlier plays count as well: rock2 already had 1 from the cast and rock 5 from the hits.
    // More than 5 and more than 10 thus ask for at least 5 and 6 of the 40 death sounds.
    EXPECT_GT(Played().CountOf("rock2"), 5u);
    EXPECT_GT(Played().CountOf("rock"), 10u);

    audio->RandomizePitch(0.8f, 0.9f);
    const float pitch = audio->Source()->Pitch();
    EXPECT_GE(pitch, 0.8f);
    EXPECT_LE(pitch, 0.9f);
    audio->PlayStepSound();  // an empty set: logged, nothing played
    audio->PlayRandomHitSound();
    // The step call played nothing, so the last record is the hit sound, at the pitch set before
    // it and not at a fresh one.
    EXPECT_FLOAT_EQ(Played().Played().back().Pitch, pitch);
}

TEST_F(SoundsTest, TheLevelMusicIsTheCurrentLevelsTheme) {
    game::LevelSettings first, second;
    first.Theme = "theme_caves";
    second.Theme = "theme_snow";
    game::LevelsConfig levels;
    levels._levels = {&first, &second};
    // Index 1 is the second level, hence theme_snow; a loader that took the first level would play
    // theme_caves.
    levels.CurrentLevel = 1;
    eng::AudioSource* source = nullptr;
    LoadScene([&](eng::Scene& scene) {
        auto& music = scene.CreateObject("Music");
        eng::AudioSource::Settings s;
        s.Loop = true;
        source = &music.AddComponent<eng::AudioSource>(s);
        music.AddComponent<game::LevelSoundLoader>(&levels);
    });
    ASSERT_NE(source->Clip(), nullptr);
    EXPECT_EQ(source->Clip()->Name(), "theme_snow");
    EXPECT_TRUE(source->IsPlaying());
    ASSERT_EQ(Played().CountOf("theme_snow"), 1u);
    EXPECT_TRUE(Played().PlayedClip("theme_snow").front().Loop);
}

}  // namespace
