/*
 * Turns a source's settings into backend calls. Play keeps the returned voice id so that Stop,
 * IsPlaying and SetVolume can reach that sound later, while one-shots drop theirs and cannot be
 * changed once started. An id of 0 means there is no voice.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioOutput.h"
#include "engine/core/GameObject.h"

namespace eng {

AudioSource::AudioSource(Settings settings) : _settings(settings) {
    SetVolume(settings.Volume);
    SetPitch(settings.Pitch);
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) {
    if (!IsActiveAndEnabled()) return;
    // A scale can raise a quiet source but not pass full volume: 0.5 scaled by 3 gives 1.5, played
    // at 1.
    float volume = std::clamp(_settings.Volume * std::max(volumeScale, 0.0f), 0.0f, 1.0f);
    AudioOutput::Backend().Play(clip, volume, _settings.Pitch, false);
}

void AudioSource::PlayOneShot(const AudioClip* clip, float volumeScale) {
    if (clip) PlayOneShot(*clip, volumeScale);
}

void AudioSource::Play() {
    Stop();
    if (!_settings.Clip || !IsActiveAndEnabled()) return;
    _voice = AudioOutput::Backend().Play(*_settings.Clip, _settings.Volume, _settings.Pitch, _settings.Loop);
}

void AudioSource::Stop() {
    if (_voice) AudioOutput::Backend().Stop(_voice);
    _voice = 0;
}

bool AudioSource::IsPlaying() const { return _voice && AudioOutput::Backend().IsPlaying(_voice); }

void AudioSource::SetClip(const AudioClip* clip) {
    // Setting the same clip again returns before Stop, so the sound goes on uninterrupted.
    if (clip == _settings.Clip) return;
    Stop();
    _settings.Clip = clip;
}

void AudioSource::SetVolume(float volume) {
    if (!(volume == volume)) volume = 0;  // NaN
    _settings.Volume = std::clamp(volume, 0.0f, 1.0f);
    if (_voice) AudioOutput::Backend().SetVolume(_voice, _settings.Volume);
}

void AudioSource::OnEnable() {
    if (_settings.PlayOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

}  // namespace eng
