#include "game/ui/BossUI.h"

#include "engine/ui/Image.h"
#include "game/bosses/BaseBoss.h"
#include "game/ui/PanelNumbers.h"

namespace game {

void BossUI::OnEnable() {
    if (auto* boss = _boss.Get()) boss->DamageReceived.Add(this, &BossUI::UpdateHealthbar);
}

void BossUI::UpdateHealthbar(int hp, int maxHp) {
    if (_settings.HealthFill) _settings.HealthFill->SetFillAmount(Fraction(hp, maxHp));
}

}  // namespace game
