#pragma once
#include <vector>

#include "engine/core/Assets.h"
#include "game/frame/LevelSettings.h"

namespace game {

// The chain of levels of a run and the run's position in it. Shared by every reader; lives in memory only.
class LevelsConfig {
public:
    int CurrentLevel = 1;

    const std::vector<LevelSettings*>& Levels() const { return _levels; }
    // The level being played; throws std::out_of_range with a clear message past the end of the chain.
    LevelSettings& CurrentLevelSettings() const;
    // Null past the end of the chain.
    LevelSettings* TryCurrentLevelSettings() const;

    static void Read(LevelsConfig& config, const eng::AssetReader& reader);
    // The shipped chain.
    static LevelsConfig& Default();

    std::vector<LevelSettings*> _levels;
};

}  // namespace game
