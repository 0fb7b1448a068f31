#include "game/hub/ContrabandShop.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/core/WeaponLoot.h"
#include "game/hub/ContrabandItem.h"
#include "game/hub/HubMessage.h"
#include "game/hub/SaveManager.h"
#include "game/loot/WeaponsItemsDatabase.h"
#include "game/player/PlayersMoney.h"
#include "game/ui/OpenItemPanel.h"

namespace game {

ContrabandShop::ContrabandShop(Settings settings) : _settings(std::move(settings)) {
    if (!_settings.WeaponsDatabase) _settings.WeaponsDatabase = &WeaponsItemsDatabase::Default();
}

void ContrabandShop::Construct(PlayersMoney& playersMoney, OpenItemPanel* openItemPanel) {
    _playersMoney = &playersMoney;
    _openItemPanel = openItemPanel;
}

void ContrabandShop::OnEnable() {
    if (!_settings.SaveManager) return;
    _settings.SaveManager->LoadWeaponsData();
    // After the load: its own event does not reach the shop, the weapons loader's does.
    _loaded = _settings.SaveManager->WeaponsDataLoaded.Add(this, &ContrabandShop::SpawnNotOpenedWeapons);
}

void ContrabandShop::OnDisable() { _loaded.Remove(); }

void ContrabandShop::Start() {
    _audioSource = GetComponent<eng::AudioSource>();
    StartRoutine(CheckWeaponsNotSpawned());
}

eng::Routine ContrabandShop::CheckWeaponsNotSpawned() {
    co_await eng::WaitForSeconds(SpawnCheckDelay);
    if (!_weaponsSpawned) SpawnNotOpenedWeapons();
}

void ContrabandShop::SpawnNotOpenedWeapons() {
    // Every later load finds the items in place: they are placed once, on points that exist.
    if (_weaponsSpawned) return;
    _weaponsSpawned = true;
    const int places = std::min(OfferedWeapons, static_cast<int>(_settings.ItemsPoints.size()));
    _shopWeapons = _settings.WeaponsDatabase->GetNotOpenedWeapons(places);
    if (!_settings.ItemPrefab) {
        eng::Log::Error("the contraband shop has no item template; nothing is on sale");
        return;
    }
    for (size_t i = 0; i < _shopWeapons.size(); ++i) {
        eng::GameObject& made = GetScene().Instantiate(_settings.ItemPrefab, _settings.ItemsPoints[i]);
        auto* item = made.GetComponent<ContrabandItem>();
        if (!item) {
            eng::Log::Error("the contraband shop's item template has no ContrabandItem");
            continue;
        }
        item->Init(*_shopWeapons[i], *this, _openItemPanel.Get());
        _items.emplace_back(item);
    }
}

std::vector<ContrabandItem*> ContrabandShop::Items() const {
    std::vector<ContrabandItem*> out;
    for (const auto& item : _items)
        if (item) out.push_back(item.Get());
    return out;
}

bool ContrabandShop::SaveItemAfterBuying() {
    if (auto* source = _audioSource.Get()) source->PlayOneShot(_settings.BuySound);
    return _settings.SaveManager && _settings.SaveManager->SaveWeaponsData();
}

void ContrabandShop::UndoPurchase(WeaponLoot& weapon, int price) {
    weapon.Opened = false;
    if (_playersMoney) _playersMoney->SetCredits(_playersMoney->Credits() + price);
    eng::Log::Error("the unlock of " + weapon.WeaponName + " is undone: it could not be saved, and the " +
                    std::to_string(price) + " credits are given back");
    if (_settings.Message) _settings.Message->Show("SaveFailed");
}

}  // namespace game
