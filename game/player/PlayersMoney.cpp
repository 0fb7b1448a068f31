#include "game/player/PlayersMoney.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/core/BonusFlags.h"
#include "game/frame/SafePrefs.h"
#include "game/ui/CreditsFloatingPanel.h"

namespace game {

PlayersMoney::PlayersMoney(Settings settings)
    : _settings(settings), _creditsFloatingPanel(settings.FloatingPanel) {}

int PlayersMoney::Credits() const { return SafePrefs::GetInt(CreditsKey, 0); }

void PlayersMoney::SetCredits(int credits) {
    SafePrefs::SetInt(CreditsKey, credits);
    if (CreditsChanged.HasListeners()) CreditsChanged.Raise(Credits());
    if (!_creditsFloatingPanel) return;
    // A new change starts the show over; fades the old show began run on.
    if (_creditsPanelRoutine) StopRoutine(_creditsPanelRoutine);
    _creditsPanelRoutine = StartRoutine(ShowCreditsPanel());
}

eng::Routine PlayersMoney::ShowCreditsPanel() {
    CreditsFloatingPanel* panel = _creditsFloatingPanel.Get();
    if (!panel) co_return;
    panel->GetGameObject().SetActive(true);
    panel->Show(Credits());
    panel->ChangeOpacity(1, PanelFadeTime);
    co_await eng::WaitForSeconds(PanelShowTime);
    // The panel may be gone after a wait, so the reference is read again each time; a null ends
    // the show.
    if (!(panel = _creditsFloatingPanel.Get())) co_return;
    panel->ChangeOpacity(0, PanelFadeTime);
    // Longer than the 0.1 s fade, so the panel is switched off after it has faded.
    co_await eng::WaitForSeconds(PanelHideTime);
    if ((panel = _creditsFloatingPanel.Get())) panel->GetGameObject().SetActive(false);
}

void PlayersMoney::AddMoney(int amount) {
    _money += amount;
    MoneyChanged.Raise(_money);
}

void PlayersMoney::AddMoneyOnMine() {
    if (!BonusFlags::OrDefaults(_bonusFlags).AddExtraMoneyOnMine) return;
    // At a chance of 0.05 a draw of 0.03 pays one coin and a draw of 0.05 pays none.
    if (_settings.StonesMoneyDropChance > eng::Random::Value()) AddMoney(1);
}

void PlayersMoney::AddMoneyOnLevelEnd(int coins) {
    if (BonusFlags::OrDefaults(_bonusFlags).AddExtraMoneyOnLevelEnd) AddMoney(coins);
}

bool PlayersMoney::TryWihdrawMoney(int amount) {
    if (amount < 0 || _money < amount) return false;
    _money -= amount;
    MoneyChanged.Raise(_money);
    return true;
}

bool PlayersMoney::TryWithDrawCredits(int amount) {
    if (amount < 0 || Credits() < amount) return false;
    SetCredits(Credits() - amount);
    CreditsChanged.Raise(Credits());
    return true;
}

}  // namespace game
