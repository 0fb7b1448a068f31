#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class AudioClip;
class AudioSource;
}  // namespace eng

namespace game {

// The marauders' king's ability sounds, each played once on the object's audio source.
class MarodeurBossSounds : public eng::Component {
public:
    struct Settings {
        const eng::AudioClip* MachinegunShotSound = nullptr;
        const eng::AudioClip* BlastShotSound = nullptr;
        const eng::AudioClip* CallHelpSound = nullptr;
        const eng::AudioClip* SpawnMinesSound = nullptr;
    };

    MarodeurBossSounds() = default;
    explicit MarodeurBossSounds(Settings settings) : _settings(settings) {}

    void PlayMachinegunShotSound() { Play(_settings.MachinegunShotSound); }
    void PlayBlastShotSound() { Play(_settings.BlastShotSound); }
    void PlayCallHelpSound() { Play(_settings.CallHelpSound); }
    void PlaySpawnMinesSound() { Play(_settings.SpawnMinesSound); }

protected:
    void Start() override;

private:
    void Play(const eng::AudioClip* clip);

    Settings _settings;
    eng::Ref<eng::AudioSource> _audioSource;
};

}  // namespace game
