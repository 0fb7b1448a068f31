#pragma once
#include "engine/core/Component.h"
#include "engine/render/InstanceList.h"

namespace eng {

// Darkens the screen's edges over the world (the interface stays clear). Intensity 0 shows nothing;
// 1 makes the corners fully the vignette's colour. With several active, the strongest shows.
class Vignette : public Component, public InstanceListSlot {
public:
    Vignette();
    ~Vignette() override;

    float Intensity() const { return _intensity; }
    void SetIntensity(float intensity) { _intensity = Mathf::Clamp01(intensity); }
    Color GetColor() const { return _color; }
    void SetColor(Color c) { _color = c; }

private:
    void Awake() override;
    float _intensity = 0;
    Color _color = Color::Black();
};

}  // namespace eng
