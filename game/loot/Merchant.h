#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"
// Complete types for the injection of Construct.
#include "game/core/BonusFlags.h"
#include "game/player/Inventory.h"

namespace eng {
class AudioClip;
class AudioSource;
}  // namespace eng

namespace game {

class StoreItem;
class WeaponsItemsDatabase;

// The shop's merchant: half a second after the level starts he lays out one store item on each of his
// store points, the i-th template on the i-th point, prices fixed then (with the player's discount, if
// any). A weapon item offers a random unlocked weapon the player does not carry; when there is none
// left, that stand stays empty. Every purchase plays his buy sound.
class Merchant : public eng::Component {
public:
    static constexpr float StockingDelay = 0.5f;

    struct Settings {
        WeaponsItemsDatabase* WeaponsDatabase = nullptr;
        std::vector<eng::Vector2> StorePoints;  // world points
        std::vector<eng::Prefab> StoreItems;    // StoreItem templates; at least one per point
        const eng::AudioClip* BuySound = nullptr;
    };

    explicit Merchant(Settings settings) : _settings(std::move(settings)) {}

    // A scene without a player's inventory or skill flags offers weapons from the whole database, full
    // price.
    void Construct(Inventory* playerInventory, BonusFlags* bonusFlags);

    void PlayBuySound();
    // The items on sale, in store-point order (an emptied stand is left out).
    const std::vector<eng::Ref<StoreItem>>& Stock() const { return _stock; }
    bool IsStocked() const { return _stocked; }

protected:
    void Start() override;

private:
    eng::Routine InitStoreItemsWithDelay();

    Settings _settings;
    Inventory* _playerInventory = nullptr;  // scene services outlive the merchant
    BonusFlags* _bonusFlags = nullptr;      // the discount skill
    eng::AudioSource* _audioSource = nullptr;
    std::vector<eng::Ref<StoreItem>> _stock;
    bool _stocked = false;
};

}  // namespace game
