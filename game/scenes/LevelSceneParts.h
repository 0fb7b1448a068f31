#pragma once

namespace eng {
class Scene;
}

namespace game {

class LevelsConfig;
class LevelSoundLoader;

// The level's music: the current level's theme, looping.
LevelSoundLoader& AddLevelMusic(eng::Scene& scene, LevelsConfig& levels);

}  // namespace game
