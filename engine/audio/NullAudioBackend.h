#pragma once
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace eng {

// One play request as the silent backend saw it.
struct PlayedSound {
    std::string Clip;
    float Volume = 1;        // the source's volume times the one-shot's scale
    float Pitch = 1;
    bool Loop = false;
    float MasterVolume = 1;  // at the time it started
    VoiceId Voice = 0;
    double StartTime = 0;    // unscaled game time

    float AudibleVolume() const { return Volume * MasterVolume; }
};

// Plays nothing and remembers what was asked. A voice counts as playing until stopped or, unless it
// loops, until its length (at its pitch) of unscaled game time has passed.
class NullAudioBackend final : public AudioBackend {
public:
    // The log keeps the latest plays only, so a long headless run does not grow without end.
    static constexpr size_t MaxRecorded = 4096;

    VoiceId Play(const AudioClip& clip, float volume, float pitch, bool loop) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetMasterVolume(float volume) override { _master = volume; }
    void StopAll() override { _voices.clear(); }

    const std::deque<PlayedSound>& Played() const { return _played; }
    std::vector<PlayedSound> PlayedClip(const std::string& clip) const;
    size_t CountOf(const std::string& clip) const;
    size_t TotalPlayed() const { return _total; }
    float MasterVolume() const { return _master; }
    // The current volume of a voice still playing (after SetVolume), or -1.
    float VoiceVolume(VoiceId voice) const;
    size_t PlayingCount() const;
    void ClearPlayed();

private:
    struct Voice {
        double end;  // < 0: loops until stopped
        float volume;
    };
    std::deque<PlayedSound> _played;
    std::map<VoiceId, Voice> _voices;
    size_t _total = 0;
    float _master = 1;
};

}  // namespace eng
