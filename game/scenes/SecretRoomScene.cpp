#include <vector>

#include "engine/core/Scene.h"
#include "game/frame/SecretExitRandomizer.h"
#include "game/level/Arena.h"
#include "game/level/ArenaLayout.h"
#include "game/scenes/ArenaLevelScene.h"
#include "game/scenes/LevelExitObjects.h"
#include "game/scenes/Scenes.h"

namespace game {

// The entrance has already counted the level, so the room shows the look of the level that follows,
// which the chain keeps in the same location.
void BuildSecretRoomScene(eng::Scene& scene) {
    ArenaLevelObjects arena = BuildArenaLevel(scene, {SecretRoomLayout, false, false});
    SecretLevelExit& exit = AddSecretLevelExit(scene, {arena.Switcher}, Arena::WorldPoint(arena.Layout->ExitPoints.front()));
    SecretExitRandomizer::Settings randomizer;
    auto& points = scene.CreateObject("EscapePoints");
    for (size_t i = 0; i < arena.Layout->ExitPoints.size(); ++i) {
        auto& point = scene.CreateObject("EscapePoint" + std::to_string(i), &points.GetTransform());
        point.GetTransform().SetPosition(Arena::WorldPoint(arena.Layout->ExitPoints[i]));
        randomizer.EscapePoints.push_back(&point);
    }
    randomizer.ExitZone = &exit.GetGameObject();
    points.AddComponent<SecretExitRandomizer>(randomizer);
}

}  // namespace game
