#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

class Tutorial;

// One step of the tutorial, on its marker object: where the guide droid stands for it and the key of
// what it says. Ending it begins the next step, then raises StepDone for the scene's reactions.
class TutorialStep : public eng::Component {
public:
    struct Settings {
        game::Tutorial* Tutorial = nullptr;  // null: the tutorial the marker stands under
        std::string StepText;                // the translation key of the guide's text
    };

    TutorialStep() : TutorialStep(Settings{}) {}
    explicit TutorialStep(Settings settings) : _tutorial(settings.Tutorial), _stepText(std::move(settings.StepText)) {}

    eng::Event<> StepDone;

    // Once: a step ended twice (the pickaxe touched twice) begins only one next step.
    void End();

    const std::string& StepText() const { return _stepText; }
    bool IsDone() const { return _done; }

protected:
    void Awake() override;

private:
    game::Tutorial* _tutorial;  // lives as long as the scene
    std::string _stepText;
    bool _done = false;
};

}  // namespace game
