/*
 * Checks what an AudioSource sends to the audio backend by reading the notes of a recording
 * backend instead of listening. The fixture shuts AudioOutput down before and after a test and
 * takes a recorder; sources made in its scene reach that recorder through AudioOutput. Sounds end
 * as Time::BeginFrame moves the clock, so tests step frames rather than wait. AudioOutput,
 * AudioSettings and Time are shared by the whole process, which is why setup resets all three
 * before a source exists.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

using namespace eng;

namespace {
class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The tests count plays from zero, so a backend with plays from an earlier test must go
        // before the recorder is fetched.
        AudioOutput::Shutdown();
        AudioSettings::SetMasterVolume(1);
        Time::Reset();
        recorder = AudioOutput::Recorder();
        // A fatal failure in SetUp skips the test body, so tests use recorder without checking it.
        ASSERT_NE(recorder, nullptr);
    }
    void TearDown() override {
        AudioSettings::SetMasterVolume(1);
        // The scene is a member and is destroyed after TearDown, so its sources outlive this
        // shutdown.
        AudioOutput::Shutdown();
    }
    AudioSource& Source(AudioSource::Settings settings = {}) {
        return scene.CreateObject("speaker").AddComponent<AudioSource>(settings);
    }
    static void Advance(double seconds) {
        // Rounds up to whole 0.02 s frames: 0.08 runs four, at t = 0, 0.02, 0.04 and 0.06. The
        // 1e-9 keeps a rounding error in the sum of t from adding one more.
        for (double t = 0; t < seconds - 1e-9; t += 0.02) Time::BeginFrame(0.02f);
    }

    Scene scene{0, "audio"};
    // Borrowed from AudioOutput. After Install replaces the backend, ask AudioOutput::Recorder()
    // again.
    NullAudioBackend* recorder = nullptr;
    AudioClip hit{"hit", std::vector<float>(AudioClip::SampleRate / 10, 0.5f)};     // 0.1 s
    AudioClip theme{"theme", std::vector<float>(AudioClip::SampleRate, 0.5f)};     // 1 s
};
}  // namespace

TEST_F(AudioSourceTest, OneShotsOverlapAndCarryTheSourcesPitchAndVolume) {
    auto& source = Source();
    source.SetVolume(0.8f);
    source.SetPitch(1.5f);
    source.PlayOneShot(hit);
    source.PlayOneShot(hit, 0.5f);
    // Must not reach back to the sounds already started: played[0] still reports 1.5 below.
    source.SetPitch(0.5f);
    source.PlayOneShot(&hit);
    source.PlayOneShot(nullptr);  // an empty clip slot plays nothing

    // Three, since the null clip adds no entry. A fatal check, because played[2] is indexed below.
    ASSERT_EQ(recorder->CountOf("hit"), 3u);
    EXPECT_EQ(recorder->PlayingCount(), 3u);
    auto played = recorder->PlayedClip("hit");
    EXPECT_FLOAT_EQ(played[0].Volume, 0.8f);
    EXPECT_FLOAT_EQ(played[0].Pitch, 1.5f);
    // The source's 0.8 times the call's own 0.5.
    EXPECT_FLOAT_EQ(played[1].Volume, 0.4f);
    EXPECT_FLOAT_EQ(played[2].Pitch, 0.5f);
    for (auto& p : played) EXPECT_FALSE(p.Loop);
    EXPECT_FALSE(source.IsPlaying()) << "one-shots are not the source's own clip";

    // A sound ends after its length at its pitch: 0.1 s / 1.5, 0.1 s / 0.5.
    Advance(0.08);
    // The two at pitch 1.5 ended after 0.067 s; the one at 0.5 lasts 0.2 s and ends before 0.22 s.
    EXPECT_EQ(recorder->PlayingCount(), 1u);
    Advance(0.14);
    EXPECT_EQ(recorder->PlayingCount(), 0u);
}

TEST_F(AudioSourceTest, MasterVolumeScalesWhatPlaysAndIsClamped) {
    auto& source = Source({.Volume = 0.5f});
    AudioSettings::SetMasterVolume(0.5f);
    source.PlayOneShot(hit);
    // Source volume 0.5 times master 0.5.
    EXPECT_FLOAT_EQ(recorder->Played().back().AudibleVolume(), 0.25f);
    EXPECT_FLOAT_EQ(recorder->MasterVolume(), 0.5f);

    struct Case {
        float set, expect;
    };
    // The last case leaves the master at 0.3, so the backend installed afterwards can be told from
    // one that starts at 1.
    for (auto c : {Case{0, 0}, Case{1, 1}, Case{2, 1}, Case{-1, 0}, Case{0.3f, 0.3f}}) {
        AudioSettings::SetMasterVolume(c.set);
        EXPECT_FLOAT_EQ(AudioSettings::GetMasterVolume(), c.expect);
        EXPECT_FLOAT_EQ(recorder->MasterVolume(), c.expect);
    }
    // A backend installed later starts at the current master volume.
    AudioOutput::Install(std::make_unique<NullAudioBackend>());
    EXPECT_FLOAT_EQ(AudioOutput::Recorder()->MasterVolume(), 0.3f);
}

TEST_F(AudioSourceTest, OwnClipPlaysStopsAndLoops) {
    auto& source = Source({.Clip = &theme, .Volume = 0.6f});
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    Advance(1.1);
    EXPECT_FALSE(source.IsPlaying()) << "without Loop the clip ends";

    source.SetLoop(true);
    source.Play();
    Advance(5);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_TRUE(recorder->Played().back().Loop);
    source.SetVolume(0.2f);
    EXPECT_FLOAT_EQ(recorder->VoiceVolume(recorder->Played().back().Voice), 0.2f) << "volume follows at once";

    source.Play();  // a restart, not a second voice
    // A looping voice does not end by itself, so a count of one means Play stopped the old voice.
    EXPECT_EQ(recorder->PlayingCount(), 1u);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(recorder->PlayingCount(), 0u);

    // Loop is still on, so the silence below comes from SetClip and not from the clip running out.
    source.Play();
    source.SetClip(&hit);  // another clip stops the old one
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(recorder->PlayingCount(), 0u);
}

TEST_F(AudioSourceTest, SwitchedOffSourcesAreSilentAndPlayOnAwakeRestarts) {
    auto& source = Source({.Clip = &theme, .Loop = true, .PlayOnAwake = true});
    EXPECT_TRUE(source.IsPlaying()) << "switched on when added";

    source.GetGameObject().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    // Calls made while the object is inactive are dropped, not saved up for later.
    source.PlayOneShot(hit);
    source.Play();
    EXPECT_EQ(recorder->CountOf("hit"), 0u);
    EXPECT_FALSE(source.IsPlaying());

    source.GetGameObject().SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
    // One start when the component was added and one on reactivation; the Play in between left no
    // entry.
    EXPECT_EQ(recorder->CountOf("theme"), 2u);

    source.SetEnabled(false);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, AVoiceOfAReplacedBackendReadsAsStopped) {
    auto& source = Source({.Clip = &theme, .Loop = true});
    source.Play();
    // No time passes and the clip loops, so the swap alone can end it. The source must not take
    // its old voice id for one of the new backend.
    AudioOutput::Install(std::make_unique<NullAudioBackend>());
    EXPECT_FALSE(source.IsPlaying());
    source.Stop();  // harmless
}
