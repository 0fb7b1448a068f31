/*
 * Runs two independent effects on the same list of sprites: flashes swap the material for a time,
 * while tints set a color that stays until the next tint. Parts are held as references and checked
 * at each use, so destroyed ones are skipped.
 */
#include "game/weapons/DamageAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

DamageAnimation::DamageAnimation(Settings settings)
    : _frozenColor(settings.FrozenColor),
      _deadColor(settings.DeadColor),
      _standartMaterial(settings.StandartMaterial),
      _damageMaterial(settings.DamageMaterial),
      _burningEffect(settings.BurningEffect) {
    for (auto* part : settings.BodyParts)
        if (part) _bodyParts.emplace_back(part);
}

void DamageAnimation::AddBodyPart(eng::SpriteRenderer& part) { _bodyParts.emplace_back(&part); }

// A material given in the settings is not owned and must outlive this component.
const eng::Material& DamageAnimation::StandartMaterial() const {
    return _standartMaterial ? *_standartMaterial : eng::Material::Default();
}
const eng::Material& DamageAnimation::DamageMaterial() const {
    return _damageMaterial ? *_damageMaterial : eng::Material::Flash();
}

// With 0.2 s flashes started at 0 and 0.1 s, the first restores the normal material at 0.2 s,
// before the second ends.
void DamageAnimation::AnimateDamage(float duration) {
    // Flashes do not cancel each other: each restores the normal look at its own end.
    for (auto& part : _bodyParts) StartRoutine(Flash(duration, part));
}

// The reference is taken by value, so the routine keeps its own copy while it waits, even if
// AddBodyPart makes the vector move its elements.
eng::Routine DamageAnimation::Flash(float duration, eng::Ref<eng::SpriteRenderer> renderer) {
    if (auto* r = renderer.Get()) r->SetMaterial(&DamageMaterial());
    co_await eng::WaitForSeconds(duration);
    if (auto* r = renderer.Get()) r->SetMaterial(&StandartMaterial());
}

void DamageAnimation::SetFrozenColor() { SetColor(_frozenColor); }
void DamageAnimation::SetDeadColor() { SetColor(_deadColor); }
void DamageAnimation::SetNormalColor() { SetColor(eng::Color::White()); }

void DamageAnimation::SetColor(eng::Color color) {
    for (auto& part : _bodyParts)
        if (auto* r = part.Get()) r->SetColor(color);
}

void DamageAnimation::ActivateBurningEffect(bool activate) {
    if (auto* effect = _burningEffect.Get()) effect->SetActive(activate);
}

}  // namespace game
