#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game {

class EffectsPool;

// One of the king's mines: laid, it waits, explodes through the king's explosions pool, and a second
// later switches itself off, free to be laid again. Its routine is its own: a mine laid before the
// king died still explodes.
class RemoteMine : public eng::Component {
public:
    struct Settings {
        float ExplosionDelay = 2;  // seconds from being laid to the explosion
    };

    RemoteMine() : RemoteMine(Settings{}) {}
    explicit RemoteMine(Settings settings) : _settings(settings) {}

    void Init(EffectsPool* effectsPool) { _explosionsPool = effectsPool; }
    // Starts the countdown on the mine.
    void Explode();
    eng::Routine DelayedExplosion();

    EffectsPool* ExplosionsPool() const { return _explosionsPool; }
    const Settings& GetSettings() const { return _settings; }

private:
    Settings _settings;
    EffectsPool* _explosionsPool = nullptr;  // a pool of the scene: outlives the mine
};

}  // namespace game
