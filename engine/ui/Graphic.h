#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace eng {

class DrawList;
class RectTransform;

// What a widget needs to add its draws: where its rectangle lies on screen and how faded its branch is.
struct UiDrawContext {
    DrawList& List;
    int SortingOrder;
    uint64_t Creation;
    Affine2 ToScreen;  // the widget's own space to screen pixels
    Rect LocalRect;    // the widget's rectangle in its own space
    float Alpha;       // the canvas groups' alpha above the widget
};

// Base of the drawn widgets (images, texts): a colour with alpha and whether it takes pointers. A
// button tints its graphic for its state on top of the colour.
class Graphic : public Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color c) { _color = c; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float a) { _color.a = Mathf::Clamp01(a); }

    // Pointers stop at a raycast target (and go to the handlers of its object or its parents).
    bool RaycastTarget = true;

    void SetStateTint(Color tint) { _stateTint = tint; }
    Color StateTint() const { return _stateTint; }
    // Colour times state tint, alpha times the branch's alpha.
    Color DrawColor(float branchAlpha) const;

    virtual void Populate(const UiDrawContext& context) const = 0;

private:
    Color _color = Color::White();
    Color _stateTint = Color::White();
};

}  // namespace eng
