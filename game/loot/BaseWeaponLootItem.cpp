#include "game/loot/BaseWeaponLootItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/BodyTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/WeaponLoot.h"
#include "game/level/Stone.h"
#include "game/player/Inventory.h"
#include "game/player/PlayerInteractionZone.h"
#include "game/weapons/WeaponPrefabs.h"

namespace game {

void BaseWeaponLootItem::OnEnable() {
    if (!_rb) _rb = GetComponent<eng::Rigidbody2D>();
    if (!_renderer) _renderer = GetComponent<eng::SpriteRenderer>();
    // A placed pickup goes back to full bullets each time this runs, not just the first.
    if (_settings.InitOnStart && _loot) Init(*_loot, _loot->MaxBullets());
}

void BaseWeaponLootItem::Init(WeaponLoot& loot, int bullets) {
    _loot = &loot;
    _bullets = bullets;
    if (!_renderer) _renderer = GetComponent<eng::SpriteRenderer>();
    if (auto* renderer = _renderer.Get()) renderer->SetSprite(WeaponTemplateIcon(loot.WeaponPrefab));
}

void BaseWeaponLootItem::Drop(eng::Vector2 dropPoint, float dropDistance) {
    float spread = _settings.SpawnOffset;
    _offset = {eng::Random::Range(-spread, spread), eng::Random::Range(-spread, spread)};
    if (!_rb) _rb = GetComponent<eng::Rigidbody2D>();
    _landing = dropPoint + _offset * dropDistance;
    if (auto* body = _rb.Get())
        _drop = &eng::BodyTweens::Move(*body, _landing, _settings.DropAnimationLength).SetEase(eng::Ease::OutBounce);
}

void BaseWeaponLootItem::OnCollisionEnter2D(const eng::Collision2D&) {
    if (auto* body = _rb.Get()) body->SetVelocity({0, 0});
}

void BaseWeaponLootItem::OnTriggerEnter2D(eng::Collider2D& other) {
    if (!other.GetGameObject().GetComponent<Stone>()) return;
    // A throw that starts against the rock and leads away from it goes on; one that leads into it
    // stops here, at the face, on the floor the player stands on.
    if (auto* drop = _drop.Get()) {
        const eng::Vector2 at = GetTransform().Position();
        const eng::Vector2 toStone = other.GetTransform().Position() - at;
        if (eng::Vector2::Dot(_landing - at, toStone) <= 0) return;
        drop->Kill();
    }
    if (auto* body = _rb.Get()) body->SetVelocity({0, 0});
}

void BaseWeaponLootItem::Interact(PlayerInteractionZone& interactionZone) {
    // Taken already (a second press in the frame the item is still there), or a pickup with nothing in it.
    if (_taken) return;
    Inventory* inventory = interactionZone.GetInventory();
    // Checked before _taken is set, so a failed attempt leaves the pickup usable.
    if (!_loot || !inventory) {
        eng::Log::Error("the weapon pickup " + Name() + (_loot ? " has no inventory to go to" : " holds no weapon"));
        return;
    }
    _taken = true;
    eng::Log::Info("weapon taken " + _loot->WeaponName);
    inventory->TakeWeapon(_loot->WeaponPrefab, _bullets);
    // Raised before the object is switched off and destroyed, so listeners can still read the
    // item.
    OnTakeItem.Raise();
    // Off at once: the reach and the button let go of it now, not when the destroy comes.
    GetGameObject().SetActive(false);
    GetScene().Destroy(GetGameObject());
}

}  // namespace game
