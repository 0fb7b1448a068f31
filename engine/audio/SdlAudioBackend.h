#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace eng {

// Sound through SDL2_mixer: every voice is a mixer channel. Pitch is baked in by resampling the clip
// when it is played (resampled copies are cached); a voice's pitch is fixed once it starts.
// Only one can be open at a time, since the mixer is global.
class SdlAudioBackend final : public AudioBackend {
public:
    static constexpr int Channels = 32;
    // Channels kept for looping voices (music), so a burst of one-shots cannot take them.
    static constexpr int LoopChannels = 4;

    // Opens the default device; on failure returns null and sets `error` to the reason.
    static std::unique_ptr<SdlAudioBackend> Open(std::string& error);
    ~SdlAudioBackend() override;

    VoiceId Play(const AudioClip& clip, float volume, float pitch, bool loop) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetMasterVolume(float volume) override;
    void StopAll() override;

    int DeviceRate() const { return _rate; }
    // The mixer's volume of the channel playing `voice` (0..128), or -1.
    int ChannelVolume(VoiceId voice) const;
    size_t CachedChunks() const { return _cache.size(); }

private:
    struct Chunk;
    struct Channel {
        VoiceId voice = 0;
        std::shared_ptr<Chunk> chunk;
    };

    SdlAudioBackend(int rate, unsigned short format, int channels);
    std::shared_ptr<Chunk> ChunkFor(const AudioClip& clip, float pitch);
    int ChannelOf(VoiceId voice) const;
    int FreeLoopChannel() const;

    int _rate;
    unsigned short _format;
    int _channels;
    std::vector<Channel> _mix;
    // (clip id, pitch in hundredths) -> device-format samples.
    std::map<std::pair<uint64_t, int>, std::shared_ptr<Chunk>> _cache;
};

}  // namespace eng
