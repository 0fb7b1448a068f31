/*
 * Turns widget animations into tweens: fades and fills give Tweens::Float a getter and a setter
 * for the property, while slides use the local-position tweens of the rectangle's transform.
 * Nothing is kept here; the caller gets the tween by reference.
 */
#include "engine/ui/UiTweens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace eng {

Tween& UiTweens::Fade(Graphic& g, float alpha, float duration) {
    // The lambdas hold the widget by reference and must not run after it is gone; passing g as the
    // first argument ties the tween to it.
    return Tweens::Float(g, [&g] { return g.Alpha(); }, [&g](float a) { g.SetAlpha(a); }, alpha, duration);
}

Tween& UiTweens::Fade(CanvasGroup& group, float alpha, float duration) {
    return Tweens::Float(
        group, [&group] { return group.Alpha(); }, [&group](float a) { group.SetAlpha(a); }, alpha, duration);
}

Tween& UiTweens::Slide(RectTransform& rect, Vector2 anchoredPosition, float duration) {
    return Tweens::MoveLocal(rect.GetTransform(), anchoredPosition, duration);
}

Tween& UiTweens::SlideX(RectTransform& rect, float x, float duration) {
    return Tweens::MoveLocalX(rect.GetTransform(), x, duration);
}

Tween& UiTweens::SlideY(RectTransform& rect, float y, float duration) {
    return Tweens::MoveLocalY(rect.GetTransform(), y, duration);
}

Tween& UiTweens::FillTo(Image& image, float amount, float duration) {
    return Tweens::Float(
        image, [&image] { return image.FillAmount(); }, [&image](float a) { image.SetFillAmount(a); }, amount,
        duration);
}

}  // namespace eng
