#pragma once
#include <cmath>

#include "engine/ui/Graphic.h"
#include "engine/ui/ImageFill.h"

namespace eng {

struct Sprite;

// A widget showing a sprite stretched over its rectangle, or a plain rectangle of its colour without
// one. A filled image shows only FillAmount (0..1) of itself: a horizontal or vertical part, or a
// radial sweep (the ability button's charge).
class Image : public Graphic {
public:
    enum class Type { Simple, Filled };

    Image() = default;
    explicit Image(const Sprite* sprite, Color color = Color::White()) : _sprite(sprite) { SetColor(color); }

    const Sprite* GetSprite() const { return _sprite; }
    void SetSprite(const Sprite* sprite) { _sprite = sprite; }

    Type ImageType = Type::Simple;
    FillMethod Method = FillMethod::Horizontal;
    int Origin = 0;  // see FillOrigin
    bool Clockwise = true;
    // Keeps the sprite's proportions inside the rectangle, centred.
    bool PreserveAspect = false;

    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = std::isnan(amount) ? 0 : Mathf::Clamp01(amount); }
    // Turns the image into a filled one.
    void SetFilled(FillMethod method, int origin = 0, bool clockwise = true) {
        ImageType = Type::Filled;
        Method = method;
        Origin = origin;
        Clockwise = clockwise;
    }

    // The drawn rectangle in the widget's own space (smaller than the widget with PreserveAspect).
    Rect DrawRect(const Rect& widget) const;
    void Populate(const UiDrawContext& context) const override;

private:
    const Sprite* _sprite = nullptr;
    float _fillAmount = 1;
};

}  // namespace eng
