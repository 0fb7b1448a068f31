#pragma once
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace eng {
class GameObject;
}

namespace game {

class LevelsConfig;
class SceneSwitcher;

// The map of levels between two levels: the figure stands on the step of the level about to be
// played, one location at a time, and after a fixed time that level loads. No input is needed.
class LevelsPath : public eng::Component {
public:
    // The exact line the map logs when it opens.
    static constexpr const char* OpenedLog = "level map";

    struct Settings {
        std::vector<eng::GameObject*> LevelsSteps;  // in playing order
        eng::GameObject* Character = nullptr;       // the figure
        LevelsConfig* Levels = nullptr;
        float TransitionDuration = 3;
        game::SceneSwitcher* SceneSwitcher = nullptr;
        int LevelsOnLocation = 8;
    };

    explicit LevelsPath(Settings settings) : _settings(std::move(settings)) {}

    // The step a level stands on: levels 0 to n - 1 on steps 0 to n - 1, level n on step 0 again.
    // Nothing for fewer than one level per location or a negative level.
    static std::optional<int> StepIndex(int currentLevel, int levelsOnLocation);

    // The step of the current level; nothing when the map's data cannot show it.
    std::optional<int> CurrentStep() const;

protected:
    void Start() override;

private:
    void PlaceCharacter(int step);
    eng::Routine PlayLevelAfterTransition();

    Settings _settings;
};

}  // namespace game
