#include "game/player/PlayerInteractionZone.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "game/core/Interactible.h"
#include "game/enemies/EnemiesCounter.h"
#include "game/level/MapGenerator.h"
#include "game/loot/LootItem.h"
#include "game/player/Inventory.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayersMoney.h"
#include "game/ui/InteractButton.h"
#include "game/weapons/Gun.h"
#include "game/weapons/Weapon.h"

namespace game {

namespace {
void LogTake(LootType kind, int amount) {
    eng::Log::Info(std::string("took ") + LogName(kind) + " " + std::to_string(amount));
}
}  // namespace

void PlayerInteractionZone::Construct(InteractButton* interactButton, Inventory* weaponsInventory,
                                      PlayerWeaponHolder* weaponHolder, PlayersMoney* playersMoney,
                                      EnemiesCounter* enemiesCounter, MapGenerator* map) {
    _interactButton = interactButton;
    _weaponsInventory = weaponsInventory;
    _weaponHolder = weaponHolder;
    _playersMoney = playersMoney;
    _enemiesCounter = enemiesCounter;
    _map = map;
}

void PlayerInteractionZone::OnEnable() {
    if (_enemiesCounter)
        _enemiesChanged = _enemiesCounter->EnemiesLeftChanged.Add([this](int, int) { OnLevelChanged(); });
    if (_map) _mapChanged = _map->MapChanged.Add(this, &PlayerInteractionZone::OnLevelChanged);
}

void PlayerInteractionZone::OnDisable() {
    // A zone switched off (the player on the way out of the level) offers nothing more.
    _enemiesChanged.Remove();
    _mapChanged.Remove();
    _reconsidering = false;
}

void PlayerInteractionZone::OnLevelChanged() {
    if (_reconsidering || _inReach.empty()) return;
    _reconsidering = true;
    StartRoutine(ReconsiderNextFrame());
}

eng::Routine PlayerInteractionZone::ReconsiderNextFrame() {
    co_await eng::NextFrame();
    if (!_reconsidering) co_return;  // switched off meanwhile
    _reconsidering = false;
    ReconsiderInReach();
}

void PlayerInteractionZone::ReconsiderInReach() {
    std::erase_if(_inReach, [](const eng::Ref<Interactible>& r) { return !r; });
    if (Interactible* current = _currentInteractible.Get()) {
        if (current->CanInteract()) return;
        Withdraw();
    }
    for (auto it = _inReach.rbegin(); it != _inReach.rend(); ++it)
        if ((*it)->CanInteract()) {
            Offer(it->Get());
            return;
        }
}

void PlayerInteractionZone::Start() {
    // Repeats the present amount to listeners that subscribed before Start, so a display can begin
    // with the right sum instead of waiting for the first coin.
    if (_playersMoney && _playersMoney->MoneyChanged.HasListeners())
        _playersMoney->MoneyChanged.Raise(_playersMoney->Money());
    // The zone is a child of the character: the hit points and the voice may sit on the root.
    _health = GetGameObject().GetComponentInParent<PlayerHealth>();
    _audioSource = GetGameObject().GetComponentInParent<eng::AudioSource>();
}

PlayerHealth* PlayerInteractionZone::Health() {
    // The reference may be empty because Start has not run yet or the component was missing then,
    // so the search is repeated on demand.
    if (!_health) _health = GetGameObject().GetComponentInParent<PlayerHealth>();
    return _health.Get();
}

Interactible* PlayerInteractionZone::CurrentInteractible() const { return _currentInteractible.Get(); }

void PlayerInteractionZone::OnTriggerEnter2D(eng::Collider2D& other) {
    eng::GameObject& object = other.GetGameObject();
    if (auto* interactible = object.GetComponent<Interactible>()) {
        std::erase(_inReach, eng::Ref<Interactible>(interactible));
        _inReach.emplace_back(interactible);
        // One that cannot be used now is not offered, even when it is also a pickup; it is asked
        // again when the level changes.
        if (interactible->CanInteract()) Offer(interactible);
        return;
    }
    if (auto* loot = object.GetComponent<LootItem>())
        if (TakeLootItem(*loot)) object.SetActive(false);  // back to its pool
}

void PlayerInteractionZone::OnTriggerExit2D(eng::Collider2D& other) {
    auto* interactible = other.GetGameObject().GetComponent<Interactible>();
    if (!interactible) return;
    std::erase(_inReach, eng::Ref<Interactible>(interactible));
    std::erase_if(_inReach, [](const eng::Ref<Interactible>& r) { return !r; });
    if (_currentInteractible && _currentInteractible.Get() != interactible) return;
    // The object on the button left: the newest other one still in reach, if it can be used, takes
    // its place; with none the button goes.
    for (auto it = _inReach.rbegin(); it != _inReach.rend(); ++it) {
        if ((*it)->CanInteract()) {
            Offer(it->Get());
            return;
        }
    }
    Withdraw();
}

void PlayerInteractionZone::Withdraw() {
    _currentInteractible.Reset();
    if (_interactButton) {
        _interactButton->SetInteractible(nullptr, nullptr);
        _interactButton->GetGameObject().SetActive(false);
    }
}

void PlayerInteractionZone::Offer(Interactible* interactible) {
    _currentInteractible = interactible;
    if (!_interactButton) return;
    _interactButton->GetGameObject().SetActive(true);
    _interactButton->SetInteractible(interactible, this);
}

bool PlayerInteractionZone::TakeLootItem(LootItem& lootItem) {
    switch (lootItem.Type()) {
        case LootType::Heal:
            return UsePotion();
        case LootType::Ammo:
            return UseAmmo();
        case LootType::Money: {
            if (!_playersMoney) return false;
            const auto& coins = _settings.TakeMoneyAudio;
            if (!coins.empty()) PlayOneShot(coins[eng::Random::Range(0, static_cast<int>(coins.size()))]);
            _playersMoney->AddMoney(1);
            LogTake(LootType::Money, 1);
            return true;
        }
        case LootType::Credits:
            if (!_playersMoney) return false;
            _playersMoney->SetCredits(_playersMoney->Credits() + 1);
            PlayOneShot(_settings.TakeCreditsSound);
            LogTake(LootType::Credits, 1);
            return true;
    }
    return false;
}

bool PlayerInteractionZone::CanUsePotion() {
    PlayerHealth* health = Health();
    return health && health->HP() < health->MaxHp();
}

bool PlayerInteractionZone::UsePotion() {
    if (!CanUsePotion()) return false;
    PlayerHealth* health = Health();
    // The gain is measured, not assumed: at 3 of 4 points with a heal bonus of 1, TakeHeal aims
    // for 5, stops at 4, and the log shows 1.
    int before = health->HP();
    health->TakeHeal(1);
    PlayOneShot(_settings.HealSound);
    LogTake(LootType::Heal, health->HP() - before);
    return true;
}

Gun* PlayerInteractionZone::GunToRefill() const {
    if (!_weaponsInventory || _weaponsInventory->CurrentWeaponIndex() == 0) return nullptr;
    Weapon* weapon = _weaponsInventory->CurrentWeapon();
    Gun* gun = weapon ? weapon->GetGun() : nullptr;
    if (!gun || gun->IsBulletsFull()) return nullptr;
    // A box that would add nothing (a gun of one bullet at most) stays on the ground.
    int added = std::min(gun->MaxBullets() / 2, gun->MaxBullets() - gun->BulletsLeft());
    // With a maximum of 12 and 10 bullets left, the smaller of 6 and 2 is 2, so the gun qualifies.
    return added > 0 ? gun : nullptr;
}

bool PlayerInteractionZone::CanUseAmmo() const { return GunToRefill() != nullptr; }

bool PlayerInteractionZone::UseAmmo() {
    Gun* gun = GunToRefill();
    if (!gun) return false;
    int before = gun->BulletsLeft();
    gun->SetBulletsLeft(before + gun->MaxBullets() / 2);
    PlayOneShot(_settings.TakeAmmoSound);
    // Reading the count back from the gun logs what it holds afterwards, not the half of the
    // maximum that was asked for.
    LogTake(LootType::Ammo, gun->BulletsLeft() - before);
    return true;
}

void PlayerInteractionZone::PlayOneShot(const eng::AudioClip* clip) {
    if (auto* source = _audioSource.Get()) source->PlayOneShot(clip);
}

}  // namespace game
