#include "game/loot/Chest.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "game/core/WeaponLoot.h"
#include "game/loot/BaseWeaponLootItem.h"
#include "game/loot/WeaponsItemsDatabase.h"
#include "game/player/PlayerInteractionZone.h"

namespace game {

void Chest::OnTriggerEnter2D(eng::Collider2D& other) {
    // Only the player's reach opens it; and only once, even when two contacts come in one step.
    if (_opened) return;
    auto* interactionZone = other.GetGameObject().GetComponent<PlayerInteractionZone>();
    if (!interactionZone) return;
    // Set before the throw, so a throw that fails still uses up the chest.
    _opened = true;
    ThrowWeapon(*interactionZone);
    if (auto* collider = GetComponent<eng::Collider2D>()) collider->SetEnabled(false);
    if (auto* animator = GetComponent<eng::Animator>()) animator->SetTrigger(OpenedTrigger);
    if (auto* audio = GetComponent<eng::AudioSource>()) audio->PlayOneShot(_settings.OpenSound);
}

void Chest::ThrowWeapon(PlayerInteractionZone& interactionZone) {
    WeaponLoot* loot = nullptr;
    if (_settings.WeaponsDatabase) {
        if (Inventory* inventory = interactionZone.GetInventory()) {
            loot = _settings.WeaponsDatabase->GetRandomWeapon(*inventory);
        } else {
            // With no inventory to compare against, nothing counts as carried.
            loot = _settings.WeaponsDatabase->GetRandomWeapon(std::vector<const WeaponLoot*>{});
        }
    }
    // With every unlocked weapon carried there is nothing to throw: no empty pickup is left behind.
    if (!loot || !_settings.WeaponItem) {
        eng::Log::Info("chest opened empty");
        return;
    }
    eng::Vector2 position = GetTransform().Position();
    eng::GameObject& copy = GetScene().Instantiate(_settings.WeaponItem, position, eng::Vector3{});
    auto* item = copy.GetComponent<BaseWeaponLootItem>();
    if (!item) {
        eng::Log::Error("the chest's weapon template \"" + _settings.WeaponItem.Name + "\" is no weapon pickup");
        // The copy is already in the scene by now, so it has to be removed again.
        GetScene().Destroy(copy);
        return;
    }
    item->Init(*loot, loot->MaxBullets());
    item->Drop(position, DropDistance);
    eng::Log::Info("chest opened");
}

}  // namespace game
