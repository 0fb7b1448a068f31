#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace eng {
class AudioClip;
class AudioSource;
}  // namespace eng

namespace game {

// An entity's sounds (cast, hits, deaths, steps), played as overlapping one-shots on its own object's
// audio source. An empty set, or an object without a source, is logged once and stays silent.
class EntityAudio : public eng::Component {
public:
    using ClipSet = std::vector<const eng::AudioClip*>;
    struct Settings {
        const eng::AudioClip* CastSound = nullptr;
        ClipSet HitClips;
        ClipSet DeathSounds;
        ClipSet StepSounds;
    };

    EntityAudio() = default;
    explicit EntityAudio(Settings settings) : _settings(std::move(settings)) {}

    // The pitch stays until changed again; both ends are included.
    void RandomizePitch(float minValue, float maxValue);
    void PlayRandomClip(const ClipSet& clips);
    void PlayRandomHitSound() { PlayRandomClip(_settings.HitClips); }
    void PlayRandomDeathSound() { PlayRandomClip(_settings.DeathSounds); }
    void PlayStepSound() { PlayRandomClip(_settings.StepSounds); }
    void PlayCastSound();

    const ClipSet& HitClips() const { return _settings.HitClips; }
    const ClipSet& DeathSounds() const { return _settings.DeathSounds; }
    const ClipSet& StepSounds() const { return _settings.StepSounds; }
    eng::AudioSource* Source() const { return _audioSource; }

protected:
    void Awake() override;

private:
    bool HasSource();

    Settings _settings;
    eng::AudioSource* _audioSource = nullptr;  // on the same object: lives as long as this
    bool _reportedNoSource = false;
    std::vector<const ClipSet*> _reportedEmpty;
};

}  // namespace game
