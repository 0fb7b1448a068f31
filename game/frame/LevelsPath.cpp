/*
 * Shows the player's progress on the map and then loads the level. Start finds the step for the
 * current level, sets the figure walking to it and starts the timed routine that calls the scene
 * switcher. A step that cannot be found costs only the figure, not the loading.
 */
#include "game/frame/LevelsPath.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/frame/LevelsConfig.h"
#include "game/frame/SceneSwitcher.h"

namespace game {

// The level number wraps within a location: with 8 levels each, level 7 gives step 7, level 8
// gives 0 and level 10 gives 2. The guard keeps the remainder from dividing by zero or turning
// negative.
std::optional<int> LevelsPath::StepIndex(int currentLevel, int levelsOnLocation) {
    if (levelsOnLocation < 1 || currentLevel < 0) return std::nullopt;
    return currentLevel % levelsOnLocation;
}

std::optional<int> LevelsPath::CurrentStep() const {
    if (!_settings.Levels) return std::nullopt;
    auto step = StepIndex(_settings.Levels->CurrentLevel, _settings.LevelsOnLocation);
    // An unlinked step counts as no step, so PlaceCharacter can use the returned index without
    // checking it again.
    if (!step || *step >= static_cast<int>(_settings.LevelsSteps.size()) || !_settings.LevelsSteps[*step])
        return std::nullopt;
    return step;
}

void LevelsPath::Start() {
    eng::Log::Info(OpenedLog);
    if (auto step = CurrentStep()) {
        PlaceCharacter(*step);
    } else {
        // The level still loads; only the figure has nowhere to stand.
        eng::Log::Error("the map of levels cannot show level " +
                        std::to_string(_settings.Levels ? _settings.Levels->CurrentLevel : -1) + ": it has " +
                        std::to_string(_settings.LevelsSteps.size()) + " steps for " +
                        std::to_string(_settings.LevelsOnLocation) + " levels on a location");
    }
    // This runs whether or not a step was found, so the level still loads.
    StartRoutine(PlayLevelAfterTransition());
}

// The figure walks in from the location's previous step over the first half of the wait.
void LevelsPath::PlaceCharacter(int step) {
    eng::GameObject* character = _settings.Character;
    if (!character) return;
    eng::Transform& figure = character->GetTransform();
    const eng::Vector2 target = _settings.LevelsSteps[step]->GetTransform().Position();
    // On the first step, or when the previous one is not linked, the figure starts at its target
    // and has no distance to walk.
    eng::GameObject* previous = step > 0 ? _settings.LevelsSteps[step - 1] : nullptr;
    figure.SetPosition(previous ? previous->GetTransform().Position() : target);
    // A wait of 3 seconds gives a walk of 1.5, and the figure then stands on its step until the
    // level loads.
    eng::Tweens::Move(figure, target, _settings.TransitionDuration / 2);
}

eng::Routine LevelsPath::PlayLevelAfterTransition() {
    co_await eng::WaitForSeconds(_settings.TransitionDuration);
    if (!_settings.SceneSwitcher) {
        eng::Log::Error("the map of levels has no scene switcher; no level loads");
        co_return;
    }
    _settings.SceneSwitcher->PlayLevel();
}

}  // namespace game
