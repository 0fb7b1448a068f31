#pragma once
#include "engine/core/Object.h"
#include "game/core/Interactible.h"

namespace eng {
class Collider2D;
class GameObject;
class SpriteRenderer;
class Text;
}  // namespace eng

namespace game {

class ContrabandShop;
class OpenItemPanel;
class WeaponLoot;

// One locked weapon on the contraband shop's stand: its price shows while the player's reach
// touches it, and the interact button buys its unlock for credits, once.
class ContrabandItem : public Interactible {
public:
    struct Settings {
        eng::GameObject* CostPanel = nullptr;  // the price tag, the item's own child
        eng::Text* CostText = nullptr;
        eng::SpriteRenderer* Icon = nullptr;
    };

    explicit ContrabandItem(Settings settings) : _settings(settings) {}

    void Init(WeaponLoot& weaponLoot, ContrabandShop& shop, OpenItemPanel* openPanel);
    void Interact(PlayerInteractionZone& interactionZone) override;

    WeaponLoot* Weapon() const { return _weapon; }

protected:
    void OnTriggerEnter2D(eng::Collider2D& other) override;
    void OnTriggerExit2D(eng::Collider2D& other) override;

private:
    Settings _settings;
    WeaponLoot* _weapon = nullptr;  // a record: lives for the program
    eng::Ref<ContrabandShop> _contrabandShop;
    eng::Ref<OpenItemPanel> _openItemPanel;
    bool _bought = false;
};

}  // namespace game
