#include "engine/core/Scene.h"
#include "game/scenes/InterfaceParts.h"
#include "game/scenes/InterfaceWidgets.h"
#include "game/scenes/Scenes.h"

namespace game {

// Nothing leads out of it.
void BuildFinalScene(eng::Scene& scene) {
    auto& safe = AddSafeCanvas(scene, "FinalCanvas");
    AddTranslatedLabel(safe, "TheEnd", "TheEnd", {{0.5f, 0.5f}, {1000, 120}, {0, 60}}, 88);
    AddTranslatedLabel(safe, "ThanksForPlaying", "ThanksForPlaying", {{0.5f, 0.5f}, {1000, 60}, {0, -40}}, 36);
}

}  // namespace game
