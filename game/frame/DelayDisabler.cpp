/*
 * Each activation starts a routine that waits out the delay and then switches its object off.
 */
#include "game/frame/DelayDisabler.h"

#include "engine/core/GameObject.h"

namespace game {

void DelayDisabler::OnEnable() {
    // The wait is kept, so changing _disableDelay after the first activation has no effect.
    if (!_delay) _delay = eng::WaitSeconds{_disableDelay};
    StartRoutine(DisableLater());
}

eng::Routine DelayDisabler::DisableLater() {
    co_await *_delay;
    GetGameObject().SetActive(false);
}

}  // namespace game
