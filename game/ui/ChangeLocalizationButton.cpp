/*
 * Steps through a list of languages and shows the matching flag. _currentLanguageId ties the two
 * lists together: Awake finds it from the package's current language, ChangeLanguage advances it,
 * and ShowIcon picks the sprite by it.
 */
#include "game/ui/ChangeLocalizationButton.h"

#include "engine/loc/Localization.h"
#include "engine/ui/Image.h"

namespace game {

ChangeLocalizationButton::ChangeLocalizationButton(Settings settings)
    : _languageIcon(settings.LanguageIcon),
      _localization(settings.Package),
      _languagesList(std::move(settings.LanguagesList)),
      _countryIcons(std::move(settings.CountryIcons)) {}

eng::Localization& ChangeLocalizationButton::Package() const {
    return _localization ? *_localization : eng::Localization::Shared();
}

void ChangeLocalizationButton::Awake() {
    // A language that is not in the list leaves the index at 0 and the icon as the scene made it.
    const std::string& current = Package().CurrentLanguage();
    for (size_t i = 0; i < _languagesList.size(); ++i)
        if (_languagesList[i] == current) {
            _currentLanguageId = static_cast<int>(i);
            ShowIcon();
            return;
        }
}

void ChangeLocalizationButton::ChangeLanguage() {
    // An empty list would also make the modulo below divide by zero.
    if (_languagesList.empty()) return;
    // With three languages the index runs 0, 1, 2, 0.
    _currentLanguageId = (_currentLanguageId + 1) % static_cast<int>(_languagesList.size());
    Package().SetLanguage(_languagesList[_currentLanguageId]);
    ShowIcon();
}

void ChangeLocalizationButton::ShowIcon() {
    auto* icon = _languageIcon.Get();
    // A language without an entry in the flag list keeps the flag shown before.
    if (icon && _currentLanguageId < static_cast<int>(_countryIcons.size())) icon->SetSprite(_countryIcons[_currentLanguageId]);
}

}  // namespace game
