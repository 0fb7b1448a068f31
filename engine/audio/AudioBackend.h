#pragma once
#include <cstdint>

#include "engine/audio/AudioClip.h"

namespace eng {

// A sound playing on a backend; 0 means nothing plays. Ids are unique across backends, so an id from
// a backend that has been replaced simply reads as not playing.
using VoiceId = uint64_t;

// Where sounds go: a sound device, or nowhere (headless runs and tests). Volumes are 0..1 before the
// master volume, which the backend applies itself.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual VoiceId Play(const AudioClip& clip, float volume, float pitch, bool loop) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void SetMasterVolume(float volume) = 0;
    virtual void StopAll() = 0;

protected:
    static VoiceId NextVoiceId();
};

}  // namespace eng
