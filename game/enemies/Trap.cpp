#include "game/enemies/Trap.h"

#include "engine/core/Time.h"

namespace game {

void Trap::Update() {
    // The frame that resets the timer does not count, so activations come an interval and a frame apart.
    if (_timer > _settings.ActivationDelay) {
        _timer = 0;
        OnActivate.Raise();
        return;
    }
    _timer += eng::Time::DeltaTime();
}

}  // namespace game
