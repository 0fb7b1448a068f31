#include "game/ui/TutorialStep.h"

#include "engine/core/GameObject.h"
#include "game/ui/Tutorial.h"

namespace game {

void TutorialStep::Awake() {
    if (!_tutorial) _tutorial = GetGameObject().GetComponentInParent<Tutorial>();
}

void TutorialStep::End() {
    if (_done) return;
    _done = true;
    if (_tutorial) _tutorial->NextStep();
    StepDone.Raise();
}

}  // namespace game
