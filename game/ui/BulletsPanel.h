#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
// Complete type for the injection of Construct.
#include "game/player/Inventory.h"

namespace eng {
class Text;
}

namespace game {

class Gun;

// The selected gun's bullets as "left/max", following that gun only; "X/X" while the pickaxe is
// selected.
class BulletsPanel : public eng::Component {
public:
    static constexpr const char* NoBulletsText = "X/X";

    struct Settings {
        eng::Text* BulletsText = nullptr;
    };

    explicit BulletsPanel(Settings settings) : _settings(settings) {}

    // A scene without a player leaves the label as the scene made it.
    void Construct(Inventory* inventory);

    // Every selection of a slot.
    void OnWeaponChange();
    void UpdateBulletsText(int bulletsLeft, int maxBullets);

    Gun* CurrentGun() const { return _currentGun.Get(); }

private:
    void StopFollowingGun();

    Settings _settings;  // the panel's own label
    Inventory* _inventory = nullptr;
    eng::Ref<Gun> _currentGun;  // a gun swapped out of the inventory is destroyed
    eng::Connection _bulletsLeftChanged;
};

}  // namespace game
