#include "game/bosses/RemoteMine.h"

#include "engine/core/GameObject.h"
#include "game/frame/EffectsPool.h"

namespace game {

void RemoteMine::Explode() { StartRoutine(DelayedExplosion()); }

eng::Routine RemoteMine::DelayedExplosion() {
    co_await eng::WaitForSeconds(_settings.ExplosionDelay);
    // An exhausted pool costs the blast; the mine still frees itself.
    if (_explosionsPool) _explosionsPool->GetEffect(GetTransform().Position(), {});
    co_await eng::WaitForSeconds(1);
    GetGameObject().SetActive(false);
}

}  // namespace game
