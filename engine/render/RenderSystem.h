#pragma once
#include <cstdint>

#include "engine/core/SceneSystem.h"
#include "engine/render/RenderGrid.h"

namespace eng {

class Scene;
class Transform;

// A scene's drawing: at OnDraw it hands the world draws of the scene's active renderers near the view
// (sprites, tile maps, lines) and its vignette to Graphics, which sorts and draws the frame once every
// scene is in. When the backend takes no draws (headless runs) nothing is gathered at all.
class RenderSystem final : public SceneSystem {
public:
    explicit RenderSystem(Scene& scene);
    void OnDraw() override;
    void OnSceneClosing() override;

    RenderGrid& Grid() { return _grid; }

private:
    // Renderers below the transforms moved since the last frame are filed again, in whichever scene.
    static void FileMoved();
    static void MarkBelow(Transform& t);
    // Renderers whose objects went to another scene go to that scene's grid.
    void HandOverStrays();

    Scene& _scene;
    RenderGrid _grid;
    uint64_t _seenRootMoves = 0;
};

}  // namespace eng
