#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class AudioClip;
class AudioSource;
}  // namespace eng

namespace game {

// The drill boss's ability sounds, each played once on the object's audio source.
class DuckBossSounds : public eng::Component {
public:
    struct Settings {
        const eng::AudioClip* CastSound = nullptr;
        const eng::AudioClip* BazookaEquipSound = nullptr;
        const eng::AudioClip* BazookaShotSound = nullptr;
    };

    DuckBossSounds() = default;
    explicit DuckBossSounds(Settings settings) : _settings(settings) {}

    void PlayCastSound() { Play(_settings.CastSound); }
    void PlayEquipBazookaSound() { Play(_settings.BazookaEquipSound); }
    void PlayBazookaShotSound() { Play(_settings.BazookaShotSound); }

protected:
    void Start() override;

private:
    void Play(const eng::AudioClip* clip);

    Settings _settings;
    eng::Ref<eng::AudioSource> _audioSource;
};

}  // namespace game
