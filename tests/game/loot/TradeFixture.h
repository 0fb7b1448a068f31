#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Assets.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/di/MonoInstaller.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/store/SettingsStore.h"
#include "game/core/BonusFlags.h"
#include "game/core/WeaponLoot.h"
#include "game/loot/BaseWeaponLootItem.h"
#include "game/loot/LootTemplates.h"
#include "game/player/Inventory.h"
#include "game/player/Player.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerInteractionZone.h"
#include "game/player/PlayersMoney.h"
#include "game/ui/InteractButton.h"
#include "game/weapons/Gun.h"
#include "game/weapons/Weapon.h"
#include "game/weapons/WeaponPrefabs.h"
#include "game/wiring/InstallerBinding.h"
#include "support/GameTestSupport.h"

namespace loot_test {

// The player installer's part that usable objects reach: the button, the inventory, the money and the
// skill flags.
class BindPlayer : public eng::MonoInstaller {
public:
    game::InteractButton* Button = nullptr;
    game::Inventory* Weapons = nullptr;
    game::PlayersMoney* Money = nullptr;
    game::PlayerHealth* Health = nullptr;
    void InstallBindings(eng::Container& c) override {
        game::BindIfLinked(c, Button);
        game::BindIfLinked(c, Weapons);
        game::BindIfLinked(c, Money);
        game::BindIfLinked(c, Health);
        c.BindLazySingle<game::BonusFlags>();
    }
};

// The shipped weapon record of that name ("Pistol").
inline game::WeaponLoot& Record(const std::string& name) { return eng::Assets::Get<game::WeaponLoot>("weapons/" + name); }

// A player as a level builds one, at the origin: a body with 10 hit points, money and a reach of 0.6,
// its root known by its Player,
// an inventory with the real pickaxe that drops swapped-out weapons as real pickups, and the interact
// button. The real weapon and pickup templates are registered.
class TradeFixture : public testsupport::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        eng::SettingsStore::DeleteAll();
        eng::Random::InitState(3);
        game::RegisterWeaponPrefabs();
        game::LootTemplates::Register();
    }

    // `carried`: weapon templates the player starts with (full guns), in slot order.
    void Build(std::vector<std::string> carried = {}, std::function<void(eng::Scene&)> more = {}) {
        LoadScene([&](eng::Scene& s) {
            auto& bind = s.CreateObject("Installer").AddComponent<BindPlayer>();
            auto& buttonObject = s.CreateObject("InteractButton");
            button = bind.Button = &buttonObject.AddComponent<game::InteractButton>();
            buttonObject.SetActive(false);

            player = &s.CreateObject("Player");
            player->SetLayer(eng::LayerMask::NameToLayer("Player"));
            player->AddComponent<eng::Rigidbody2D>().SetFreezeRotation(true);
            player->AddComponent<eng::CircleCollider2D>(0.2f);
            player->AddComponent<eng::AudioSource>();
            health = bind.Health = &player->AddComponent<game::PlayerHealth>(game::PlayerHealth::Settings{false, 10, 1, nullptr});
            money = bind.Money = &player->AddComponent<game::PlayersMoney>();
            auto& holder = player->CreateChild("WeaponHolder");
            holder.AddComponent<eng::AudioSource>();
            auto& pickaxe = s.Instantiate(eng::Prefabs::Get("Pickaxe"), std::nullopt, std::nullopt, &holder.GetTransform());
            game::Inventory::Settings weapons;
            weapons.Pickaxe = pickaxe.GetComponent<game::Weapon>();
            weapons.Weapons = {weapons.Pickaxe};
            weapons.DropWeaponItem = [&s](game::WeaponLoot& loot, int bullets, eng::Vector2 from, float distance) {
                game::DropWeaponPickup(s, loot, bullets, from, distance);
            };
            inventory = bind.Weapons = &holder.AddComponent<game::Inventory>(weapons);

            auto& zoneObject = player->CreateChild("InteractionZone");
            zoneObject.SetLayer(eng::LayerMask::NameToLayer("PlayerZone"));
            zoneObject.AddComponent<eng::CircleCollider2D>(0.6f).SetIsTrigger(true);
            zone = &zoneObject.AddComponent<game::PlayerInteractionZone>();
            // The character's root, which the stands know the player by; the run data stays out of it.
            player->AddComponent<game::Player>(game::Player::Settings{false, nullptr, nullptr});
            if (more) more(s);
        });
        health->SetMaxHp(10);
        health->SetHP(10);
        for (const std::string& name : carried) inventory->TakeWeapon(name, Record(name).MaxBullets());
        RunFrames(1);
    }

    void MovePlayerTo(eng::Vector2 at) {
        player->GetTransform().SetPosition(at);
        RunFrames(2);
    }
    bool ButtonShown() const { return button->GetGameObject().ActiveSelf(); }
    // The weapon pickups lying in the scene, oldest first.
    std::vector<game::BaseWeaponLootItem*> Pickups() const { return Active().FindObjectsOfType<game::BaseWeaponLootItem>(); }
    // The weapon records the inventory carries, in slot order.
    std::vector<game::WeaponLoot*> Carried() const {
        std::vector<game::WeaponLoot*> records;
        for (game::Weapon* w : inventory->Weapons()) records.push_back(w ? w->Loot() : nullptr);
        return records;
    }
    int BulletsIn(int slot) const { return inventory->Weapons().at(slot)->GetGun()->BulletsLeft(); }
    static size_t Played(const char* clip) { return eng::AudioOutput::Recorder()->CountOf(clip); }

    eng::GameObject* player = nullptr;
    game::PlayerHealth* health = nullptr;
    game::PlayersMoney* money = nullptr;
    game::Inventory* inventory = nullptr;
    game::PlayerInteractionZone* zone = nullptr;
    game::InteractButton* button = nullptr;
};

}  // namespace loot_test
