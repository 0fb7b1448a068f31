#include "game/player/Inventory.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "game/core/WeaponLoot.h"
#include "game/weapons/Gun.h"
#include "game/weapons/Weapon.h"

namespace game {

Inventory::Inventory(Settings settings)
    : Pickaxe(settings.Pickaxe),
      _weapons(std::move(settings.Weapons)),
      _arrowsPool(settings.ArrowsPool),
      _inventoryCapacity(settings.InventoryCapacity),
      _spawnPistrolPoint(settings.SpawnPistrolPoint),
      _fieldOfView(settings.FieldOfView),
      _dropWeaponSound(settings.DropWeaponSound),
      _takeWeaponSound(settings.TakeWeaponSound),
      _dropWeaponItem(std::move(settings.DropWeaponItem)) {}

void Inventory::Awake() { _audioSource = GetComponent<eng::AudioSource>(); }

void Inventory::PlaySound(const eng::AudioClip* clip) {
    if (_audioSource && clip) _audioSource->PlayOneShot(clip);
}

bool Inventory::SelectWeapon(int index) {
    // The size is cast before the subtraction, so an empty list gives -1 and refuses index 0
    // instead of wrapping to a huge unsigned number.
    if (index < 0 || index > static_cast<int>(_weapons.size()) - 1) return false;
    _currentWeaponIndex = index;
    _currentWeapon = _weapons[index];
    for (int i = 0; i < static_cast<int>(_weapons.size()); ++i)
        if (_weapons[i] && i != index) _weapons[i]->GetGameObject().SetActive(false);
    if (_currentWeapon) _currentWeapon->GetGameObject().SetActive(true);
    PlaySound(_takeWeaponSound);
    // Raised after the index, pointer and active states are set, so listeners that read the
    // inventory see the new selection. Selecting the same slot again raises it too.
    WeaponSelected.Raise();
    return true;
}

Weapon* Inventory::MakeWeapon(const eng::Prefab& weapon, int bullets) {
    eng::GameObject& object = GetScene().GetContainer().Instantiate(weapon, std::nullopt, std::nullopt, &GetTransform());
    auto* made = object.GetComponent<Weapon>();
    if (!made) {
        eng::Log::Error("weapon template \"" + weapon.Name + "\" has no Weapon; the inventory does not take it");
        // Without this the failed object would stay behind as a child of the inventory.
        GetScene().Destroy(object);
        return nullptr;
    }
    if (Gun* gun = made->GetGun()) {
        // Guns get the sensor only here: a later SetFieldOfView reaches guns made after it, not
        // those already carried.
        gun->SetFieldOfView(_fieldOfView);
        gun->SetBulletsLeft(bullets);
    } else {
        eng::Log::Error("weapon template \"" + weapon.Name + "\" has no Gun; its bullets are not set");
    }
    if (_spawnPistrolPoint) object.GetTransform().SetPosition(_spawnPistrolPoint->Position());
    return made;
}

void Inventory::TakeWeapon(const std::string& weaponPrefab, int bullets) {
    if (!eng::Prefabs::Has(weaponPrefab)) {
        eng::Log::Error("no weapon template named \"" + weaponPrefab + "\"; nothing taken");
        return;
    }
    TakeWeapon(eng::Prefabs::Get(weaponPrefab), bullets);
}

void Inventory::TakeWeapon(const eng::Prefab& weapon, int bullets) {
    // The pickaxe counts towards the capacity: with 3, a pickaxe and two guns are full, and the
    // next weapon swaps.
    if (static_cast<int>(_weapons.size()) >= _inventoryCapacity) {
        ChangeWeapon(weapon, bullets);
        return;
    }
    Weapon* made = MakeWeapon(weapon, bullets);
    if (!made) return;
    _weapons.push_back(made);
    // A taken weapon is not selected.
    made->GetGameObject().SetActive(false);
    WeaponUpdated.Raise(static_cast<int>(_weapons.size()) - 1, made);
    PlaySound(_takeWeaponSound);
}

void Inventory::ChangeWeapon(const eng::Prefab& weapon, int bullets) {
    // Selected slot 2 swaps slot 2; selected slot 0 swaps slot 1, and the pickaxe stays in hand.
    int slot = _currentWeaponIndex == 0 ? 1 : _currentWeaponIndex;
    if (slot >= static_cast<int>(_weapons.size())) {
        // A capacity of one leaves nothing to swap but the pickaxe, which never leaves.
        eng::Log::Error("the inventory has no weapon slot to swap; nothing taken");
        return;
    }
    // Made first: a template that fails keeps the old weapon in its slot, and nothing is dropped.
    Weapon* made = MakeWeapon(weapon, bullets);
    if (!made) return;
    Weapon* old = _weapons[slot];
    // Must come before the destroy below, because the drop reads the old gun's remaining bullets
    // and its record.
    if (old) DropWeapon(*old);
    _weapons[slot] = made;
    WeaponUpdated.Raise(slot, made);
    // When the swapped slot is the selected one, the current pointer has to move to the new
    // weapon, or it would keep pointing at the object about to be destroyed.
    if (_currentWeaponIndex != 0) {
        made->GetGameObject().SetActive(true);
        _currentWeapon = made;
        WeaponSelected.Raise();
    } else {
        made->GetGameObject().SetActive(false);
    }
    // Off at once, so nothing attacks with it until the deferred destroy takes it away.
    if (old) {
        old->GetGameObject().SetActive(false);
        GetScene().Destroy(old->GetGameObject());
    }
}

// Only makes the pickup and plays the sound; the weapon stays in its slot and its object lives on
// until the caller replaces and destroys it.
void Inventory::DropWeapon(Weapon& weapon) {
    WeaponLoot* loot = weapon.Loot();
    Gun* gun = weapon.GetGun();
    int bullets = gun ? gun->BulletsLeft() : 0;
    if (!loot) {
        eng::Log::Error("weapon " + weapon.Name() + " has no record; it is not dropped");
    } else if (_dropWeaponItem) {
        _dropWeaponItem(*loot, bullets, GetTransform().Position(), DropDistance);
    } else {
        eng::Log::Info("no weapon pickup in this scene; " + loot->WeaponName + " is left behind");
    }
    PlaySound(_dropWeaponSound);
}

void Inventory::AddPickaxe() {
    if (!Pickaxe) {
        eng::Log::Error("the inventory has no pickaxe to add");
        return;
    }
    // The push must land in slot 0, since the event and the selection below use index 0 whatever
    // the list held before.
    _weapons.push_back(Pickaxe);
    Pickaxe->GetGameObject().SetActive(true);
    WeaponUpdated.Raise(0, Pickaxe);
    SelectWeapon(0);
}

void Inventory::UpdateWeapon(int index, Weapon* weapon) {
    if (index < 0 || index >= static_cast<int>(_weapons.size())) return;
    // The current weapon pointer does not follow: if this is the selected slot, CurrentWeapon()
    // returns the earlier one until SelectWeapon runs.
    _weapons[index] = weapon;
}

}  // namespace game
