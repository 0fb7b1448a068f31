/*
 * Shows the credits balance in a label. Construct must run before Start, which reads the first
 * balance through the pointer stored there.
 */
#include "game/hub/CreditsPanel.h"

#include <string>

#include "engine/ui/Text.h"

namespace game {

void CreditsPanel::Construct(PlayersMoney& playersMoney) {
    _playersMoney = &playersMoney;
    _playersMoney->CreditsChanged.Add(this, &CreditsPanel::UpdateCreditsText);
}

void CreditsPanel::Start() { UpdateCreditsText(_playersMoney->Credits()); }

void CreditsPanel::UpdateCreditsText(int credits) {
    if (_settings.CreditsText) _settings.CreditsText->SetText(std::to_string(credits));
}

}  // namespace game
