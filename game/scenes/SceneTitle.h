#pragma once
#include <string>

namespace eng {
class Scene;
}

namespace game {

// A stand-in for scene contents that are not built yet: the game's title and the scene's name over a
// patch of floor with the miner and a crystal, so a started game shows something.
void AddSceneTitle(eng::Scene& scene, const std::string& subtitle);

}  // namespace game
