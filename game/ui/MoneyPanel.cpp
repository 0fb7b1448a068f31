/*
 * Shows the coin count, first from a delayed read of the current amount and then from each
 * MoneyChanged event.
 */
#include "game/ui/MoneyPanel.h"

#include <string>

#include "engine/ui/Text.h"

namespace game {

void MoneyPanel::Construct(PlayersMoney* playersMoney) {
    _playersMoney = playersMoney;
    if (_playersMoney) _playersMoney->MoneyChanged.Add(this, &MoneyPanel::ChangeMoneyText);
}

void MoneyPanel::Start() { StartRoutine(ShowMoneyWithDelay()); }

eng::Routine MoneyPanel::ShowMoneyWithDelay() {
    // A change during the wait is shown without delay; the read afterwards writes the current
    // amount again.
    co_await eng::WaitForSeconds(ShowDelay);
    if (_playersMoney) ChangeMoneyText(_playersMoney->Money());
}

void MoneyPanel::ChangeMoneyText(int money) {
    if (_settings.MoneyText) _settings.MoneyText->SetText(std::to_string(money));
}

}  // namespace game
