#pragma once
#include "engine/core/SceneSystem.h"

namespace eng {

class Scene;

// A scene's drawing: at OnDraw it hands the world draws of the scene's active renderers (sprites, tile
// maps, lines) and its vignette to Graphics, which sorts and draws the frame once every scene is in.
class RenderSystem final : public SceneSystem {
public:
    explicit RenderSystem(Scene& scene) : _scene(scene) {}
    void OnDraw() override;

private:
    Scene& _scene;
};

}  // namespace eng
