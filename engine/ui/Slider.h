#pragma once
#include "engine/core/Event.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"

namespace eng {

class RectTransform;

// A value between a minimum and a maximum, shown by a fill rectangle that stretches from the start
// side up to the value and an optional handle placed at it; pressing or dragging over the slider sets
// the value where the pointer is, while it is interactable. A health bar is a slider nobody drags.
class Slider : public Selectable, public IPointerDownHandler, public IPointerUpHandler, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Event<float> OnValueChanged;

    float MinValue() const { return _min; }
    float MaxValue() const { return _max; }
    // The value is clamped into the new range.
    void SetRange(float min, float max);
    bool WholeNumbers = false;
    Direction GetDirection() const { return _direction; }
    void SetDirection(Direction d);

    float Value() const { return _value; }
    // Clamped (and rounded with WholeNumbers); OnValueChanged is raised when the value changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const;
    void SetNormalizedValue(float t) { SetValue(Mathf::Lerp(_min, _max, Mathf::Clamp01(t))); }

    RectTransform* FillRect() const { return _fill.Get(); }
    void SetFillRect(RectTransform* fill);
    RectTransform* HandleRect() const { return _handle.Get(); }
    void SetHandleRect(RectTransform* handle);

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;

private:
    void OnEnable() override;
    float Clean(float v) const;
    void Set(float value, bool notify);
    void UpdateVisuals();
    void SetFromPointer(Vector2 screen);

    float _min = 0, _max = 1, _value = 0;
    Direction _direction = Direction::LeftToRight;
    Ref<RectTransform> _fill;
    Ref<RectTransform> _handle;
};

}  // namespace eng
