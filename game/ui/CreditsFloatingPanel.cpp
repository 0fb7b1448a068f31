/*
 * Writes a credits number into a label and fades that label together with its icon, skipping
 * whichever of the two is not set.
 */
#include "game/ui/CreditsFloatingPanel.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace game {

void CreditsFloatingPanel::Show(int gemsCount) {
    if (_settings.CreditsText) _settings.CreditsText->SetText(std::to_string(gemsCount));
}

void CreditsFloatingPanel::ChangeOpacity(float targetOpacity, float time) {
    // Both fades get the same target and duration, so the icon and the number change in step.
    if (_settings.CreditsIcon) eng::UiTweens::Fade(*_settings.CreditsIcon, targetOpacity, time);
    if (_settings.CreditsText) eng::UiTweens::Fade(*_settings.CreditsText, targetOpacity, time);
}

}  // namespace game
