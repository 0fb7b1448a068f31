#pragma once
#include "engine/core/SceneSystem.h"

namespace eng {

class Scene;

// A scene's interface drawing: at OnDraw its root canvases add their widgets' draws, in screen pixels,
// to the frame; Graphics draws them over the world.
class CanvasSystem final : public SceneSystem {
public:
    explicit CanvasSystem(Scene& scene) : _scene(scene) {}
    void OnDraw() override;

private:
    Scene& _scene;
};

}  // namespace eng
