/*
 * Turns values into anchors and pointer positions into values. The range and value setters go
 * through Set, which cleans and stores the value and moves the visuals before raising
 * OnValueChanged, so listeners find the slider already in place. Fill and handle move by their
 * anchors alone.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = max < min ? min : max;
    // Fits the old value to the new range, notifying only if it had to move.
    Set(_value, true);
}

void Slider::SetDirection(Direction d) {
    _direction = d;
    UpdateVisuals();
}

float Slider::Clean(float v) const {
    // Comes before the clamp, since NaN fails every comparison and would also count as a change
    // each time.
    if (std::isnan(v)) v = _min;
    v = Mathf::Clamp(v, _min, _max);
    return WholeNumbers ? std::round(v) : v;
}

void Slider::Set(float value, bool notify) {
    float v = Clean(value);
    // Compared after cleaning, so dragging on past the end raises nothing more.
    bool changed = v != _value;
    _value = v;
    UpdateVisuals();
    if (changed && notify) OnValueChanged.Raise(_value);
}

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

// An empty range gives 0 instead of dividing by zero.
float Slider::NormalizedValue() const { return _max > _min ? (_value - _min) / (_max - _min) : 0; }

void Slider::SetFillRect(RectTransform* fill) {
    _fill = fill;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
    _handle = handle;
    UpdateVisuals();
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    float t = NormalizedValue();
    bool reverse = _direction == Direction::RightToLeft || _direction == Direction::TopToBottom;
    bool vertical = _direction == Direction::BottomToTop || _direction == Direction::TopToBottom;
    auto axis = [&](Vector2 v, float value) {
        if (vertical) v.y = value;
        else v.x = value;
        return v;
    };
    if (RectTransform* f = _fill.Get()) {
        // The fill spans from the start side to the value.
        Vector2 lo = axis(f->AnchorMin(), reverse ? 1 - t : 0), hi = axis(f->AnchorMax(), reverse ? 1 : t);
        if (vertical) {
            lo.x = f->AnchorMin().x;
            hi.x = f->AnchorMax().x;
        } else {
            lo.y = f->AnchorMin().y;
            hi.y = f->AnchorMax().y;
        }
        f->SetAnchors(lo, hi);
    }
    if (RectTransform* h = _handle.Get()) {
        // From right to left, t = 0.3 puts the handle at 0.7, where the fill's moving edge is.
        float at = reverse ? 1 - t : t;
        h->SetAnchors(axis(h->AnchorMin(), at), axis(h->AnchorMax(), at));
    }
}

void Slider::SetFromPointer(Vector2 screen) {
    auto* rt = GetComponent<RectTransform>();
    if (!rt) return;
    Affine2 m = rt->ScreenMatrix();
    if (std::fabs(m.Determinant()) < 1e-12f) return;
    Vector2 local = m.Inverse().Apply(screen);
    Rect r = rt->LocalRect();
    bool vertical = _direction == Direction::BottomToTop || _direction == Direction::TopToBottom;
    // With a width of 200 and a centred pivot, r.x is -100, so a local x of 50 gives 0.75, or 0.25
    // once reversed below.
    float t = vertical ? (r.height > 0 ? (local.y - r.y) / r.height : 0) : (r.width > 0 ? (local.x - r.x) / r.width : 0);
    if (_direction == Direction::RightToLeft || _direction == Direction::TopToBottom) t = 1 - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(const PointerEventData& data) {
    if (!IsInteractableNow()) return;
    SetPressed(true);
    SetFromPointer(data.Position);
}

// No interactable check here, so a slider locked during a press still loses its pressed state.
void Slider::OnPointerUp(const PointerEventData&) { SetPressed(false); }

void Slider::OnDrag(const PointerEventData& data) {
    if (IsInteractableNow()) SetFromPointer(data.Position);
}

}  // namespace eng
