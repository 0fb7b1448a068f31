/*
 * Works out widget rectangles on demand. Nothing is cached: each query climbs the parents to a
 * root canvas or the screen, then composes sizes and matrices on the way back, so a changed anchor
 * or transform shows in the next query. LayoutOf and ParentLayoutOf call each other for the climb,
 * and ComputeLayout does one widget's step. Layouts are in canvas units; the screen methods put
 * the canvas's scale factor in front.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace eng {

namespace {

Affine2 Scale(float s) {
    Affine2 m;
    m.a = m.d = s;
    return m;
}

// The layout of the root canvas: its own space is canvas units from the bottom left.
RectTransform::Layout CanvasRoot(const Canvas& canvas) {
    Vector2 size = canvas.Size();
    return {Affine2{}, {0, 0, size.x, size.y}};
}

// Outside any canvas, widgets are laid out on the screen in pixels.
RectTransform::Layout ScreenRoot() { return {Affine2{}, {0, 0, float(Screen::Width()), float(Screen::Height())}}; }

}  // namespace

RectTransform::RectTransform(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 sizeDelta)
    : _anchorMin(anchorMin), _anchorMax(anchorMax), _pivot(pivot), _sizeDelta(sizeDelta) {}

RectTransform& RectTransform::AddAnchored(GameObject& object, Vector2 anchor, Vector2 size, Vector2 position,
                                          Vector2 pivot) {
    auto& rt = object.AddComponent<RectTransform>();
    // Equal anchors span nothing, so the size delta below is the whole size.
    rt.SetAnchors(anchor, anchor);
    rt.SetPivot(pivot);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(position);
    return rt;
}

RectTransform& RectTransform::AddStretched(GameObject& object, float left, float bottom, float right, float top) {
    auto& rt = object.AddComponent<RectTransform>();
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetPivot({0.5f, 0.5f});
    // Margins of 10 left and 30 right in a parent 200 wide give a delta of -40 and a shift of -10:
    // 160 wide, centred at 90, so it spans 10 to 170.
    rt.SetSizeDelta({-(left + right), -(bottom + top)});
    rt.SetAnchoredPosition({(left - right) * 0.5f, (bottom - top) * 0.5f});
    return rt;
}

Vector2 RectTransform::AnchoredPosition() const { return GetTransform().LocalPosition(); }
void RectTransform::SetAnchoredPosition(Vector2 p) { GetTransform().SetLocalPosition(p); }

RectTransform::Layout RectTransform::ComputeLayout(const Layout& parent) const {
    const Rect& pr = parent.LocalRect;
    // With a parent 400 wide, anchors at 0.25 and 0.75 and a delta of 20, the width is 220; a
    // pivot of 0.5 puts the reference point at 200.
    Vector2 size{(_anchorMax.x - _anchorMin.x) * pr.width + _sizeDelta.x,
                 (_anchorMax.y - _anchorMin.y) * pr.height + _sizeDelta.y};
    Vector2 anchorRef{pr.x + pr.width * Mathf::Lerp(_anchorMin.x, _anchorMax.x, _pivot.x),
                      pr.y + pr.height * Mathf::Lerp(_anchorMin.y, _anchorMax.y, _pivot.y)};
    // Rotation and scale are kept from the local matrix, but its translation is replaced, because
    // the local position counts from the anchor point and not from the parent's origin.
    Affine2 local = GetTransform().LocalMatrix();
    Vector2 at = anchorRef + AnchoredPosition();
    local.tx = at.x;
    local.ty = at.y;
    return {parent.ToCanvas * local, {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y}};
}

RectTransform::Layout RectTransform::ParentLayoutOf(const GameObject& object) {
    const Transform* parent = object.GetTransform().Parent();
    if (!parent) {
        // A canvas on a parentless object stands in for the parent here, so a widget on that same
        // object still gets canvas units.
        if (auto* canvas = object.GetComponent<Canvas>()) return CanvasRoot(*canvas);
        return ScreenRoot();
    }
    return LayoutOf(parent->GetGameObject());
}

RectTransform::Layout RectTransform::LayoutOf(const GameObject& object) {
    if (auto* canvas = object.GetComponent<Canvas>(); canvas && canvas->IsRoot()) return CanvasRoot(*canvas);
    Layout parent = ParentLayoutOf(object);
    if (auto* rt = object.GetComponent<RectTransform>()) return rt->ComputeLayout(parent);
    // An object without a RectTransform passes its parent's layout on unchanged; its own position,
    // rotation and scale do not reach the widgets below it.
    return parent;
}

Rect RectTransform::LocalRect() const { return LayoutOf(GetGameObject()).LocalRect; }

Vector2 RectTransform::Size() const {
    Rect r = LocalRect();
    return {r.width, r.height};
}

Canvas* RectTransform::GetCanvas() const {
    Canvas* found = nullptr;
    // The walk does not stop at the first canvas: the last one found is the topmost, whose scale
    // factor applies.
    for (const Transform* t = &GetTransform(); t; t = t->Parent())
        if (auto* c = t->GetGameObject().GetComponent<Canvas>()) found = c;
    return found;
}

Affine2 RectTransform::CanvasMatrix() const { return LayoutOf(GetGameObject()).ToCanvas; }

Affine2 RectTransform::ScreenMatrix() const {
    Canvas* canvas = GetCanvas();
    return Scale(canvas ? canvas->ScaleFactor() : 1) * CanvasMatrix();
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
    Layout l = LayoutOf(GetGameObject());
    Canvas* canvas = GetCanvas();
    Affine2 toScreen = Scale(canvas ? canvas->ScaleFactor() : 1) * l.ToCanvas;
    // Must come before Inverse(), which needs a non-zero determinant.
    if (std::fabs(toScreen.Determinant()) < 1e-12f) return false;  // scaled to nothing
    // Testing in the widget's own space keeps the rectangle upright however the widget is turned.
    return l.LocalRect.Contains(toScreen.Inverse().Apply(screen));
}

Vector2 RectTransform::ScreenPosition() const {
    Affine2 m = ScreenMatrix();
    // The pivot is the origin of the widget's own space, so the translation is its screen point.
    return {m.tx, m.ty};
}

void RectTransform::SetScreenPosition(Vector2 screen) {
    // The parent's map takes screen pixels back into the parent's space, where the anchored position
    // lives; the difference moves the pivot onto the point.
    Canvas* canvas = GetCanvas();
    Affine2 parentToScreen = Scale(canvas ? canvas->ScaleFactor() : 1) * ParentLayoutOf(GetGameObject()).ToCanvas;
    if (std::fabs(parentToScreen.Determinant()) < 1e-12f) return;
    Affine2 inv = parentToScreen.Inverse();
    // At a scale factor of 2 under an unturned, unscaled parent, a point 50 pixels to the right
    // adds 25 to the anchored x.
    Vector2 target = inv.Apply(screen), now = inv.Apply(ScreenPosition());
    SetAnchoredPosition(AnchoredPosition() + (target - now));
}

void RectTransform::ScreenCorners(Vector2 (&out)[4]) const {
    Layout l = LayoutOf(GetGameObject());
    Canvas* canvas = GetCanvas();
    Affine2 m = Scale(canvas ? canvas->ScaleFactor() : 1) * l.ToCanvas;
    const Rect& r = l.LocalRect;
    // The order follows the widget's own axes, so on a rotated widget the first corner need not be
    // the lowest on screen.
    out[0] = m.Apply({r.x, r.y});
    out[1] = m.Apply({r.x + r.width, r.y});
    out[2] = m.Apply({r.x + r.width, r.y + r.height});
    out[3] = m.Apply({r.x, r.y + r.height});
}

}  // namespace eng
