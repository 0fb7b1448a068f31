#pragma once
#include <string>

#include "engine/core/Assets.h"

namespace game {

// A character's active ability (assets/abilities/NAME.json): the ActiveAbilities method it calls,
// the charge it needs in damage points and the button's icon.
//   {"AbilityName": "MinerAbility", "ReloadValue": 10, "AbilityIcon": "sprite name"}
class ActiveAbility {
public:
    static constexpr int DefaultReloadValue = 10;

    const std::string& AbilityName() const { return _abilityName; }
    int ReloadValue() const { return _reloadValue; }
    const std::string& AbilityIcon() const { return _abilityIcon; }

    // Tests and tools that make an ability by hand.
    ActiveAbility() = default;
    ActiveAbility(std::string abilityName, int reloadValue, std::string abilityIcon = "")
        : _abilityName(std::move(abilityName)), _reloadValue(reloadValue), _abilityIcon(std::move(abilityIcon)) {}

    static void Read(ActiveAbility& ability, const eng::AssetReader& reader) {
        ability._abilityName = reader.String("AbilityName");
        // A charge of 0 would make every cast free and the button never wait.
        ability._reloadValue = reader.Int("ReloadValue", eng::Bounds<int>::AtLeast(1), DefaultReloadValue);
        ability._abilityIcon = reader.String("AbilityIcon", "");
    }

private:
    std::string _abilityName;
    int _reloadValue = DefaultReloadValue;
    std::string _abilityIcon;
};

}  // namespace game
