#pragma once
#include <string>

namespace eng {
class Scene;
}

namespace game {

// A stand-in for scene contents that are not built yet: the game's title and the scene's name over a
// patch of floor with the miner and a crystal, so a started game shows something. The scene's name is
// the game table's text of `subtitleKey`.
void AddSceneTitle(eng::Scene& scene, const std::string& subtitleKey);

}  // namespace game
