#pragma once
#include <string>

#include "engine/core/Assets.h"

namespace game {

// A character's active ability: the ability method it calls and the charge it needs.
class ActiveAbility {
public:
    std::string MethodName;
    int Charge = 10;
    std::string Icon;

    static void Read(ActiveAbility& ability, const eng::AssetReader& reader) {
        ability.MethodName = reader.String("MethodName");
        ability.Charge = reader.Int("Charge", 10);
        ability.Icon = reader.String("Icon", "");
    }
};

}  // namespace game
