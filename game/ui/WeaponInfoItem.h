#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace eng {
class Button;
class Image;
}  // namespace eng

namespace game {

class PausePanel;
class Weapon;

// One carried weapon on the pause panel: its icon, and a tap that shows its description. An item
// without a weapon shows nothing and takes no press.
class WeaponInfoItem : public eng::Component {
public:
    struct Settings {
        game::PausePanel* PausePanel = nullptr;  // null: the panel the item sits on
        eng::Image* WeaponIcon = nullptr;
        eng::Button* Button = nullptr;  // the tap
    };

    WeaponInfoItem() : WeaponInfoItem(Settings{}) {}
    explicit WeaponInfoItem(Settings settings);

    void Init(Weapon& weapon);
    void Click();

    // Null until filled, and once the weapon is gone.
    Weapon* GetWeapon() const { return _weapon.Get(); }
    eng::Button* Button() const { return _button.Get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    game::PausePanel* _pausePanel;  // the item's own panel, its parent
    eng::Ref<eng::Image> _weaponIcon;
    eng::Ref<eng::Button> _button;
    eng::Ref<Weapon> _weapon;  // a weapon swapped out is destroyed
    eng::Connection _click;
};

}  // namespace game
