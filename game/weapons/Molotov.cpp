#include "game/weapons/Molotov.h"

#include <cstdio>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tweens.h"
#include "game/weapons/EffectsField.h"

namespace game {

namespace {

std::string PointText(eng::Vector2 p) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.1f, %.1f)", p.x, p.y);
    return text;
}

}  // namespace

Molotov::Molotov(Settings settings) : _settings(settings), _fireField(settings.FireField) {}

void Molotov::OnEnable() {
    eng::Transform& t = GetTransform();
    if (!_homeKnown) {
        _homeKnown = true;
        if (t.Parent()) _home = &t.Parent()->GetGameObject();
        _homePosition = t.LocalPosition();
        _homeRotation = t.LocalEulerAngles();
    }
    if (!_rb) _rb = GetComponent<eng::Rigidbody2D>();
    const float z = t.LocalEulerAngles().z;
    _spin = &eng::Tweens::RotateLocal(t, z - 360, _settings.SpinTime, eng::RotateMode::Beyond360)
                 .SetEase(eng::Ease::Linear)
                 .SetLoops(-1);
    StartRoutine(ExplodeLater());
}

void Molotov::OnDisable() {
    // The spin belongs to this flight only: left running it would turn the resting dynamite and
    // stack up with the spin of the next throw.
    if (auto* spin = _spin.Get()) spin->Kill();
    _spin.Reset();
    _thrower.Reset();
    // Back to its own place, whatever the thrower was; a home on its way out is left alone.
    eng::GameObject* home = _home.Get();
    if (!home || home->IsDestroyed()) return;
    eng::Transform& t = GetTransform();
    t.SetParent(&home->GetTransform(), false);
    t.SetLocalPosition(_homePosition);
    t.SetLocalEulerAngles(_homeRotation);
}

void Molotov::Throw(eng::Transform& thrower, eng::Vector2 direction) {
    _thrower = &thrower.GetGameObject();
    GetTransform().SetParent(nullptr);
    if (auto* rb = _rb.Get()) rb->AddForce(direction * _settings.Force, eng::ForceMode2D::Impulse);
}

bool Molotov::IsThrown() const { return GetGameObject().ActiveSelf() && GetTransform().Parent() == nullptr; }

bool Molotov::IsThrower(const eng::GameObject& object) const {
    const eng::GameObject* thrower = _thrower.Get();
    return thrower && (&object == thrower || object.GetTransform().IsChildOf(thrower->GetTransform()));
}

void Molotov::OnCollisionEnter2D(const eng::Collision2D& collision) {
    if (collision.Other && IsThrower(*collision.Other)) return;
    Explode();
}

eng::Routine Molotov::ExplodeLater() {
    co_await eng::WaitForSeconds(_settings.ActivateTimer);
    Explode();
}

void Molotov::Explode() {
    ActivateFireField();
    GetGameObject().SetActive(false);
}

void Molotov::ActivateFireField() {
    eng::Log::Info("dynamite explodes at " + PointText(GetTransform().Position()));
    EffectsField* field = _fireField.Get();
    if (!field) return;
    eng::GameObject& fieldObject = field->GetGameObject();
    // A field still burning from the last throw burns on where it is, for the rest of its time: it is
    // switched on already, and out in the world already.
    if (fieldObject.ActiveSelf()) return;
    field->SetParent(&GetTransform());
    field->SetThrower(_thrower.Get());
    // Out in the world before it is switched on, so it stays where the dynamite went off.
    eng::Transform& ft = fieldObject.GetTransform();
    ft.SetParent(nullptr);
    ft.SetPosition(GetTransform().Position());
    fieldObject.SetActive(true);
}

}  // namespace game
