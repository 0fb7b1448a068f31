#include "bot/BotEyes.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/bosses/BaseBoss.h"
#include "game/bosses/RemoteMine.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyGun.h"
#include "game/enemies/EnemyShotgun.h"
#include "game/enemies/TecnoGoblinBehaviour.h"
#include "game/enemies/Trap.h"
#include "game/level/BossTransition.h"
#include "game/level/LevelTransition.h"
#include "game/level/SecretLevelExit.h"
#include "game/level/ShopTransition.h"
#include "game/loot/BaseWeaponLootItem.h"
#include "game/loot/Chest.h"
#include "game/loot/LootItem.h"
#include "game/loot/StoreItem.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerMovement.h"
#include "game/ui/CrystallStone.h"
#include "game/ui/InventorySlot.h"
#include "game/ui/TutorialPickaxe.h"
#include "game/weapons/EnemyBullet.h"

namespace bot {

namespace {

std::optional<BotEyes::Fraction> ParseFraction(const std::string& text) {
    BotEyes::Fraction f;
    if (std::sscanf(text.c_str(), "%d/%d", &f.Now, &f.Max) == 2) return f;
    return std::nullopt;
}

bool Shown(const eng::GameObject& object) { return object.ActiveInHierarchy(); }

}  // namespace

BotEyes::BotEyes(eng::Scene& scene) : _scene(&scene) {}

template <class T>
std::vector<T*> BotEyes::Watched() const {
    std::vector<T*> out;
    for (const auto& ref : _watched) {
        eng::GameObject* object = ref.Get();
        if (!object || object->IsDestroyed() || !object->ActiveInHierarchy()) continue;
        for (T* c : object->GetComponents<T>()) out.push_back(c);
    }
    return out;
}

template <class T>
T* BotEyes::WatchedOne() const {
    for (const auto& ref : _watched) {
        eng::GameObject* object = ref.Get();
        if (!object || object->IsDestroyed() || !object->ActiveInHierarchy()) continue;
        if (T* c = object->GetComponent<T>()) return c;
    }
    return nullptr;
}

void BotEyes::Rescan() {
    _watched.clear();
    _named.clear();
    _sinceRescan = 0;
    const auto& objects = _scene->Objects();
    _objectCount = objects.size();
    for (const auto& owned : objects) {
        eng::GameObject* o = owned.get();
        if (!o || o->IsDestroyed()) continue;
        if (o->GetComponent<game::PlayerHealth>() || o->GetComponent<game::PlayerMovement>() || o->GetComponent<game::Enemy>() ||
            o->GetComponent<game::BaseBoss>() || o->GetComponent<game::EnemyBullet>() || o->GetComponent<game::Trap>() ||
            o->GetComponent<game::RemoteMine>() || o->GetComponent<game::LootItem>() || o->GetComponent<game::BaseWeaponLootItem>() ||
            o->GetComponent<game::Chest>() || o->GetComponent<game::StoreItem>() || o->GetComponent<game::LevelTransition>() ||
            o->GetComponent<game::BossTransition>() || o->GetComponent<game::SecretLevelExit>() ||
            o->GetComponent<game::ShopTransition>() || o->GetComponent<game::InventorySlot>() ||
            o->GetComponent<game::TutorialPickaxe>() || o->GetComponent<game::CrystallStone>())
            _watched.emplace_back(o);
    }
}

eng::GameObject* BotEyes::Named(const std::string& name) const {
    auto it = _named.find(name);
    if (it != _named.end() && (it->second.Get() || !it->second.Raw())) return it->second.Get();
    eng::GameObject* found = _scene->Find(name);
    _named[name] = found;
    return found;
}

bool BotEyes::OnScreen(eng::Vector2 p, float margin) const {
    return p.x >= _view.x - margin && p.x <= _view.x + _view.width + margin && p.y >= _view.y - margin &&
           p.y <= _view.y + _view.height + margin;
}

void BotEyes::Look(float dt) {
    _sinceRescan += dt;
    if (_scene->Objects().size() != _objectCount || _sinceRescan > 1) Rescan();
    const eng::CameraView view = eng::Graphics::CurrentView();
    const float aspect = eng::Screen::Height() > 0 ? float(eng::Screen::Width()) / float(eng::Screen::Height()) : 16.0f / 9;
    const float halfH = view.OrthographicSize, halfW = halfH * aspect;
    _view = {view.Position.x - halfW, view.Position.y - halfH, 2 * halfW, 2 * halfH};

    _hasPlayer = false;
    if (auto* health = WatchedOne<game::PlayerHealth>(); health && Shown(health->GetGameObject())) {
        _hasPlayer = true;
        _player = health->GetTransform().Position();
    }
    if (auto* movement = WatchedOne<game::PlayerMovement>()) _facingLeft = movement->FacingLeft();
    _abilityReady = false;
    if (eng::GameObject* button = Named("AbilityButton"); button && Shown(*button))
        if (auto* tap = button->GetComponent<eng::Button>()) _abilityReady = tap->IsInteractableNow();

    _enemies.clear();
    for (game::Enemy* enemy : Watched<game::Enemy>()) {
        eng::GameObject& object = enemy->GetGameObject();
        if (enemy->IsDead() || !Shown(object)) continue;
        const eng::Vector2 at = object.GetTransform().Position();
        if (!OnScreen(at)) continue;
        SeenEnemy seen;
        seen.Position = at;
        seen.Object = &object;
        seen.Ranged = object.GetComponentInChildren<game::EnemyGun>() || object.GetComponentInChildren<game::EnemyShotgun>() ||
                      object.GetComponent<game::TecnoGoblinBehaviour>();
        _enemies.push_back(seen);
    }

    // A boss is an enemy that shoots from afar, big enough to be seen from anywhere in its arena.
    for (game::BaseBoss* boss : Watched<game::BaseBoss>()) {
        eng::GameObject& object = boss->GetGameObject();
        if (boss->IsDead() || !Shown(object)) continue;
        const eng::Vector2 at = boss->CenterPoint().Position();
        if (!OnScreen(at, 2)) continue;
        SeenEnemy seen;
        seen.Position = at;
        seen.Object = &object;
        seen.Ranged = true;
        seen.Boss = true;
        _enemies.push_back(seen);
    }

    std::vector<std::pair<const void*, eng::Vector2>> now;
    _bullets.clear();
    for (game::EnemyBullet* bullet : Watched<game::EnemyBullet>()) {
        if (!Shown(bullet->GetGameObject())) continue;
        const eng::Vector2 at = bullet->GetTransform().Position();
        if (!OnScreen(at, 1)) continue;
        now.emplace_back(bullet, at);
        SeenBullet seen{at, {}};
        for (const auto& [id, was] : _lastBullets)
            if (id == bullet && dt > 0) seen.Velocity = (at - was) / dt;
        _bullets.push_back(seen);
    }
    _lastBullets = std::move(now);

    _traps.clear();
    _mines.clear();
    for (game::Trap* trap : Watched<game::Trap>())
        if (Shown(trap->GetGameObject())) _traps.push_back(trap->GetTransform().Position());
    for (game::RemoteMine* mine : Watched<game::RemoteMine>())
        if (Shown(mine->GetGameObject())) _mines.push_back(mine->GetTransform().Position());

    _pickups.clear();
    for (game::LootItem* item : Watched<game::LootItem>()) {
        if (!Shown(item->GetGameObject())) continue;
        SeenPickup seen;
        seen.Position = item->GetTransform().Position();
        if (!OnScreen(seen.Position)) continue;
        seen.Object = &item->GetGameObject();
        seen.Kind = static_cast<PickupKind>(static_cast<int>(item->Type()));  // the icon it shows
        _pickups.push_back(seen);
    }

    _weapons.clear();
    for (game::BaseWeaponLootItem* weapon : Watched<game::BaseWeaponLootItem>()) {
        if (weapon->IsTaken() || !Shown(weapon->GetGameObject())) continue;
        const eng::Vector2 at = weapon->GetTransform().Position();
        if (OnScreen(at)) _weapons.push_back({at, &weapon->GetGameObject()});
    }

    _chests.clear();
    for (game::Chest* chest : Watched<game::Chest>()) {
        if (chest->IsOpened() || !Shown(chest->GetGameObject())) continue;
        const eng::Vector2 at = chest->GetTransform().Position();
        if (OnScreen(at)) _chests.push_back({at, &chest->GetGameObject()});
    }

    _stands.clear();
    for (game::StoreItem* item : Watched<game::StoreItem>()) {
        eng::GameObject& object = item->GetGameObject();
        if (!Shown(object)) continue;
        SeenStand stand;
        stand.Position = object.GetTransform().Position();
        stand.Object = &object;
        stand.Price = item->Cost();
        if (auto* price = object.GetComponentInChildren<eng::Text>()) {
            int shown = 0;
            if (std::sscanf(price->GetText().c_str(), "%d", &shown) == 1) stand.Price = shown;
        }
        switch (item->ItemType()) {
            case game::StoreItemType::Potion: stand.Icon = "potion"; break;
            case game::StoreItemType::Ammo: stand.Icon = "ammo"; break;
            default: stand.Icon = "weapon"; break;
        }
        _stands.push_back(stand);
    }

    _exit.reset();
    _exitWalksIn = false;
    for (game::LevelTransition* exit : Watched<game::LevelTransition>())
        if (Shown(exit->GetGameObject())) _exit = exit->GetTransform().Position();
    for (game::BossTransition* exit : Watched<game::BossTransition>())
        if (Shown(exit->GetGameObject())) _exit = exit->GetTransform().Position();
    for (game::SecretLevelExit* exit : Watched<game::SecretLevelExit>())
        if (Shown(exit->GetGameObject())) _exit = exit->GetTransform().Position();
    for (game::ShopTransition* exit : Watched<game::ShopTransition>())
        if (Shown(exit->GetGameObject())) _exit = exit->GetTransform().Position(), _exitWalksIn = true;

    // The tutorial's way out opens under the player's feet once its slimes are dead.
    if (auto* exit = Named("TutorialExit"); exit && Shown(*exit)) _exit = exit->GetTransform().Position(), _exitWalksIn = true;
    _pickaxeOnFloor.reset();
    for (game::TutorialPickaxe* pickaxe : Watched<game::TutorialPickaxe>())
        if (!pickaxe->Taken() && Shown(pickaxe->GetGameObject()) && OnScreen(pickaxe->GetTransform().Position()))
            _pickaxeOnFloor = pickaxe->GetTransform().Position();
    _crystals.clear();
    for (game::CrystallStone* crystal : Watched<game::CrystallStone>()) {
        const eng::Vector2 at = crystal->GetTransform().Position();
        if (Shown(crystal->GetGameObject()) && OnScreen(at)) _crystals.push_back({at, &crystal->GetGameObject()});
    }

    _hp.reset();
    if (auto text = TextOf("HpBar")) _hp = ParseFraction(*text);
    _bulletsLeft.reset();
    if (auto text = TextOf("BulletsPanel")) _bulletsLeft = ParseFraction(*text);
    _coins.reset();
    if (auto text = TextOf("MoneyPanel")) {
        int coins = 0;
        if (std::sscanf(text->c_str(), "%d", &coins) == 1) _coins = coins;
    }
    _enemiesLeft.reset();
    if (auto* panel = Named("EnemiesCounterPanel"); panel && Shown(*panel))
        for (eng::Text* text : panel->GetComponentsInChildren<eng::Text>())
            if (auto f = ParseFraction(text->GetText())) _enemiesLeft = f;

    _slotsFilled = 0;
    for (game::InventorySlot* slot : Watched<game::InventorySlot>())
        _slotsFilled += !slot->IsEmpty();
}

std::optional<eng::Vector2> BotEyes::ButtonAt(const std::string& name) const {
    eng::GameObject* object = Named(name);
    if (!object || !Shown(*object)) return std::nullopt;
    auto* rect = object->GetComponent<eng::RectTransform>();
    if (!rect) return std::nullopt;
    eng::Vector2 corners[4];
    rect->ScreenCorners(corners);
    const eng::Vector2 middle = (corners[0] + corners[2]) * 0.5f;
    return eng::Vector2{middle.x, float(eng::Screen::Height()) - middle.y};
}

std::optional<std::string> BotEyes::TextOf(const std::string& name) const {
    eng::GameObject* object = Named(name);
    if (!object || !Shown(*object)) return std::nullopt;
    if (auto* text = object->GetComponentInChildren<eng::Text>()) return text->GetText();
    return std::nullopt;
}

}  // namespace bot
