#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Image;
class Localization;
struct Sprite;
}  // namespace eng

namespace game {

// The hub's language button: cycles the localization package's language through a list and shows
// that language's flag. The game's own table keeps the language it chose on the first start.
class ChangeLocalizationButton : public eng::Component {
public:
    struct Settings {
        eng::Image* LanguageIcon = nullptr;
        eng::Localization* Package = nullptr;  // null: the game's shared package
        std::vector<std::string> LanguagesList;
        std::vector<const eng::Sprite*> CountryIcons;  // one per language, same order
    };

    explicit ChangeLocalizationButton(Settings settings);

    // The button's action: the next language of the list, back to the first after the last.
    void ChangeLanguage();
    int CurrentLanguageId() const { return _currentLanguageId; }

protected:
    void Awake() override;

private:
    eng::Localization& Package() const;
    void ShowIcon();

    eng::Ref<eng::Image> _languageIcon;
    eng::Localization* _localization;
    std::vector<std::string> _languagesList;
    std::vector<const eng::Sprite*> _countryIcons;
    int _currentLanguageId = 0;
};

}  // namespace game
