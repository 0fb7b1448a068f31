#pragma once
#include <string>

namespace eng {
class Scene;
}

namespace game {

// Registers every scene of the build with the scene manager, and the templates the scenes use.
void RegisterScenes();

// Scene builders.
void BuildStartScene(eng::Scene& scene);
void BuildHubScene(eng::Scene& scene);
void BuildLevelMapScene(eng::Scene& scene);
void BuildTutorialScene(eng::Scene& scene);
void BuildFinalScene(eng::Scene& scene);
// A scene of the chain whose content is not built yet: its switcher and its title.
void BuildStandInScene(eng::Scene& scene, const std::string& title);
// A generated cave level: the current level of the chain gives its size, look and music.
void BuildCaveLevelScene(eng::Scene& scene);

}  // namespace game
