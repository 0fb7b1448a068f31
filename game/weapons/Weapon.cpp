#include "game/weapons/Weapon.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/IDamagable.h"
#include "game/core/IMinable.h"
#include "game/weapons/Gun.h"
#include "game/weapons/WeaponHolder.h"

namespace game {

Weapon::Weapon() : Weapon(Settings{}, Links{}) {}
Weapon::Weapon(Settings settings) : Weapon(std::move(settings), Links{}) {}

Weapon::Weapon(Settings settings, Links links)
    : _damage(settings.Damage),
      _attackSpeed(settings.AttackSpeed),
      _weaponType(settings.Type),
      _icon(settings.Icon),
      _loot(settings.Loot),
      _wooshSounds(std::move(settings.WooshSounds)),
      _weaponHolder(links.Holder),
      _renderer(links.Renderer) {}

void Weapon::Awake() {
    if (_weaponType != game::WeaponType::Range) {
        _collider = GetComponent<eng::Collider2D>();
        _boxCollider = GetComponent<eng::BoxCollider2D>();
    }
    if (!_renderer) _renderer = GetComponent<eng::SpriteRenderer>();
    _audioSource = GetComponent<eng::AudioSource>();
    if (!_weaponHolder) _weaponHolder = GetGameObject().GetComponentInParent<WeaponHolder>();
}

eng::SpriteRenderer* Weapon::Renderer() const { return _renderer.Get(); }

game::Gun* Weapon::GetGun() {
    // The lookup waits for the first call because BuildWeapon adds the Gun after the Weapon.
    if (!_gun) _gun = GetComponent<game::Gun>();
    return _gun.Get();
}

WeaponHolder* Weapon::Holder() const { return _weaponHolder.Get(); }
void Weapon::SetHolder(WeaponHolder* holder) { _weaponHolder = holder; }
eng::Collider2D* Weapon::HitCollider() const { return _collider.Get(); }

void Weapon::Attack(bool attack, bool bigCollider) {
    if (bigCollider) MakeBigger();
    if (auto* collider = _collider.Get()) collider->SetEnabled(attack);
    if (attack && !_wooshSounds.empty() && _audioSource) {
        // The index must stay below the size, so this relies on Range leaving out its upper end:
        // three clips give 0, 1 or 2.
        const eng::AudioClip* clip = _wooshSounds[eng::Random::Range(0, static_cast<int>(_wooshSounds.size()))];
        _audioSource->PlayOneShot(clip);
    }
}

void Weapon::MakeBigger() {
    auto* box = _boxCollider.Get();
    // Each swing may ask for the bigger box, so the flag keeps the scale from compounding: a side
    // of 1 becomes 1.3 and stays there instead of reaching 1.69.
    if (!box || _yetBigger) return;
    box->SetSize(box->Size() * BiggerScale);
    _yetBigger = true;
}

void Weapon::OnTriggerEnter2D(eng::Collider2D& other) {
    eng::GameObject& target = other.GetGameObject();
    eng::Ref<eng::GameObject> alive(target);
    // Mining uses the plain damage without the holder's bonus. A target that is both minable and
    // damagable takes both hits.
    if (_weaponType == game::WeaponType::Pickaxe)
        if (auto* minable = target.GetComponent<IMinable>()) minable->TakeDamage(_damage);
    // Destroys are deferred, so this only guards against a handler that tore the object down at once.
    if (!alive) return;
    if (auto* damagable = target.GetComponent<IDamagable>()) {
        auto* holder = _weaponHolder.Get();
        damagable->TakeDamage(_damage + (holder ? holder->MeleeExtraDamage() : 0), DamageType::None);
    }
}

}  // namespace game
