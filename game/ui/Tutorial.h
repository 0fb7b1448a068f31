#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace game {

class SceneSwitcher;
class TutorialStep;

// The tutorial's steps in order: NextStep begins the next one and tells who listens (the guide droid);
// EndTutorial leaves for the hub with "TutorialDone" stored. The first step begins when the scene starts.
// Logs "tutorial step <index>" as each step begins and "tutorial done" at the end.
class Tutorial : public eng::Component {
public:
    struct Settings {
        std::vector<TutorialStep*> Steps;  // markers of the scene, in order
        game::SceneSwitcher* SceneSwitcher = nullptr;
        bool BeginOnStart = true;  // the scene's first step begins with the scene
    };

    Tutorial() : Tutorial(Settings{}) {}
    explicit Tutorial(Settings settings);

    // The step that begins.
    eng::Event<TutorialStep&> StepChanged;

    // Past the last step nothing happens but an error in the log: the scene ends the tutorial with
    // EndTutorial instead.
    void NextStep();
    // Once: later calls do nothing.
    void EndTutorial();

    int CurrentStep() const { return _currentStep; }
    TutorialStep* CurrentStepMarker() const;
    int StepCount() const { return static_cast<int>(_steps.size()); }
    bool Ended() const { return _ended; }

protected:
    void Start() override;

private:
    std::vector<eng::Ref<TutorialStep>> _steps;
    eng::Ref<game::SceneSwitcher> _sceneSwitcher;
    bool _beginOnStart;
    int _currentStep = -1;
    bool _ended = false;
};

}  // namespace game
