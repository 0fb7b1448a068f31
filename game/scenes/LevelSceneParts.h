#pragma once

namespace eng {
class Scene;
}

namespace game {

class LevelsConfig;
class LevelSoundLoader;

// Started straight at a level scene (development), the run's level may belong to another scene: take
// the first level of the chain that this scene plays, so the scene shows its own look and music.
void MatchLevelToScene(LevelsConfig& levels, int buildIndex);

// The level's music: the current level's theme, looping.
LevelSoundLoader& AddLevelMusic(eng::Scene& scene, LevelsConfig& levels);

}  // namespace game
