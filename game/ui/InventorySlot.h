#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace eng {
class Button;
class Image;
class RectTransform;
class Text;
class Tween;
}  // namespace eng

namespace game {

class Weapon;

// One weapon button of the inventory panel: the weapon's icon and, on gun slots, the bullets its gun
// has now (the label follows every shot, reload and pickup); a melee weapon shoots nothing and shows
// no count. The selected slot stands a little larger than the others.
class InventorySlot : public eng::Component {
public:
    static constexpr float SelectedScale = 1.1f;
    static constexpr float ScaleTime = 0.1f;

    struct Settings {
        eng::Button* Button = nullptr;        // its tap selects the slot (scene wiring)
        eng::Image* ItemIcon = nullptr;       // hidden until the slot gets a weapon
        eng::Text* ShotCostText = nullptr;    // may be absent (the pickaxe slot)
    };

    explicit InventorySlot(Settings settings) : _settings(settings) {}

    void Select(bool select);
    void SetWeapon(Weapon* weapon);
    void UpdateBulletsText(int bulletsLeft, int maxBullets);

    bool IsEmpty() const { return _isEmpty; }
    eng::Button* ItemButton() const { return _settings.Button; }
    Weapon* ShownWeapon() const { return _weapon.Get(); }

protected:
    void Start() override;

private:
    void FollowGun(Weapon* weapon);

    Settings _settings;
    eng::Connection _bulletsLeftChanged;
    eng::Ref<eng::RectTransform> _buttonRect;
    eng::Ref<Weapon> _weapon;
    eng::Ref<eng::Tween> _scale;
    bool _isEmpty = false;
};

}  // namespace game
