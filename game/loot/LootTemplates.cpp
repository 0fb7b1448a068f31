#include "game/loot/LootTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "game/loot/LootItem.h"
#include "game/loot/MagnetZone.h"

namespace game {

void BuildLootItem(eng::GameObject& root, LootItem::Settings tuning) {
    const int loot = eng::LayerMask::NameToLayer("Loot");
    root.SetLayer(loot);
    root.AddComponent<eng::SpriteRenderer>(nullptr, LootTemplates::LootOrder);
    root.AddComponent<eng::Rigidbody2D>().SetFreezeRotation(true);
    root.AddComponent<eng::CircleCollider2D>(LootTemplates::PickupRadius).SetIsTrigger(true);

    auto& magnetObject = root.CreateChild("Magnet");
    magnetObject.SetLayer(loot);
    magnetObject.AddComponent<eng::CircleCollider2D>(LootTemplates::MagnetRadius).SetIsTrigger(true);
    auto& magnet = magnetObject.AddComponent<MagnetZone>();
    magnetObject.SetActive(false);

    LootItem::Settings settings = tuning;
    settings.HealIcon = &eng::SpriteLibrary::Get("loot_heal");
    settings.AmmoIcon = &eng::SpriteLibrary::Get("loot_ammo");
    settings.MoneyIcon = &eng::SpriteLibrary::Get("loot_coin");
    settings.CreditIcon = &eng::SpriteLibrary::Get("loot_credit");
    settings.Magnet = &magnet;
    root.AddComponent<LootItem>(settings);
}

void LootTemplates::Register() {
    eng::Prefabs::Register(LootItem, [](eng::GameObject& root) { BuildLootItem(root); });
}

}  // namespace game
