#pragma once

namespace game {

class LevelsConfig;

// Started straight at a level scene (development), the run's level may belong to another scene: take
// the first level of the chain that this scene plays, so the scene shows its own look and music.
void MatchLevelToScene(LevelsConfig& levels, int buildIndex);

}  // namespace game
