/*
 * Exercises the SDL sound path on machines with or without a real device: the fallback to silence,
 * volumes in mixer units, the life of voices and the cache of pitched chunks. UseDriver has to
 * come before AudioOutput::OpenDevice, because SDL reads its driver from the environment when
 * audio opens. With a device open, tests cast AudioOutput::Backend() to SdlAudioBackend and call
 * it directly; without one, they go through an AudioSource to the silent backend.
 */
#include <gtest/gtest.h>

#include "engine/audio/MixerLibrary.h"

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

using namespace eng;

namespace {
// Picks SDL's audio driver for one test: "dummy" opens a device that discards what it plays; an
// unknown name makes opening fail as on a machine without sound.
class SdlAudio : public ::testing::Test {
protected:
    void UseDriver(const char* driver) {
        // A device that is already open stays open on the next OpenDevice, so it must be closed
        // for the new driver to count.
        AudioOutput::Shutdown();
        // The 1 overwrites a driver already set in the environment.
        setenv("SDL_AUDIODRIVER", driver, 1);
    }
    void TearDown() override {
        AudioOutput::Shutdown();
        AudioSettings::SetMasterVolume(1);
        unsetenv("SDL_AUDIODRIVER");
    }
    AudioClip beep{"beep", std::vector<float>(AudioClip::SampleRate / 20, 0.3f)};  // 0.05 s
};
}  // namespace

TEST_F(SdlAudio, NoDeviceMeansSilenceAndOneLoggedLine) {
    UseDriver("no_such_driver");
    std::vector<std::string> warnings;
    // The listener holds a reference to the local warnings, so it has to be removed before the
    // test returns.
    int id = Log::AddListener([&](LogLevel level, const std::string& m) {
        if (level != LogLevel::Info) warnings.push_back(m);
    });
    EXPECT_FALSE(AudioOutput::OpenDevice());
    // The second failure must not log again; one warning is expected below for both calls.
    EXPECT_FALSE(AudioOutput::OpenDevice());
    Scene scene(0, "silent");
    auto& source = scene.CreateObject("speaker").AddComponent<AudioSource>(AudioSource::Settings{.Clip = &beep});
    source.PlayOneShot(beep);
    source.Play();
    Log::RemoveListener(id);

    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Sound is off"), std::string::npos) << warnings[0];
    ASSERT_NE(AudioOutput::Recorder(), nullptr) << "the silent backend stays in place";
    // One from PlayOneShot and one from Play.
    EXPECT_EQ(AudioOutput::Recorder()->CountOf("beep"), 2u);
}

TEST_F(SdlAudio, DummyDevicePlaysLoopsWithVolumesAndStops) {
    UseDriver("dummy");
    ASSERT_TRUE(AudioOutput::OpenDevice());
    EXPECT_TRUE(AudioOutput::OpenDevice()) << "opening again keeps the open device";
    // The cast gives null for the silent backend, so the check below proves that the SDL one is in
    // use.
    auto* device = dynamic_cast<SdlAudioBackend*>(&AudioOutput::Backend());
    ASSERT_NE(device, nullptr);

    AudioSettings::SetMasterVolume(0.5f);
    // SDL_mixer volumes run from 0 to 128, so 0.5 becomes 64. Passing -1 asks for the value
    // without changing it.
    EXPECT_EQ(MixerLibrary::Loaded().MasterVolume(-1), 64);

    VoiceId loop = device->Play(beep, 0.5f, 1.0f, true);
    ASSERT_NE(loop, 0u);
    // 0.5 of 128. The master volume of 0.5 is not mixed in here, or this would read 32.
    EXPECT_EQ(device->ChannelVolume(loop), 64);
    device->SetVolume(loop, 0.25f);
    EXPECT_EQ(device->ChannelVolume(loop), 32);

    VoiceId shot = device->Play(beep, 1.0f, 1.0f, false);
    ASSERT_NE(shot, 0u);
    EXPECT_NE(shot, loop);
    // The device consumes sound in real time; give the one-shot time to end.
    for (int i = 0; i < 200 && device->IsPlaying(shot); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The wait above gives up after 200 times 10 ms, 2 s for a 0.05 s clip, so a stuck voice fails
    // here instead of hanging the test.
    EXPECT_FALSE(device->IsPlaying(shot));
    // Started earlier with the same clip, so looping is what keeps it alive.
    EXPECT_TRUE(device->IsPlaying(loop));

    device->Stop(loop);
    EXPECT_FALSE(device->IsPlaying(loop));
    // -1 stands for a voice that no longer has a channel.
    EXPECT_EQ(device->ChannelVolume(loop), -1);
}

TEST_F(SdlAudio, PitchedCopiesAreCachedAndManyOneShotsNeverFail) {
    UseDriver("dummy");
    ASSERT_TRUE(AudioOutput::OpenDevice());
    auto* device = dynamic_cast<SdlAudioBackend*>(&AudioOutput::Backend());
    ASSERT_NE(device, nullptr);
    device->Play(beep, 1, 1.3f, false);
    device->Play(beep, 1, 1.3f, false);
    EXPECT_EQ(device->CachedChunks(), 1u);
    device->Play(beep, 1, 1.7f, false);
    EXPECT_EQ(device->CachedChunks(), 2u);

    // More sounds than channels: the extra ones are skipped, looping ones keep channels of their own.
    for (int i = 0; i < 300; ++i) device->Play(beep, 1, 1.0f + i * 0.01f, false);
    // The loop asks for 300 different pitches, 1.00 to 3.99, so a cache without a limit could grow
    // past this bound.
    EXPECT_LE(device->CachedChunks(), 128u + SdlAudioBackend::Channels);
    // Even right after that burst a looping sound must get a voice.
    EXPECT_NE(device->Play(beep, 1, 1, true), 0u);
    device->StopAll();
}
