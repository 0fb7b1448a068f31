#include "game/loot/LootItem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/BodyTweens.h"
#include "engine/tween/Tween.h"
#include "game/level/Stone.h"
#include "game/loot/MagnetZone.h"

namespace game {

void LootItem::OnEnable() {
    if (!_itemRenderer) _itemRenderer = GetComponent<eng::SpriteRenderer>();
    if (!_rb) _rb = GetComponent<eng::Rigidbody2D>();
    if (!_magnet) _magnet = _settings.Magnet;
}

const eng::Sprite* LootItem::IconOf(LootType type) const {
    switch (type) {
        case LootType::Heal: return _settings.HealIcon;
        case LootType::Ammo: return _settings.AmmoIcon;
        case LootType::Money: return _settings.MoneyIcon;
        case LootType::Credits: return _settings.CreditIcon;
    }
    return nullptr;
}

void LootItem::InitLootItem(LootType lootType, float x, float y) {
    // Whatever the item was before, it starts over: no pull, no bounce still running.
    DisarmMagnet();
    if (auto* drop = _drop.Get()) drop->Kill();
    _lootType = lootType;
    if (auto* renderer = _itemRenderer.Get()) renderer->SetSprite(IconOf(lootType));

    if (lootType == LootType::Money)
        if (MagnetZone* magnet = _magnet.Get()) {
            magnet->GetGameObject().SetActive(true);
            _startMagnet = magnet->StartMagnet.Add(this, &LootItem::OnMagnetizeStart);
            _stopMagnet = magnet->StopMagnet.Add(this, &LootItem::OnStopMagnetize);
        }

    float spread = _settings.SpawnOffset;
    _offset = {eng::Random::Range(-spread, spread), eng::Random::Range(-spread, spread)};
    eng::Vector2 landing = eng::Vector2{x, y} + _offset;
    if (auto* body = _rb.Get())
        _drop = &eng::BodyTweens::Move(*body, landing, _settings.DropAnimationLength).SetEase(eng::Ease::OutBounce);
}

void LootItem::OnMagnetizeStart(eng::Transform& target) {
    if (_magnetRoutine) StopRoutine(_magnetRoutine);
    _magnetRoutine = StartRoutine(Magnetize(eng::Ref<eng::GameObject>(&target.GetGameObject())));
}

void LootItem::OnStopMagnetize() {
    if (_magnetRoutine) StopRoutine(_magnetRoutine);
    _magnetRoutine = {};
}

eng::Routine LootItem::Magnetize(eng::Ref<eng::GameObject> target) {
    for (;;) {
        co_await eng::NextFrame();
        eng::GameObject* player = target.Get();
        if (!player) co_return;
        float t = std::clamp(eng::Time::DeltaTime() * _settings.MagnetSpeed, 0.0f, 1.0f);
        eng::Transform& own = GetTransform();
        own.SetPosition(eng::Vector2::Lerp(own.Position(), player->GetTransform().Position(), t));
    }
}

void LootItem::DisarmMagnet() {
    _startMagnet.Remove();
    _stopMagnet.Remove();
    OnStopMagnetize();
    if (MagnetZone* magnet = _magnet.Get()) magnet->GetGameObject().SetActive(false);
}

void LootItem::OnDisable() {
    // Taken, or retired by the pool: a coin lets go of the player, and a bounce must not carry the
    // item on while it waits in the pool.
    DisarmMagnet();
    if (auto* drop = _drop.Get()) drop->Kill();
}

void LootItem::OnTriggerEnter2D(eng::Collider2D& other) {
    if (!other.GetGameObject().GetComponent<Stone>()) return;
    if (auto* body = _rb.Get()) body->SetVelocity({0, 0});
    // The bounce moves the body on its own: it ends here too, or the item would sink into the rock
    // where the player can never reach it.
    if (auto* drop = _drop.Get()) drop->Kill();
}

}  // namespace game
