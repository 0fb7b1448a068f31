#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class LocalizedText;
class Text;
}  // namespace eng

namespace game {

class Weapon;

// A weapon's name, description, damage and attack interval on the pause panel.
class WeaponDescriptionPanel : public eng::Component {
public:
    struct Settings {
        eng::LocalizedText* WeaponName = nullptr;         // WeaponName + "Name"
        eng::LocalizedText* WeaponDescription = nullptr;  // WeaponName + "Description"
        eng::Text* DamageText = nullptr;
        eng::Text* ShootingSpeedText = nullptr;  // the attack interval, seconds
    };

    WeaponDescriptionPanel() : WeaponDescriptionPanel(Settings{}) {}
    explicit WeaponDescriptionPanel(Settings settings);

    void ShowWeaponInfo(const Weapon& weapon);

    // Seconds as the shortest decimal that reads back as the same number, always with a dot ("0.4",
    // "1", "0.35"), whatever the language or the system's number format.
    static std::string FormatSeconds(float seconds);

private:
    eng::Ref<eng::LocalizedText> _weaponName;
    eng::Ref<eng::LocalizedText> _weaponDescription;
    eng::Ref<eng::Text> _damageText;
    eng::Ref<eng::Text> _shootingSpeedText;
};

}  // namespace game
