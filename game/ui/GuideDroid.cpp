#include "game/ui/GuideDroid.h"

#include "engine/core/GameObject.h"
#include "engine/loc/LocalizedText.h"
#include "game/ui/Tutorial.h"
#include "game/ui/TutorialStep.h"

namespace game {

GuideDroid::GuideDroid(Settings settings) : _tutorial(settings.Tutorial), _tutorialStepText(settings.TutorialStepText) {}

void GuideDroid::OnEnable() {
    // Kept while the droid is switched off, so that it stands at the current step when it comes back.
    if (_tutorial && !_stepChanged.Connected()) _stepChanged = _tutorial->StepChanged.Add(this, &GuideDroid::OnStepChanged);
}

void GuideDroid::OnStepChanged(TutorialStep& step) {
    if (auto* label = _tutorialStepText.Get()) label->SetKey(step.StepText());
    GetTransform().SetPosition(step.GetTransform().Position());
}

}  // namespace game
