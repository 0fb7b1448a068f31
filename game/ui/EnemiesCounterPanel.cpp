#include "game/ui/EnemiesCounterPanel.h"

#include "engine/ui/Text.h"
#include "game/ui/PanelNumbers.h"

namespace game {

void EnemiesCounterPanel::Construct(EnemiesCounter* counter) {
    _enemiesLeftChanged.Remove();  // a second injection does not count twice
    if (counter) _enemiesLeftChanged = counter->EnemiesLeftChanged.Add(this, &EnemiesCounterPanel::UpdateEnemiesText);
}

void EnemiesCounterPanel::UpdateEnemiesText(int current, int total) {
    if (_settings.EnemiesCountText) _settings.EnemiesCountText->SetText(CurrentOfMax(current, total));
}

}  // namespace game
