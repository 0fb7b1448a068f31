#include "game/loot/Merchant.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/core/WeaponLoot.h"
#include "game/loot/StoreItem.h"
#include "game/loot/WeaponsItemsDatabase.h"

namespace game {

void Merchant::Construct(Inventory* playerInventory, BonusFlags* bonusFlags) {
    _playerInventory = playerInventory;
    _bonusFlags = bonusFlags;
}

void Merchant::Start() {
    _audioSource = GetComponent<eng::AudioSource>();
    StartRoutine(InitStoreItemsWithDelay());
}

void Merchant::PlayBuySound() {
    if (_audioSource) _audioSource->PlayOneShot(_settings.BuySound);
}

eng::Routine Merchant::InitStoreItemsWithDelay() {
    co_await eng::WaitForSeconds(StockingDelay);
    // The shorter list sets the count: 4 points with 3 templates stock 3 stands, while spare
    // templates are ignored without a message.
    const size_t points = std::min(_settings.StorePoints.size(), _settings.StoreItems.size());
    if (points < _settings.StorePoints.size())
        eng::Log::Error("the merchant has " + std::to_string(_settings.StoreItems.size()) + " item templates for " +
                        std::to_string(_settings.StorePoints.size()) + " store points; the rest stay empty");
    // Prices are fixed now: a discount gained later in the level changes none of them.
    const bool discount = BonusFlags::OrDefaults(_bonusFlags).Discount;
    for (size_t i = 0; i < points; ++i) {
        eng::GameObject& copy = GetScene().Instantiate(_settings.StoreItems[i], _settings.StorePoints[i], eng::Vector3{});
        auto* item = copy.GetComponent<StoreItem>();
        if (!item) {
            eng::Log::Error("the merchant's template \"" + _settings.StoreItems[i].Name + "\" is no store item");
            GetScene().Destroy(copy);
            continue;
        }
        // The weapon must be set before SetCost below, which takes a weapon's price from its
        // record. Without an inventory the empty carried list rules nothing out.
        if (item->ItemType() == StoreItemType::Weapon) {
            WeaponLoot* loot = nullptr;
            if (_settings.WeaponsDatabase)
                loot = _playerInventory ? _settings.WeaponsDatabase->GetRandomWeapon(*_playerInventory)
                                        : _settings.WeaponsDatabase->GetRandomWeapon(std::vector<const WeaponLoot*>{});
            // Every unlocked weapon carried: nothing to sell here, and no blank item on the stand.
            if (!loot) {
                eng::Log::Info("the merchant has no weapon left to offer");
                copy.SetActive(false);
                GetScene().Destroy(copy);
                continue;
            }
            item->InitLikeWeapon(*loot);
        }
        item->SetCost(discount);
        item->ItemBought.Add(this, &Merchant::PlayBuySound);
        // Skipped stands add nothing here, so an item's index in _stock can be lower than the
        // index of its store point.
        _stock.emplace_back(item);
    }
    // Set even when no item was kept: it says that stocking is over, not that there is something
    // to buy.
    _stocked = true;
}

}  // namespace game
