#pragma once
#include "engine/tween/Tweens.h"

namespace eng {

class Graphic;
class CanvasGroup;
class RectTransform;
class Image;

// Fades and slides of widgets on the tween system of their scene; each tween ends with its widget.
// Slides move the anchored position (the object's local position).
class UiTweens {
public:
    static Tween& Fade(Graphic& graphic, float alpha, float duration);
    static Tween& Fade(CanvasGroup& group, float alpha, float duration);
    static Tween& Slide(RectTransform& rect, Vector2 anchoredPosition, float duration);
    static Tween& SlideX(RectTransform& rect, float x, float duration);
    static Tween& SlideY(RectTransform& rect, float y, float duration);
    static Tween& FillTo(Image& image, float amount, float duration);
};

}  // namespace eng
