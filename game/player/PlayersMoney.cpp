#include "game/player/PlayersMoney.h"

#include "engine/core/Random.h"
#include "game/frame/SafePrefs.h"

namespace game {

int PlayersMoney::Credits() const { return SafePrefs::GetInt(CreditsKey, 0); }

void PlayersMoney::SetCredits(int credits) {
    SafePrefs::SetInt(CreditsKey, credits);
    if (CreditsChanged.HasListeners()) CreditsChanged.Raise(Credits());
}

void PlayersMoney::AddMoney(int amount) {
    _money += amount;
    MoneyChanged.Raise(_money);
}

void PlayersMoney::AddMoneyOnMine() {
    if (!AddExtraMoneyOnMine) return;
    if (_stonesMoneyDropChance > eng::Random::Value()) AddMoney(1);
}

bool PlayersMoney::TryWihdrawMoney(int amount) {
    if (_money < amount) return false;
    _money -= amount;
    MoneyChanged.Raise(_money);
    return true;
}

bool PlayersMoney::TryWithDrawCredits(int amount) {
    if (Credits() < amount) return false;
    SetCredits(Credits() - amount);
    CreditsChanged.Raise(Credits());
    return true;
}

}  // namespace game
