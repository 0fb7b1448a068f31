#pragma once
#include <string>

namespace game {

// The kind of muzzle flash; its name is the muzzle animation's trigger.
enum class FireType : int { Machinegun = 0, Shotgun = 1, Pistol = 2, Lazer = 3 };

inline const char* FireTypeName(FireType type) {
    switch (type) {
        case FireType::Machinegun: return "Machinegun";
        case FireType::Shotgun: return "Shotgun";
        case FireType::Pistol: return "Pistol";
        case FireType::Lazer: return "Lazer";
    }
    return "";
}

// The fire type of that name ("Pistol"); false for an unknown name.
inline bool ParseFireType(const std::string& name, FireType& out) {
    for (auto type : {FireType::Machinegun, FireType::Shotgun, FireType::Pistol, FireType::Lazer})
        if (name == FireTypeName(type)) {
            out = type;
            return true;
        }
    return false;
}

}  // namespace game
