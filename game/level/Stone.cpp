#include "game/level/Stone.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "game/frame/EffectsPool.h"
#include "game/level/LootDropper.h"
#include "game/level/MapGenerator.h"
#include "game/level/SpritesRandomizer.h"
#include "game/player/PlayerWeaponHolder.h"
#include "game/player/PlayersMoney.h"

namespace game {

Stone::Stone(Settings settings, Links links)
    : _settings(settings), _shadow(links.Shadow), _crystallSprite(links.CrystallSprite) {}

void Stone::Construct(PlayerWeaponHolder* weaponHolder, PlayersMoney* playersMoney, LootPool* lootPool) {
    _weaponHolder = weaponHolder;
    _playersMoney = playersMoney;
    _lootPool = lootPool;
}

void Stone::Awake() {
    _hp = _settings.MaxHp;
    if (!_renderer) _renderer = GetComponent<eng::SpriteRenderer>();
    _invulnerableDelay = eng::WaitSeconds{_settings.InvulnerableTime};
}

void Stone::Initialize(EffectsPool* particlesPool, Coord position, MapGenerator* map, bool hasCrystall,
                       const LevelPalette* palette) {
    _map = map;
    _effectsPool = particlesPool;
    _mapPosition = position;
    if (hasCrystall && palette) {
        // A palette without crystal sprites leaves the stone plain rather than with an invisible crystal.
        SpritesRandomizer& crystal = Crystal();
        if (crystal.SetSprite(*palette)) crystal.GetGameObject().SetActive(true);
    }
}

void Stone::SetTile(const eng::Sprite* tile, bool receiveShadow, bool onBorder) {
    // A border stone loses its crystal here, through SetIsInvulnerable.
    SetIsInvulnerable(onBorder);
    ChangeTile(tile, receiveShadow);
}

void Stone::ChangeTile(const eng::Sprite* tile, bool receiveShadow) {
    // The renderer is looked up here too, so a tile can be set before Awake has run.
    if (!_renderer) _renderer = GetComponent<eng::SpriteRenderer>();
    if (_renderer) _renderer->SetSprite(tile);
    if (receiveShadow) {
        eng::SpriteRenderer& shadow = Shadow();
        shadow.GetGameObject().SetActive(true);
        shadow.SetSprite(tile);
    }
}

eng::SpriteRenderer& Stone::Shadow() {
    if (!_shadow) {
        eng::GameObject& child = GetGameObject().CreateChild("Shadow");
        child.GetTransform().SetLocalPosition(_settings.ShadowOffset);
        child.SetActive(false);
        _shadow = &child.AddComponent<eng::SpriteRenderer>(nullptr, _settings.ShadowOrder);
        _shadow->SetColor(_settings.ShadowColor);
        _shadow->SetStatic(true, _settings.BatchOrder);
    }
    return *_shadow;
}

SpritesRandomizer& Stone::Crystal() {
    if (!_crystallSprite) {
        eng::GameObject& child = GetGameObject().CreateChild("Crystal");
        child.SetActive(false);
        child.AddComponent<eng::SpriteRenderer>(nullptr, _settings.CrystalOrder).SetStatic(true, _settings.BatchOrder);
        _crystallSprite = &child.AddComponent<SpritesRandomizer>();
        // What the crystal is worth when the stone breaks.
        if (!GetComponent<LootDropper>()) GetGameObject().AddComponent<LootDropper>(LootType::Credits);
    }
    return *_crystallSprite;
}

void Stone::SetIsInvulnerable(bool value) {
    _isInvulnerable = value;
    // HasCrystall also guards against a null child here.
    if (value && HasCrystall()) _crystallSprite->GetGameObject().SetActive(false);
}

bool Stone::HasCrystall() const { return _crystallSprite && _crystallSprite->GetGameObject().ActiveSelf(); }

const eng::Sprite* Stone::Tile() const { return _renderer ? _renderer->GetSprite() : nullptr; }

bool Stone::ShadowShown() const { return _shadow && _shadow->GetGameObject().ActiveSelf(); }

void Stone::Invulnerability() { StartRoutine(InvulnerabilityRoutine()); }

eng::Routine Stone::InvulnerabilityRoutine() {
    // Writes the field itself: the window after a hit must not cost the stone its crystal.
    _isInvulnerable = true;
    co_await _invulnerableDelay;
    _isInvulnerable = false;
}

void Stone::TakeDamage(int damage) {
    // Ignored hits do not restart the window, so steady fire still counts once per window.
    if (_isInvulnerable || _broken) return;
    Invulnerability();
    if (_effectsPool) _effectsPool->GetEffect(GetTransform().Position(), {});
    // Never below 0, never above what it was before the hit.
    _hp = std::max(0, std::min(_hp - damage, _hp));
    if (_hp != 0) return;
    Break();
}

void Stone::Break() {
    // Set before the event, so a handler that damages this stone again cannot break it twice.
    _broken = true;
    Destroyed.Raise();
    // Skipped when the settings turn redrawing off or the stone was never given a map.
    if (_settings.RedrawTiles && _map) _map->RedrawNearestTiles(_mapPosition);
    // What mining gives is the player's business: the money first, then the guns and the rage.
    if (_playersMoney) _playersMoney->AddMoneyOnMine();
    if (_weaponHolder) _weaponHolder->OnStoneBroken();
    // Only a stone still showing its crystal drops loot; a dropper alone is not enough.
    if (HasCrystall() && _lootPool)
        if (auto* dropper = GetComponent<LootDropper>()) dropper->DropItem(*_lootPool);
    // Comes last, because the steps above still use this object and its components.
    GetScene().Destroy(GetGameObject());
}

}  // namespace game
