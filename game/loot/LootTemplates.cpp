#include "game/loot/LootTemplates.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/WeaponLoot.h"
#include "game/loot/BaseWeaponLootItem.h"
#include "game/loot/Chest.h"
#include "game/loot/LootItem.h"
#include "game/loot/MagnetZone.h"
#include "game/loot/WeaponsItemsDatabase.h"

namespace game {

void BuildLootItem(eng::GameObject& root, LootItem::Settings tuning) {
    const int loot = eng::LayerMask::NameToLayer("Loot");
    root.SetLayer(loot);
    root.AddComponent<eng::SpriteRenderer>(nullptr, LootTemplates::LootOrder);
    root.AddComponent<eng::Rigidbody2D>().SetFreezeRotation(true);
    root.AddComponent<eng::CircleCollider2D>(LootTemplates::PickupRadius).SetIsTrigger(true);

    // The magnet sits on its own child so that its 2.5 reach stays a separate trigger from the
    // 0.25 pickup circle and can be switched without switching the item.
    auto& magnetObject = root.CreateChild("Magnet");
    magnetObject.SetLayer(loot);
    magnetObject.AddComponent<eng::CircleCollider2D>(LootTemplates::MagnetRadius).SetIsTrigger(true);
    auto& magnet = magnetObject.AddComponent<MagnetZone>();
    magnetObject.SetActive(false);

    // The icons and the magnet replace whatever the caller passed in those fields. They must be
    // set before AddComponent, because LootItem keeps its own copy of the settings.
    LootItem::Settings settings = tuning;
    settings.HealIcon = &eng::SpriteLibrary::Get("loot_heal");
    settings.AmmoIcon = &eng::SpriteLibrary::Get("loot_ammo");
    settings.MoneyIcon = &eng::SpriteLibrary::Get("loot_coin");
    settings.CreditIcon = &eng::SpriteLibrary::Get("loot_credit");
    settings.Magnet = &magnet;
    root.AddComponent<LootItem>(settings);
}

void BuildWeaponLootItem(eng::GameObject& root) {
    // On the pickups' layer: its reach meets the player's and the rock, so a throw stops at the face.
    root.SetLayer(eng::LayerMask::NameToLayer("Loot"));
    root.AddComponent<eng::SpriteRenderer>(nullptr, LootTemplates::LootOrder);
    root.AddComponent<eng::Rigidbody2D>().SetFreezeRotation(true);
    root.AddComponent<eng::CircleCollider2D>(LootTemplates::WeaponPickupRadius).SetIsTrigger(true);
    root.AddComponent<BaseWeaponLootItem>();
}

void BuildChest(eng::GameObject& root) {
    root.SetLayer(eng::LayerMask::NameToLayer("Interactible"));
    root.AddComponent<eng::SpriteRenderer>(&eng::SpriteLibrary::Get("chest_closed"), LootTemplates::LootOrder);
    root.AddComponent<eng::Animator>(&eng::Assets::Get<eng::AnimatorController>("animations/Chest"));
    root.AddComponent<eng::AudioSource>();
    // The second vector raises the box by half its height, 0.3, so it spans 0 to 0.6 above the
    // chest's origin instead of being centred on it.
    root.AddComponent<eng::BoxCollider2D>(eng::Vector2{LootTemplates::ChestWidth, LootTemplates::ChestHeight},
                                          eng::Vector2{0, LootTemplates::ChestHeight / 2})
        .SetIsTrigger(true);
    Chest::Settings chest;
    chest.OpenSound = eng::ClipLibrary::Shared().Find("chest_open");
    chest.WeaponsDatabase = &WeaponsItemsDatabase::Default();
    chest.WeaponItem = eng::Prefabs::Get(LootTemplates::WeaponLootItem);
    root.AddComponent<Chest>(std::move(chest));
}

// Relies on the registered template carrying a BaseWeaponLootItem, which BuildWeaponLootItem adds.
// Init hands over the weapon and bullets before Drop throws the pickup.
void DropWeaponPickup(eng::Scene& scene, WeaponLoot& loot, int bullets, eng::Vector2 from, float distance) {
    eng::GameObject& copy = scene.Instantiate(eng::Prefabs::Get(LootTemplates::WeaponLootItem), from, eng::Vector3{});
    auto& item = *copy.GetComponent<BaseWeaponLootItem>();
    item.Init(loot, bullets);
    item.Drop(from, distance);
    eng::Log::Info("weapon dropped " + loot.WeaponName);
}

void LootTemplates::Register() {
    // In this function LootItem and Chest are the name strings, not the classes. The lambda is
    // needed because a plain function pointer would lose BuildLootItem's default tuning argument.
    eng::Prefabs::Register(LootItem, [](eng::GameObject& root) { BuildLootItem(root); });
    eng::Prefabs::Register(WeaponLootItem, BuildWeaponLootItem);
    eng::Prefabs::Register(Chest, BuildChest);
}

}  // namespace game
