/*
 * Tallies a hit and shows it before telling listeners, and checks for death only after them, so a
 * listener reads the updated counts and can still change the outcome.
 */
#include "game/weapons/TrainingDummy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/weapons/DamageAnimation.h"

namespace game {

TrainingDummy::TrainingDummy(Settings settings)
    : _hp(settings.Hp), _mortal(settings.Mortal), _flashTime(settings.FlashTime), _centerPoint(settings.CenterPoint) {}

void TrainingDummy::Awake() { _damageAnimation = GetComponent<DamageAnimation>(); }

eng::Transform& TrainingDummy::CenterPoint() {
    auto* point = _centerPoint.Get();
    return point ? point->GetTransform() : GetTransform();
}

void TrainingDummy::TakeDamage(int damage, DamageType damageType) {
    // Destruction is deferred, so further hits can arrive on a dead mortal dummy; they are not
    // counted.
    if (_mortal && _hp <= 0) return;
    ++_hits;
    _totalDamage += damage;
    _hp -= damage;
    if (auto* flash = _damageAnimation.Get()) flash->AnimateDamage(_flashTime);
    Damaged.Raise(damage, damageType);
    if (_mortal && _hp <= 0) GetScene().Destroy(GetGameObject());
}

}  // namespace game
