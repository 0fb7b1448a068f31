#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"

namespace eng {
class AudioClip;
class AudioSource;
class Transform;
}  // namespace eng

namespace game {

class Weapon;
class WeaponLoot;
class GunFieldOfView;
class BulletsPool;

// The player's weapons: the pickaxe in slot 0 and up to two more. The selected slot's weapon object is
// active, the others are off. A weapon taken into a full list swaps out a carried one, which is dropped
// as a pickup. Weapon objects made here are children of the inventory's object.
class Inventory : public eng::Component {
public:
    // Drops a weapon record with its bullets as a pickup thrown from `from`, `distance` units away.
    using WeaponDropper = std::function<void(WeaponLoot& loot, int bullets, eng::Vector2 from, float distance)>;

    struct Settings {
        Weapon* Pickaxe = nullptr;            // the scene's pickaxe object
        std::vector<Weapon*> Weapons;         // the slots as the scene gives them (pickaxe first)
        BulletsPool* ArrowsPool = nullptr;    // the player's bullets
        int InventoryCapacity = 3;
        eng::Transform* SpawnPistrolPoint = nullptr;  // where new weapon objects are placed
        GunFieldOfView* FieldOfView = nullptr;        // the enemy sensor every new gun aims with
        const eng::AudioClip* DropWeaponSound = nullptr;
        const eng::AudioClip* TakeWeaponSound = nullptr;
        // The weapon pickup maker; without one a swapped-out weapon is only logged and lost.
        WeaponDropper DropWeaponItem;
    };

    // How far a dropped weapon is thrown.
    static constexpr float DropDistance = 1.75f;

    Inventory() = default;
    explicit Inventory(Settings settings);

    // A slot received a weapon.
    eng::Event<int, Weapon*> WeaponUpdated;
    // A slot was selected, or the selected slot's weapon was replaced.
    eng::Event<> WeaponSelected;

    Weapon* Pickaxe = nullptr;

    // False (and nothing changes) for a slot past the last one.
    bool SelectWeapon(int index);
    // `weapon` is a weapon template; `bullets` its gun's starting count (clamped by the gun).
    void TakeWeapon(const eng::Prefab& weapon, int bullets);
    // By template name; an unknown name logs an error and takes nothing.
    void TakeWeapon(const std::string& weaponPrefab, int bullets);
    // The swap of a full list: the selected slot, or slot 1 while the pickaxe is selected.
    void ChangeWeapon(const eng::Prefab& weapon, int bullets);
    // Appends the pickaxe (into an empty list) and selects it.
    void AddPickaxe();
    // Throws the weapon's record, with its gun's bullets, on the ground as a pickup.
    void DropWeapon(Weapon& weapon);
    // Puts a weapon into a slot without any other effect.
    void UpdateWeapon(int index, Weapon* weapon);

    bool PickaxeEquipped() const { return _currentWeaponIndex == 0; }
    Weapon* CurrentWeapon() const { return _currentWeapon; }
    int CurrentWeaponIndex() const { return _currentWeaponIndex; }
    const std::vector<Weapon*>& Weapons() const { return _weapons; }
    BulletsPool* ArrowsPool() const { return _arrowsPool; }
    int InventoryCapacity() const { return _inventoryCapacity; }
    GunFieldOfView* FieldOfView() const { return _fieldOfView; }

    void SetDropWeaponItem(WeaponDropper dropper) { _dropWeaponItem = std::move(dropper); }
    void SetFieldOfView(GunFieldOfView* fieldOfView) { _fieldOfView = fieldOfView; }
    void SetArrowsPool(BulletsPool* pool) { _arrowsPool = pool; }

protected:
    void Awake() override;

private:
    // A new weapon object from the template, under the inventory, at the spawn point, with its gun set.
    Weapon* MakeWeapon(const eng::Prefab& weapon, int bullets);
    void PlaySound(const eng::AudioClip* clip);

    std::vector<Weapon*> _weapons;
    BulletsPool* _arrowsPool = nullptr;
    int _inventoryCapacity = 3;
    eng::Transform* _spawnPistrolPoint = nullptr;
    GunFieldOfView* _fieldOfView = nullptr;
    const eng::AudioClip* _dropWeaponSound = nullptr;
    const eng::AudioClip* _takeWeaponSound = nullptr;
    WeaponDropper _dropWeaponItem;
    Weapon* _currentWeapon = nullptr;
    int _currentWeaponIndex = 0;
    eng::AudioSource* _audioSource = nullptr;
};

}  // namespace game
