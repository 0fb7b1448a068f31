/*
 * Shows one pair of numbers in two ways, as an image's fill and as text; either widget may be
 * absent.
 */
#include "game/ui/FillBar.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/PanelNumbers.h"

namespace game {

void FillBar::UpdateBar(int current, int max) {
    if (_settings.Fill) _settings.Fill->SetFillAmount(Fraction(current, max));
    if (_settings.StatsText) _settings.StatsText->SetText(CurrentOfMax(current, max));
}

}  // namespace game
