#pragma once
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace eng {

// Plays sounds for its object: one-shots that overlap, and one clip of its own with Play and Stop
// (the level theme, a looping hum). Volume and pitch apply to both; the clip's voice follows volume
// changes at once, while pitch is taken when a sound starts. A switched-off source plays nothing, and
// switching it off stops its own clip (one-shots already started play out).
class AudioSource : public Component {
public:
    struct Settings {
        const AudioClip* Clip = nullptr;
        float Volume = 1;
        float Pitch = 1;
        bool Loop = false;
        bool PlayOnAwake = false;  // start the clip whenever the source is switched on
    };

    AudioSource() = default;
    explicit AudioSource(Settings settings);

    // `volumeScale` multiplies the source's volume for this sound only. A null clip does nothing.
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1);
    void PlayOneShot(const AudioClip* clip, float volumeScale = 1);

    // Starts the source's clip from its beginning (restarting it if it plays).
    void Play();
    void Stop();
    bool IsPlaying() const;

    const AudioClip* Clip() const { return _settings.Clip; }
    // A new clip stops the old one.
    void SetClip(const AudioClip* clip);
    float Volume() const { return _settings.Volume; }
    void SetVolume(float volume);
    float Pitch() const { return _settings.Pitch; }
    void SetPitch(float pitch) { _settings.Pitch = AudioClip::ClampPitch(pitch); }
    bool Loop() const { return _settings.Loop; }
    void SetLoop(bool loop) { _settings.Loop = loop; }
    bool PlayOnAwake() const { return _settings.PlayOnAwake; }
    void SetPlayOnAwake(bool play) { _settings.PlayOnAwake = play; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Settings _settings;
    VoiceId _voice = 0;
};

}  // namespace eng
