/*
 * Plays the sound of breaking stones and drops requests that come too soon after the last one.
 * PlayStoneDestroySound checks the busy flag and the audio, then starts StoneSound, which holds
 * the flag until its wait ends. Dropped requests are not queued.
 */
#include "game/frame/MapSounds.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/frame/EntityAudio.h"

namespace game {

MapSounds::MapSounds(Settings settings)
    : _entityAudio(settings.Audio),
      _minStonePitch(settings.MinStonePitch),
      _maxStonePitch(settings.MaxStonePitch),
      _delaySeconds(settings.StoneSoundDelay) {}

void MapSounds::Awake() {
    if (!_entityAudio) _entityAudio = GetGameObject().GetComponentInChildren<EntityAudio>(true);
    _stoneSoundDelay = eng::WaitSeconds{_delaySeconds};
}

void MapSounds::PlayStoneDestroySound() {
    if (_stoneSoundPlaying) return;
    if (!_entityAudio) {
        if (!_reportedNoAudio) {
            // Logged once per component, since each breaking stone would repeat it.
            _reportedNoAudio = true;
            eng::Log::Error("the map sounds of \"" + GetGameObject().Name + "\" have no entity audio: stones break silently");
        }
        return;
    }
    StartRoutine(StoneSound());
}

eng::Routine MapSounds::StoneSound() {
    // The pitch is drawn before the sound is started, so that it applies to this sound.
    _entityAudio->RandomizePitch(_minStonePitch, _maxStonePitch);
    _entityAudio->PlayRandomDeathSound();
    _stoneSoundPlaying = true;
    co_await _stoneSoundDelay;
    _stoneSoundPlaying = false;
}

}  // namespace game
