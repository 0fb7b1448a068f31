/*
 * Keeps the target graphic's tint in step with the widget's state: the setters here and OnDisable
 * change the state first and then call RefreshTint. Writing to Colors directly shows only at the
 * next refresh.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace eng {

void Selectable::SetInteractable(bool on) {
    _interactable = on;
    // Otherwise switching back on would bring the pressed tint back.
    if (!on) _pressed = false;
    RefreshTint();
}

bool Selectable::IsInteractableNow() const {
    if (!_interactable || !IsActiveAndEnabled()) return false;
    for (const Transform* t = &GetTransform(); t; t = t->Parent())
        if (auto* g = t->GetGameObject().GetComponent<CanvasGroup>(); g && g->Enabled() && !g->Interactable)
            return false;
    return true;
}

Graphic* Selectable::TargetGraphic() const {
    // The flag tells a target set to null, meaning no tint, from one never set.
    if (_targetSet) return _target.Get();
    return GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    // The old graphic would otherwise keep its last tint.
    if (Graphic* old = TargetGraphic()) old->SetStateTint(Color::White());
    _target = graphic;
    _targetSet = true;
    RefreshTint();
}

void Selectable::SetPressed(bool pressed) {
    _pressed = pressed;
    RefreshTint();
}

void Selectable::OnDisable() {
    _pressed = false;
    RefreshTint();
}

void Selectable::RefreshTint() {
    Graphic* g = TargetGraphic();
    if (!g) return;
    if (!_interactable) g->SetStateTint(Colors.Disabled);
    else if (_pressed) g->SetStateTint(Colors.Pressed);
    else g->SetStateTint(Colors.Normal);
}

}  // namespace eng
