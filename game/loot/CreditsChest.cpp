#include "game/loot/CreditsChest.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace game {

void CreditsChest::Start() {
    if (!_lootPool) return;
    int n = eng::Random::Range(_settings.MinCreditsToDrop, _settings.MaxCreditsToDrop);
    // Each credit on its own: one the pool cannot give does not hold back the next.
    for (int i = 0; i < n; ++i) _lootPool->GetLootableItem(LootType::Credits, GetTransform().Position(), {});
}

}  // namespace game
