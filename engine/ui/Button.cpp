/*
 * Turns pointer calls into a pressed state and clicks; releases go unchecked, so a button disabled
 * while held comes up.
 */
#include "engine/ui/Button.h"

namespace eng {

void Button::Click() {
    if (IsInteractableNow()) OnClick.Raise();
}

void Button::OnPointerDown(const PointerEventData&) {
    if (IsInteractableNow()) SetPressed(true);
}

void Button::OnPointerUp(const PointerEventData&) { SetPressed(false); }

void Button::OnPointerClick(const PointerEventData&) { Click(); }

}  // namespace eng
