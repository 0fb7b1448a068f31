#pragma once
#include "engine/core/Component.h"

namespace game {

class LevelsConfig;

// Starts the current level's music on the audio source of its object.
class LevelSoundLoader : public eng::Component {
public:
    explicit LevelSoundLoader(LevelsConfig* levels) : _levels(levels) {}

protected:
    void Start() override;

private:
    LevelsConfig* _levels;
};

}  // namespace game
