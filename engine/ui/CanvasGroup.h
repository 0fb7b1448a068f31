#pragma once
#include "engine/core/Component.h"

namespace eng {

// Fades and locks a whole branch of the interface: its alpha multiplies every widget below it, and
// with Interactable off or BlocksRaycasts off its widgets do not take pointers.
class CanvasGroup : public Component {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float a) { _alpha = Mathf::Clamp01(a); }
    bool Interactable = true;
    bool BlocksRaycasts = true;

private:
    float _alpha = 1;
};

}  // namespace eng
