#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/ui/ColorGradient.h"

namespace eng {
class Image;
class Slider;
}  // namespace eng

namespace game {

// A health bar on screen over an enemy: its object sits under the enemy (with a canvas of its own),
// and every frame the slider moves to the screen point above the enemy. The bar shows only while the
// enemy is hurt, coloured along the gradient by the health left.
class EnemyHealthbar : public eng::Component {
public:
    struct Settings {
        eng::Slider* HpSlider = nullptr;
        ColorGradient HpGradient;
        eng::Vector3 HealthBarOffset;  // from the enemy's position, in world units
    };

    explicit EnemyHealthbar(Settings settings) : _settings(std::move(settings)) {}

    void SetHealth(int health, int maxHealth);

protected:
    void Update() override;

private:
    // The image among the children of the slider's fill area; looked up once.
    eng::Image* FillImage();

    Settings _settings;  // the slider is the bar's own widget
    eng::Ref<eng::Image> _fillImage;
    bool _fillImageSought = false;
};

}  // namespace game
