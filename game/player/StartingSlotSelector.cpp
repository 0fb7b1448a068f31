#include "game/player/StartingSlotSelector.h"

#include "game/player/Inventory.h"

namespace game {

void StartingSlotSelector::Start() { StartRoutine(SelectLater()); }

eng::Routine StartingSlotSelector::SelectLater() {
    co_await eng::WaitForSeconds(Delay);
    // The player may have chosen a slot already.
    if (_inventory && !_inventory->CurrentWeapon() && !_inventory->SelectWeapon(1)) _inventory->SelectWeapon(0);
}

}  // namespace game
