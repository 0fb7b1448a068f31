/*
 * Runs a swing on two tracks at once: a routine opens the hit window or trail, waits and closes
 * it, while tweens turn the weapon or the holder. Their times all scale with _attackSpeed. Both
 * forms of Attack finish by setting the next interval, and the attack timer itself is not advanced
 * here.
 */
#include "game/weapons/WeaponHolder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/weapons/Weapon.h"

namespace game {

WeaponHolder::WeaponHolder(Settings settings)
    : _attackSpeed(settings.AttackSpeed),
      _minAttackTime(settings.MinAttackTime),
      _maxAttackTime(settings.MaxAttackTime),
      _swordTailes(settings.SwordTailes),
      _rotateToRight(settings.RotateToRight),
      _constantAttackTime(settings.ConstantAttackTime) {}

void WeaponHolder::Awake() { SetAttackRate(); }

float WeaponHolder::DrawInterval() const {
    return _constantAttackTime ? _maxAttackTime : eng::Random::Range(_minAttackTime, _maxAttackTime);
}

void WeaponHolder::SetAttackRate() { _nextTimeToAttack = DrawInterval(); }

void WeaponHolder::SetSwordTailes(eng::GameObject* trail) { _swordTailes = trail; }

void WeaponHolder::ShowTrail(bool show) {
    if (auto* trail = _swordTailes.Get()) trail->SetActive(show);
}

void WeaponHolder::Attack(Weapon& weapon) {
    const float s = _attackSpeed;
    // With S = 0.5 the window stays open for 0.25 s, while the two tweens below take 0.0625 s
    // each, so the weapon can still hit for a while after its sweep.
    StartRoutine(HitWindow(eng::Ref<Weapon>(weapon), s * 0.5f));

    eng::Transform& t = weapon.GetTransform();
    // Read once before the tweens start, so both targets are measured from the same angle: 0 leads
    // to 117 and then 235, or to -117 and then -235.
    const float z = t.LocalEulerAngles().z;
    const bool bottom = _meleeWeaponInBottomPosition;
    _meleeWeaponInBottomPosition = !bottom;
    if (auto* renderer = weapon.Renderer()) renderer->SetFlipY(!bottom);
    // Consecutive swings sweep alternately one way and the other, each ending where the last began.
    const float sign = bottom ? 1.0f : -1.0f;
    eng::Tweens::RotateLocal(t, z + sign * SwingFirstAngle, s * 0.125f).SetEase(eng::Ease::Flash);
    eng::Tweens::RotateLocal(t, z + sign * SwingSecondAngle, s * 0.125f).SetDelay(s * 0.125f).SetEase(eng::Ease::OutCirc);
    SetAttackRate();
}

eng::Routine WeaponHolder::HitWindow(eng::Ref<Weapon> weapon, float open) {
    if (auto* w = weapon.Get()) w->Attack(true, BiggerCollider());
    ShowTrail(true);
    co_await eng::WaitForSeconds(open);
    // The weapon may have been swapped out and destroyed meanwhile: then there is nothing to close.
    if (auto* w = weapon.Get()) w->Attack(false, false);
    // The trail is hidden even when the weapon is gone, since the holder keeps the reference to
    // it.
    ShowTrail(false);
}

void WeaponHolder::Attack() {
    const float s = _attackSpeed;
    StartRoutine(TrailWindow(s * 0.5f));
    eng::Transform& t = GetTransform();
    // The targets are absolute angles: a half turn, then 0 or 360, which is the same orientation.
    // The whole swing takes 2 * S.
    eng::Tweens::RotateLocal(t, _rotateToRight ? -180.0f : 180.0f, s);
    eng::Tweens::RotateLocal(t, _rotateToRight ? 0.0f : 360.0f, s).SetDelay(s);
    SetAttackRate();
}

eng::Routine WeaponHolder::TrailWindow(float open) {
    ShowTrail(true);
    co_await eng::WaitForSeconds(open);
    ShowTrail(false);
}

}  // namespace game
