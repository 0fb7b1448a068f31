#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/weapons/WeaponType.h"

namespace eng {
class AudioClip;
class AudioSource;
class BoxCollider2D;
class Collider2D;
class SpriteRenderer;
struct Sprite;
}  // namespace eng

namespace game {

class Gun;
class WeaponHolder;
class WeaponLoot;

// What every weapon carries, the pickaxe included: kind, damage, attack interval, icon and record.
// It is also the melee hit: while a swing's hit window is open, whatever its trigger touches is hurt.
class Weapon : public eng::Component {
public:
    struct Settings {
        int Damage = 1;
        float AttackSpeed = 0;  // the holder's attack interval with this weapon, seconds
        game::WeaponType Type = game::WeaponType::Pickaxe;
        const eng::Sprite* Icon = nullptr;
        WeaponLoot* Loot = nullptr;
        std::vector<const eng::AudioClip*> WooshSounds;  // a melee weapon needs at least one
    };
    // Parts the template may set; whatever is left null is looked up on the weapon's own object
    // (the holder on its ancestors) when it is created.
    struct Links {
        eng::SpriteRenderer* Renderer = nullptr;
        WeaponHolder* Holder = nullptr;
    };

    static constexpr float BiggerScale = 1.3f;

    Weapon();
    explicit Weapon(Settings settings);
    Weapon(Settings settings, Links links);

    int Damage() const { return _damage; }
    float AttackSpeed() const { return _attackSpeed; }
    game::WeaponType WeaponType() const { return _weaponType; }
    const eng::Sprite* Icon() const { return _icon; }
    WeaponLoot* Loot() const { return _loot; }
    eng::SpriteRenderer* Renderer() const;
    // The weapon's own Gun (every weapon the inventory takes has one); found on first use.
    game::Gun* GetGun();
    WeaponHolder* Holder() const;
    void SetHolder(WeaponHolder* holder);

    // Opens (true) or closes (false) the hit window; a swing that opens it plays a swish.
    void Attack(bool attack, bool bigCollider = false);
    // Enlarges the hit box once for the weapon's life.
    void MakeBigger();
    bool IsBigger() const { return _yetBigger; }
    // The melee hit collider (a trigger), null for a ranged weapon.
    eng::Collider2D* HitCollider() const;

protected:
    void Awake() override;
    void OnTriggerEnter2D(eng::Collider2D& other) override;

private:
    int _damage;
    float _attackSpeed;
    game::WeaponType _weaponType;
    const eng::Sprite* _icon;
    WeaponLoot* _loot;
    std::vector<const eng::AudioClip*> _wooshSounds;
    eng::Ref<WeaponHolder> _weaponHolder;
    eng::Ref<eng::AudioSource> _audioSource;
    eng::Ref<eng::SpriteRenderer> _renderer;
    eng::Ref<eng::BoxCollider2D> _boxCollider;
    eng::Ref<game::Gun> _gun;
    eng::Ref<eng::Collider2D> _collider;
    bool _yetBigger = false;
};

}  // namespace game
