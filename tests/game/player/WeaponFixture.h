#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "game/core/WeaponLoot.h"
#include "game/player/Inventory.h"
#include "game/weapons/Gun.h"
#include "game/weapons/Weapon.h"
#include "support/GameTestSupport.h"

namespace player_test {

// A weapon record made in code.
inline std::unique_ptr<game::WeaponLoot> Record(const std::string& name, int maxBullets) {
    auto loot = std::make_unique<game::WeaponLoot>();
    eng::Json json{{"WeaponName", name}, {"MaxBullets", maxBullets}};
    game::WeaponLoot::Read(*loot, eng::AssetReader(json, "test/" + name));
    return loot;
}

// A gun template: a Weapon of kind Range with its record and a Gun of `gunMax` bullets.
inline void RegisterGun(game::WeaponLoot& loot, int gunMax) {
    game::WeaponLoot* record = &loot;
    eng::Prefabs::Register(loot.WeaponPrefab, [record, gunMax](eng::GameObject& o) {
        game::Weapon::Settings weapon;
        weapon.Type = game::WeaponType::Range;
        weapon.Loot = record;
        o.AddComponent<game::Weapon>(weapon);
        game::Gun::Settings gun;
        gun.MaxBullets = gunMax;
        gun.BulletsLeft = 0;
        o.AddComponent<game::Gun>(gun);
    });
}

// A drop of the inventory, as the pickup maker sees it.
struct Drop {
    game::WeaponLoot* Loot;
    int Bullets;
    eng::Vector2 From;
    float Distance;
};

// Two gun templates (pistol: record max 10, gun max 10; rifle: record max 30, gun max 30) and a scene
// object with the pickaxe, a spawn point and the inventory.
class InventoryFixture : public testsupport::SceneTest {
protected:
    std::unique_ptr<game::WeaponLoot> pistol = Record("TestPistol", 10);
    std::unique_ptr<game::WeaponLoot> rifle = Record("TestRifle", 30);
    eng::GameObject* holder = nullptr;
    eng::GameObject* spawnPoint = nullptr;
    game::Weapon* pickaxe = nullptr;
    game::Inventory* inventory = nullptr;
    std::vector<Drop> drops;

    void SetUp() override {
        SceneTest::SetUp();
        eng::Prefabs::Clear();
        RegisterGun(*pistol, 10);
        RegisterGun(*rifle, 30);
    }
    void TearDown() override {
        SceneTest::TearDown();
        eng::Prefabs::Clear();
    }

    // Builds the inventory's object into `s`; `withDropper` false leaves the pickup maker out.
    void AddInventory(eng::Scene& s, bool withDropper = true, bool withPickaxe = true) {
        holder = &s.CreateObject("WeaponHolder");
        holder->GetTransform().SetPosition({2, 3});
        holder->AddComponent<eng::AudioSource>();
        spawnPoint = &holder->CreateChild("SpawnPoint");
        spawnPoint->GetTransform().SetLocalPosition({0.5f, 0});
        game::Inventory::Settings settings;
        if (withPickaxe) {
            auto& pick = holder->CreateChild("Pickaxe");
            game::Weapon::Settings weapon;
            weapon.Type = game::WeaponType::Pickaxe;
            pickaxe = &pick.AddComponent<game::Weapon>(weapon);
            settings.Pickaxe = pickaxe;
            settings.Weapons = {pickaxe};
        }
        settings.SpawnPistrolPoint = &spawnPoint->GetTransform();
        if (withDropper)
            settings.DropWeaponItem = [this](game::WeaponLoot& loot, int bullets, eng::Vector2 from, float distance) {
                drops.push_back({&loot, bullets, from, distance});
            };
        inventory = &holder->AddComponent<game::Inventory>(std::move(settings));
    }
};

}  // namespace player_test
