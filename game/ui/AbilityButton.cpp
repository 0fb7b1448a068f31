/*
 * Turns the charge of the player's active ability into the fill of an icon and into whether the
 * button can be pressed. Construct has to hand over the abilities before Start, which reads them
 * once and either hides the object or subscribes FillImage. From then on charge events drive
 * FillImage, and Cast locks the button again.
 */
#include "game/ui/AbilityButton.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/skills/ActiveAbility.h"
#include "game/ui/PanelNumbers.h"

namespace game {

void AbilityButton::Start() {
    const bool hasAbility = _activeAbilities && _activeAbilities->HasAbility();
    GetGameObject().SetActive(hasAbility);
    if (!hasAbility) return;
    _button = GetComponent<eng::Button>();
    const std::string& icon = _activeAbilities->Ability()->AbilityIcon();
    // An ability without an icon name, or with one the library does not find, keeps the sprite the
    // scene set.
    if (const eng::Sprite* sprite = icon.empty() ? nullptr : eng::SpriteLibrary::Find(icon); sprite && _settings.AbilityIcon)
        _settings.AbilityIcon->SetSprite(sprite);
    // A charge raised before this moment is not heard: the button starts as the scene made it.
    _reloadProgressChanged = _activeAbilities->ReloadProgressChanged.Add(this, &AbilityButton::FillImage);
}

void AbilityButton::OnDisable() { _reloadProgressChanged.Remove(); }

void AbilityButton::FillImage(int progress, int maxProgress) {
    if (_settings.AbilityIcon) _settings.AbilityIcon->SetFillAmount(Fraction(progress, maxProgress));
    // Only the exact maximum unlocks the button: 3 of 5 just moves the fill, 5 of 5 also makes it
    // interactable.
    if (progress == maxProgress)
        if (auto* button = _button.Get()) button->SetInteractable(true);
}

void AbilityButton::Cast() {
    if (_activeAbilities) _activeAbilities->UseAbility();
    // Locking comes after the use, so it has the last word over a charge event raised during
    // UseAbility.
    if (auto* button = _button.Get()) button->SetInteractable(false);
}

}  // namespace game
