/*
 * Ends the tutorial once, on the button or the timer, whichever comes first; both paths lead
 * through Finish.
 */
#include "game/scenes/TutorialStandIn.h"

#include "engine/core/Log.h"
#include "game/frame/Analytics.h"
#include "game/frame/SceneSwitcher.h"

namespace game {

void TutorialStandIn::Start() { StartRoutine(FinishLater()); }

eng::Routine TutorialStandIn::FinishLater() {
    co_await eng::WaitForSeconds(_settings.LeadOnAfter);
    Finish();
}

void TutorialStandIn::Finish() {
    if (_finished) return;
    if (!_settings.SceneSwitcher) {
        eng::Log::Error("the tutorial has no scene switcher; it cannot end");
        return;
    }
    // Set before the scene change begins. The timer is not cancelled by a press, so its later call
    // must find the flag and return.
    _finished = true;
    if (auto* analytics = Analytics::Instance()) analytics->LogTutorialEnd();
    _settings.SceneSwitcher->StartGameAfterTutorial();
}

}  // namespace game
