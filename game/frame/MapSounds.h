#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace game {

class EntityAudio;

// The sound of breaking stones: at most one every half second, each at a new random pitch.
class MapSounds : public eng::Component {
public:
    struct Settings {
        EntityAudio* Audio = nullptr;  // default: the first EntityAudio on this object or its children
        float MinStonePitch = 1.3f;
        float MaxStonePitch = 1.7f;
        float StoneSoundDelay = 0.5f;
    };

    MapSounds() : MapSounds(Settings{}) {}
    explicit MapSounds(Settings settings);

    // Silent while a stone sound started less than the delay ago (game time).
    void PlayStoneDestroySound();
    bool StoneSoundPlaying() const { return _stoneSoundPlaying; }
    EntityAudio* Audio() const { return _entityAudio.Get(); }

protected:
    void Awake() override;

private:
    eng::Routine StoneSound();

    eng::Ref<EntityAudio> _entityAudio;
    float _minStonePitch;
    float _maxStonePitch;
    float _delaySeconds;
    bool _stoneSoundPlaying = false;
    bool _reportedNoAudio = false;
    eng::WaitSeconds _stoneSoundDelay;
};

}  // namespace game
