#include "game/weapons/EffectsField.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "game/core/IDamagable.h"

namespace game {

EffectsField::EffectsField(Settings settings) : _settings(std::move(settings)) {
    // Read from the member, not the parameter, whose list has already been moved away.
    for (eng::GameObject* element : _settings.FieldElements) _fieldElements.emplace_back(element);
}

void EffectsField::SetParent(eng::Transform* parent) {
    _parent = parent ? &parent->GetGameObject() : nullptr;
}

void EffectsField::SetThrower(eng::GameObject* thrower) { _thrower = thrower; }

void EffectsField::OnEnable() {
    GetTransform().SetEulerAngles({0, 0, 0});
    // Relights the flames the previous burn put out; one destroyed since then yields null and is
    // skipped.
    for (auto& element : _fieldElements)
        if (auto* e = element.Get()) e->SetActive(true);
    StartRoutine(Burn());
}

// With LifeTime 2 the fade steps fall at 2, 2.5 and 3 seconds, and the field ends at 3.5, since
// each step is followed by a wait.
eng::Routine EffectsField::Burn() {
    co_await eng::WaitForSeconds(_settings.LifeTime);
    for (int i = 0; i < FadingSteps; ++i) {
        // Drawn from the whole list: a flame already out may be drawn again.
        if (!_fieldElements.empty()) {
            auto& element = _fieldElements[eng::Random::Range(0, static_cast<int>(_fieldElements.size()))];
            if (auto* e = element.Get()) e->SetActive(false);
        }
        co_await eng::WaitForSeconds(FadeStepTime);
    }
    if (eng::GameObject* parent = _parent.Get(); parent && !parent->IsDestroyed()) {
        eng::Transform& t = GetTransform();
        t.SetParent(&parent->GetTransform(), false);
        t.SetLocalPosition({0, 0});
    }
    GetGameObject().SetActive(false);
}

bool EffectsField::IsThrower(const eng::GameObject& object) const {
    const eng::GameObject* thrower = _thrower.Get();
    // A collider on a child object of the thrower counts as the thrower too.
    return thrower && (&object == thrower || object.GetTransform().IsChildOf(thrower->GetTransform()));
}

void EffectsField::OnTriggerEnter2D(eng::Collider2D& other) {
    eng::GameObject& object = other.GetGameObject();
    auto* damagable = object.GetComponent<IDamagable>();
    if (!damagable) return;
    if (!_settings.HurtsThrower && IsThrower(object)) return;
    eng::Log::Info("fire field burns " + object.Name);
    // No damage of its own: the fire type does the work (an enemy burns, the player takes a fire hit).
    damagable->TakeDamage(0, DamageType::Fire);
}

}  // namespace game
