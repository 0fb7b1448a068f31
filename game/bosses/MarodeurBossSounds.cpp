#include "game/bosses/MarodeurBossSounds.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

namespace game {

void MarodeurBossSounds::Start() { _audioSource = GetComponent<eng::AudioSource>(); }

void MarodeurBossSounds::Play(const eng::AudioClip* clip) {
    if (!_audioSource) _audioSource = GetComponent<eng::AudioSource>();
    if (auto* source = _audioSource.Get(); source && clip) source->PlayOneShot(*clip);
}

}  // namespace game
