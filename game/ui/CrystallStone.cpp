#include "game/ui/CrystallStone.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/frame/EffectsPool.h"
#include "game/level/LootDropper.h"

namespace game {

void CrystallStone::TakeDamage(int) {
    // The destroy waits for the end of the frame; a second hit before it must not count the crystal again.
    if (_broken) return;
    _broken = true;
    if (_stonesEffectsPool) _stonesEffectsPool->GetEffect(GetTransform().Position(), {});
    if (auto* dropper = GetComponent<LootDropper>(); dropper && _lootPool) dropper->DropItem(*_lootPool);
    if (Destroed.HasListeners()) Destroed.Raise();
    GetScene().Destroy(GetGameObject());
}

}  // namespace game
