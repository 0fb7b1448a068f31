#pragma once
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace eng {

class Canvas;

// Where a widget sits within its parent's rectangle. The anchors mark fractions of the parent (equal
// anchors: a point; apart: the rectangle stretches with the parent), the size delta adds to the
// anchored size, and the pivot is the widget's own point that sits at the anchored position, which is
// the object's local position (so moving the transform, or tweening it, slides the widget). The
// object's local rotation and scale turn and scale the widget about its pivot. Units are canvas
// units: the canvas's reference resolution, scaled to the screen.
class RectTransform : public Component {
public:
    RectTransform() = default;
    // The anchored position is the transform's local position; set it after adding.
    RectTransform(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 sizeDelta);

    // A widget of a fixed size anchored at one point of its parent (0..1), its pivot on that point.
    static RectTransform& AddAnchored(GameObject& object, Vector2 anchor, Vector2 size, Vector2 position = {},
                                      Vector2 pivot = {0.5f, 0.5f});
    // A widget filling its parent, less the given margins.
    static RectTransform& AddStretched(GameObject& object, float left = 0, float bottom = 0, float right = 0,
                                       float top = 0);

    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMin(Vector2 a) { _anchorMin = a; }
    void SetAnchorMax(Vector2 a) { _anchorMax = a; }
    void SetAnchors(Vector2 min, Vector2 max) {
        _anchorMin = min;
        _anchorMax = max;
    }
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 p) { _pivot = p; }
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 s) { _sizeDelta = s; }
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 p);

    // The laid-out rectangle in the widget's own space, whose origin is the pivot.
    Rect LocalRect() const;
    Vector2 Size() const;
    // From the widget's own space to canvas units (origin at the canvas's bottom left) and to screen
    // pixels (origin at the bottom left).
    Affine2 CanvasMatrix() const;
    Affine2 ScreenMatrix() const;
    // The root canvas above (or on) this object; null when there is none.
    Canvas* GetCanvas() const;

    bool ContainsScreenPoint(Vector2 screen) const;
    // The pivot's screen point, and the move that puts it on a given screen point.
    Vector2 ScreenPosition() const;
    void SetScreenPosition(Vector2 screen);
    // The screen rectangle's four corners, bottom-left first, counter-clockwise.
    void ScreenCorners(Vector2 (&out)[4]) const;

    // The rectangle and the map to canvas units of a widget, given its parent's.
    struct Layout {
        Affine2 ToCanvas;
        Rect LocalRect;
    };
    Layout ComputeLayout(const Layout& parent) const;
    // The layout of the nearest widget or canvas above `object` (the canvas itself for its children).
    static Layout ParentLayoutOf(const GameObject& object);
    // The layout of `object`: its own if it is a widget, its parent's otherwise; a root canvas covers
    // the canvas.
    static Layout LayoutOf(const GameObject& object);

private:
    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100, 100};
};

}  // namespace eng
