#include "game/hub/ContrabandItem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/core/WeaponLoot.h"
#include "game/hub/ContrabandShop.h"
#include "game/player/PlayerInteractionZone.h"
#include "game/player/PlayersMoney.h"
#include "game/ui/OpenItemPanel.h"
#include "game/weapons/WeaponPrefabs.h"

namespace game {

void ContrabandItem::Init(WeaponLoot& weaponLoot, ContrabandShop& shop, OpenItemPanel* openPanel) {
    _weapon = &weaponLoot;
    _contrabandShop = &shop;
    _openItemPanel = openPanel;
    if (_settings.CostText) _settings.CostText->SetText(std::to_string(weaponLoot.CreditsCost()));
    if (_settings.Icon) _settings.Icon->SetSprite(WeaponTemplateIcon(weaponLoot.WeaponPrefab));
}

void ContrabandItem::OnTriggerEnter2D(eng::Collider2D& other) {
    if (_settings.CostPanel && other.GetGameObject().GetComponent<PlayerInteractionZone>()) _settings.CostPanel->SetActive(true);
}

void ContrabandItem::OnTriggerExit2D(eng::Collider2D& other) {
    if (_settings.CostPanel && other.GetGameObject().GetComponent<PlayerInteractionZone>()) _settings.CostPanel->SetActive(false);
}

void ContrabandItem::Interact(PlayerInteractionZone&) {
    ContrabandShop* shop = _contrabandShop.Get();
    // A bought item never charges twice, and one that was never filled sells nothing.
    if (_bought || !_weapon || !shop || !shop->GetPlayersMoney()) return;
    const int price = _weapon->CreditsCost();
    if (!shop->GetPlayersMoney()->TryWithDrawCredits(price)) return;
    _weapon->Opened = true;
    if (!shop->SaveItemAfterBuying()) {
        shop->UndoPurchase(*_weapon, price);
        return;
    }
    _bought = true;
    eng::Log::Info("weapon unlocked " + _weapon->WeaponName + " for " + std::to_string(price));
    if (OpenItemPanel* panel = _openItemPanel.Get()) {
        panel->GetGameObject().SetActive(true);
        panel->Init(*_weapon);
    }
    // Gone from the stand: the player's reach lets go of it and hides the interact button.
    GetGameObject().SetActive(false);
}

}  // namespace game
