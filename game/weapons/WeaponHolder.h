#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
}

namespace game {

class Weapon;

// Base of the player's and the enemies' weapon holders: the attack timer's interval, the melee
// swing with its hit window and trail, and what the bonuses add to the weapons it holds.
class WeaponHolder : public eng::Component {
public:
    struct Settings {
        float AttackSpeed = 0.5f;     // S, the time scale of a swing
        float MinAttackTime = 0.5f;   // lower end of a random interval
        float MaxAttackTime = 1.25f;  // the constant interval, and upper end of a random one
        bool RotateToRight = true;    // direction of the plain holder's own half-turn swing
        bool ConstantAttackTime = true;
        eng::GameObject* SwordTailes = nullptr;  // the swing's trail, shown during the hit window
    };

    // How far the two tweens of a swing turn the weapon, degrees.
    static constexpr float SwingFirstAngle = 117;
    static constexpr float SwingSecondAngle = 235;

    WeaponHolder() : WeaponHolder(Settings{}) {}
    explicit WeaponHolder(Settings settings);

    // What the bonuses add; only the player's holder has any.
    virtual bool BiggerCollider() const { return false; }
    virtual int RangeExtraDamage() const { return 0; }
    virtual int MeleeExtraDamage() const { return 0; }

    // The plain holder's swing: turns the holder itself.
    virtual void Attack();
    // The melee swing with a weapon: opens its hit window for S/2 and sweeps it.
    virtual void Attack(Weapon& weapon);
    // Sets the next interval by the interval rule.
    void SetAttackRate();

    float AttackTimer() const { return _attackTimer; }
    float NextTimeToAttack() const { return _nextTimeToAttack; }
    float AttackSpeed() const { return _attackSpeed; }
    float MaxAttackTime() const { return _maxAttackTime; }
    bool MeleeWeaponInBottomPosition() const { return _meleeWeaponInBottomPosition; }
    void SetSwordTailes(eng::GameObject* trail);

protected:
    void Awake() override;
    // The interval rule: the maximum when constant, else a draw between minimum and maximum.
    float DrawInterval() const;

    float _attackSpeed;
    float _minAttackTime;
    float _maxAttackTime;
    eng::Ref<eng::GameObject> _swordTailes;
    bool _rotateToRight;
    bool _constantAttackTime;
    float _attackTimer = 0;
    float _nextTimeToAttack = 0;
    bool _meleeWeaponInBottomPosition = false;

private:
    // The hit window of one swing; the weapon may be swapped out and gone before it closes.
    eng::Routine HitWindow(eng::Ref<Weapon> weapon, float open);
    eng::Routine TrailWindow(float open);
    void ShowTrail(bool show);
};

}  // namespace game
