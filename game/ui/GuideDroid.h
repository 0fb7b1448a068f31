#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace eng {
class LocalizedText;
}

namespace game {

class Tutorial;
class TutorialStep;

// The tutorial's guide: as each step begins it moves to the step's marker and shows the step's text.
class GuideDroid : public eng::Component {
public:
    struct Settings {
        game::Tutorial* Tutorial = nullptr;
        eng::LocalizedText* TutorialStepText = nullptr;  // a label of the localization package
    };

    GuideDroid() : GuideDroid(Settings{}) {}
    explicit GuideDroid(Settings settings);

    void OnStepChanged(TutorialStep& step);

protected:
    void OnEnable() override;

private:
    game::Tutorial* _tutorial;  // lives as long as the scene
    eng::Ref<eng::LocalizedText> _tutorialStepText;
    eng::Connection _stepChanged;
};

}  // namespace game
