/*
 * On being switched on, shows the credits balance and counts up the gain, which is the balance
 * less the CreditsOnStart kept by PlayerDataManager. Construct must come before that, or the
 * balance reads as 0. The button actions both go through Switcher, which logs a missing scene
 * switcher and returns null, so a press then changes nothing.
 */
#include "game/ui/DeathPanel.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/frame/SceneSwitcher.h"
#include "game/player/PlayerDataManager.h"
#include "game/ui/PanelNumbers.h"

namespace game {

void DeathPanel::OnEnable() {
    eng::Log::Info("death panel");
    const int balance = _money ? _money->Credits() : 0;
    if (_settings.TotalCreditsText) _settings.TotalCreditsText->SetText(std::to_string(balance));
    // Without the run-data holder the balance at the start is unknown: nothing is counted.
    const PlayerDataManager* manager = PlayerDataManager::Instance();
    if (!manager) {
        eng::Log::Error("no PlayerDataManager: the death panel cannot tell the credits gained");
        return;
    }
    StartRoutine(ShowAddCredits(balance - manager->CreditsOnStart));
}

eng::Routine DeathPanel::ShowAddCredits(int totalCount) {
    // Integer division would turn a gain of 1 to 4 into a step of 0, and the loop below would
    // never end; those gains use 1 instead.
    const int step = totalCount < -4 || totalCount > 4 ? totalCount / CountSteps : 1;
    int shown = 0;
    while (shown < totalCount) {
        // The cap makes the count end exactly on the total: a gain of 13 has a step of 2 and shows
        // 2, 4, 6, 8, 10, 12, 13.
        shown = std::min(shown + step, totalCount);
        if (_settings.AddCreditsText) _settings.AddCreditsText->SetText(Gain(shown));
        co_await eng::WaitForSeconds(CountStepTime);
    }
}

void DeathPanel::Restart() {
    if (SceneSwitcher* switcher = Switcher()) switcher->Restart();
}

void DeathPanel::ToMainMenu() {
    if (SceneSwitcher* switcher = Switcher()) switcher->ToMainMenu();
}

SceneSwitcher* DeathPanel::Switcher() const {
    if (!_settings.SceneSwitcher) eng::Log::Error("the death panel has no scene switcher: its buttons do nothing");
    return _settings.SceneSwitcher;
}

}  // namespace game
