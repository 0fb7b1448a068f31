#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"

namespace eng {
class AudioClip;
class AudioSource;
}  // namespace eng

namespace game {

class ContrabandItem;
class HubMessage;
class OpenItemPanel;
class PlayersMoney;
class SaveManager;
class WeaponLoot;
class WeaponsItemsDatabase;

// The hub's contraband shop: the first locked weapons of the database, one on each of its points
// (two at most), whose unlock the player buys for credits. It places them once the weapons' flags
// are loaded (or 3 s after it starts, if no load reported), and never twice.
class ContrabandShop : public eng::Component {
public:
    static constexpr int OfferedWeapons = 2;
    static constexpr float SpawnCheckDelay = 3;

    struct Settings {
        game::SaveManager* SaveManager = nullptr;
        WeaponsItemsDatabase* WeaponsDatabase = nullptr;  // null: the shipped one
        std::vector<eng::Vector2> ItemsPoints;
        eng::Prefab ItemPrefab;  // an object with a ContrabandItem
        const eng::AudioClip* BuySound = nullptr;
        HubMessage* Message = nullptr;  // where a failed save is told
    };

    explicit ContrabandShop(Settings settings);

    void Construct(PlayersMoney& playersMoney, OpenItemPanel* openItemPanel);

    void SpawnNotOpenedWeapons();
    // The buy sound, then the save of every weapon's flag; false when the save failed (the caller
    // then undoes the purchase).
    bool SaveItemAfterBuying();
    // A purchase that could not be kept: the credits back and the failure on screen.
    void UndoPurchase(WeaponLoot& weapon, int price);

    PlayersMoney* GetPlayersMoney() const { return _playersMoney; }
    const std::vector<WeaponLoot*>& ShopWeapons() const { return _shopWeapons; }
    bool WeaponsSpawned() const { return _weaponsSpawned; }
    // The items placed, those bought included.
    std::vector<ContrabandItem*> Items() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    eng::Routine CheckWeaponsNotSpawned();

    Settings _settings;
    eng::Ref<eng::AudioSource> _audioSource;
    std::vector<WeaponLoot*> _shopWeapons;
    std::vector<eng::Ref<ContrabandItem>> _items;
    PlayersMoney* _playersMoney = nullptr;  // a scene service
    eng::Ref<OpenItemPanel> _openItemPanel;
    eng::Connection _loaded;
    bool _weaponsSpawned = false;
};

}  // namespace game
