/*
 * Places a slider over an enemy and shows its health on it. Update handles the position alone,
 * reading the parent transform each frame, while SetHealth handles visibility, value and colour
 * when it is called. FillImage finds the image to tint on first use and keeps it for later calls.
 */
#include "game/ui/EnemyHealthbar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/ui/PanelNumbers.h"

namespace game {

void EnemyHealthbar::Update() {
    eng::Transform* enemy = GetTransform().Parent();
    auto* slider = _settings.HpSlider;
    auto* rect = slider ? slider->GetComponent<eng::RectTransform>() : nullptr;
    if (!enemy || !rect) return;
    eng::Vector2 point = enemy->Position() + _settings.HealthBarOffset.XY();
    rect->SetScreenPosition(eng::Graphics::WorldToScreenPoint(point));
}

void EnemyHealthbar::SetHealth(int health, int maxHealth) {
    auto* slider = _settings.HpSlider;
    if (!slider) return;
    // At 10 of 10 the slider's object is off; at 7 of 10 it is on, with 0.7 as both its value and
    // its place on the gradient.
    slider->GetGameObject().SetActive(health < maxHealth);
    const float left = Fraction(health, maxHealth);
    slider->SetValue(left);
    if (eng::Image* fill = FillImage()) fill->SetColor(_settings.HpGradient.Evaluate(left));
}

// Uses the slider without a null check, so it may be called only once the slider is known to
// exist, as SetHealth does.
eng::Image* EnemyHealthbar::FillImage() {
    if (!_fillImageSought) {
        // Set before the search, so a search that finds nothing is not repeated on each health
        // change.
        _fillImageSought = true;
        eng::RectTransform* fill = _settings.HpSlider->FillRect();
        eng::Transform* area = fill ? fill->GetTransform().Parent() : nullptr;
        if (area) {
            for (eng::Transform* child : area->Children()) {
                // The first child that yields an image wins, and the children after it are not
                // looked at.
                if (auto* image = child->GetGameObject().GetComponentInChildren<eng::Image>(true)) {
                    _fillImage = image;
                    break;
                }
            }
        }
    }
    return _fillImage.Get();
}

}  // namespace game
