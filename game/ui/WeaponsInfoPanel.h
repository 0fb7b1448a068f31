#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace game {

class Inventory;
class WeaponInfoItem;

// The carried weapons on the pause panel: item k shows inventory slot k + 1 (the pickaxe has none).
class WeaponsInfoPanel : public eng::Component {
public:
    struct Settings {
        std::vector<WeaponInfoItem*> WeaponInfoItems;  // children of the panel, in slot order
    };

    WeaponsInfoPanel() = default;
    explicit WeaponsInfoPanel(Settings settings) : _weaponInfoItems(std::move(settings.WeaponInfoItems)) {}

    // Fills the items of the carried weapons after the pickaxe; items past them keep what they showed.
    // Weapons past the last item are left out.
    void Init(const Inventory& inventory);

    const std::vector<WeaponInfoItem*>& WeaponInfoItems() const { return _weaponInfoItems; }

private:
    std::vector<WeaponInfoItem*> _weaponInfoItems;  // the panel's own children
};

}  // namespace game
