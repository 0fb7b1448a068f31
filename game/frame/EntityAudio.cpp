/*
 * Plays an entity's clips through the audio source on its own object. The public calls first go
 * through HasSource, which finds the source and reports a lack of one; the random sounds then
 * share PlayRandomClip, which picks from the set it is given.
 */
#include "game/frame/EntityAudio.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace game {

void EntityAudio::Awake() { _audioSource = GetComponent<eng::AudioSource>(); }

bool EntityAudio::HasSource() {
    // Looking again on each call while the pointer is null finds a source that was added after
    // Awake.
    if (!_audioSource) _audioSource = GetComponent<eng::AudioSource>();
    if (_audioSource) return true;
    if (!_reportedNoSource) {
        _reportedNoSource = true;
        eng::Log::Error("\"" + GetGameObject().Name + "\" has sounds but no audio source: it stays silent");
    }
    return false;
}

void EntityAudio::RandomizePitch(float minValue, float maxValue) {
    if (!HasSource()) return;
    _audioSource->SetPitch(eng::Random::Range(minValue, maxValue));
}

void EntityAudio::PlayRandomClip(const ClipSet& clips) {
    if (!HasSource()) return;
    if (clips.empty()) {
        // Sets are told apart by address, not content, so two different empty sets are each logged
        // once per entity.
        if (std::find(_reportedEmpty.begin(), _reportedEmpty.end(), &clips) == _reportedEmpty.end()) {
            _reportedEmpty.push_back(&clips);
            eng::Log::Error("\"" + GetGameObject().Name + "\" was asked for a sound from an empty set");
        }
        return;
    }
    // The upper bound is excluded: 3 clips give an index from 0 to 2.
    _audioSource->PlayOneShot(clips[eng::Random::Range(0, static_cast<int>(clips.size()))]);
}

void EntityAudio::PlayCastSound() {
    if (!HasSource()) return;
    _audioSource->PlayOneShot(_settings.CastSound);
}

}  // namespace game
