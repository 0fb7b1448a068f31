#pragma once
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/core/Interactible.h"

namespace eng {
class Collider2D;
class Rigidbody2D;
class SpriteRenderer;
class Tween;
}  // namespace eng

namespace game {

class WeaponLoot;

// A weapon lying on the floor: one weapon record and the bullets it will carry, shown by the weapon's
// icon. The interact button gives it to the player's inventory, and it is gone. Chests, the merchant's
// weapons and the inventory's swap put these down; a designer may place one too.
class BaseWeaponLootItem : public Interactible {
public:
    struct Settings {
        WeaponLoot* Loot = nullptr;        // a placed pickup's weapon
        float SpawnOffset = 1.25f;         // largest offset per axis of the landing point, before scaling
        float DropAnimationLength = 0.5f;  // seconds of the throw
        bool InitOnStart = false;          // a placed pickup: its weapon with full bullets once enabled
    };

    BaseWeaponLootItem() : BaseWeaponLootItem(Settings{}) {}
    explicit BaseWeaponLootItem(Settings settings) : _settings(settings), _loot(settings.Loot) {}

    // Raised when the player takes the weapon.
    eng::Event<> OnTakeItem;

    void Init(WeaponLoot& loot, int bullets);
    // Throws the item to a random spot around `dropPoint`, at most SpawnOffset × `dropDistance` away per axis.
    void Drop(eng::Vector2 dropPoint, float dropDistance = 1);
    void Interact(PlayerInteractionZone& interactionZone) override;

    WeaponLoot* Loot() const { return _loot; }
    int Bullets() const { return _bullets; }
    // The last landing offset, before scaling by the throw's distance.
    eng::Vector2 Offset() const { return _offset; }
    bool IsTaken() const { return _taken; }

protected:
    void OnEnable() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    // Its reach meets the rock as the other pickups do: a throw heading into a stone ends at its face.
    void OnTriggerEnter2D(eng::Collider2D& other) override;

private:
    Settings _settings;
    WeaponLoot* _loot = nullptr;  // records live for the whole program
    int _bullets = 0;
    eng::Vector2 _offset{};
    eng::Vector2 _landing{};  // where the last throw was aimed
    bool _taken = false;
    eng::Ref<eng::Rigidbody2D> _rb;
    eng::Ref<eng::SpriteRenderer> _renderer;
    eng::Ref<eng::Tween> _drop;
};

}  // namespace game
