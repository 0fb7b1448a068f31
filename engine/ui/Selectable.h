#pragma once
#include "engine/core/Component.h"

namespace eng {

class Graphic;

// Base of the widgets a player operates (buttons, sliders): the interactable switch and the tint of
// the target graphic for the normal, pressed and disabled states. The target defaults to the graphic
// on the same object.
class Selectable : public Component {
public:
    struct ColorBlock {
        Color Normal = Color::White();
        Color Pressed{0.78f, 0.78f, 0.78f, 1};
        Color Disabled{0.78f, 0.78f, 0.78f, 0.5f};
    };

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool on);
    // Interactable, active, enabled and not under a canvas group that locks it.
    bool IsInteractableNow() const;

    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    ColorBlock Colors;

    bool IsPressed() const { return _pressed; }

protected:
    void SetPressed(bool pressed);
    void OnEnable() override { RefreshTint(); }
    void OnDisable() override;
    void RefreshTint();

private:
    bool _interactable = true;
    bool _pressed = false;
    Ref<Graphic> _target;
    bool _targetSet = false;
};

}  // namespace eng
