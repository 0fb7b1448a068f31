/*
 * Loads the shared translation table, picks the language and answers lookups by key. The table and
 * the selected index are static, so a choice made in one scene holds in the next; labels listen to
 * the static event and fetch their text again when it is raised.
 */
#include "game/ui/LocalizationManager.h"

#include "engine/core/Assets.h"
#include "engine/loc/SystemLanguage.h"
#include "engine/loc/XmlTable.h"
#include "game/frame/SafePrefs.h"

namespace game {

std::unique_ptr<eng::XmlTable> LocalizationManager::_localization;
int LocalizationManager::_selectedLanguage = 0;

eng::Event<>& LocalizationManager::OnLanguageChange() {
    static eng::Event<> event;
    return event;
}

void LocalizationManager::Awake() {
    // Once per run: later managers use the table the first one loaded.
    if (!_localization) LoadLocalization();
    // A stored choice wins over the system language. A first start stores its pick, so a later
    // change of the system language has no effect.
    if (SafePrefs::HasKey(LangIdKey)) {
        _selectedLanguage = SafePrefs::GetInt(LangIdKey, 0);
    } else {
        _selectedLanguage = LanguageIndexForSystem(eng::SystemLanguage::Code());
        SafePrefs::SetInt(LangIdKey, _selectedLanguage);
    }
    // Labels of this scene built before the manager show the chosen language too.
    if (OnLanguageChange().HasListeners()) OnLanguageChange().Raise();
}

int LocalizationManager::LanguageIndexForSystem(const std::string& systemCode) {
    return systemCode == "ru" || systemCode == "uk" || systemCode == "be" ? 1 : 0;
}

void LocalizationManager::LoadLocalization() {
    // Dropped first, so a load that throws leaves no table and lookups return their keys.
    _localization.reset();
    _localization = std::make_unique<eng::XmlTable>(eng::XmlTable::Load(_localizationFile));
}

void LocalizationManager::Unload() {
    _localization.reset();
    _selectedLanguage = 0;
}

std::string LocalizationManager::GetTranslate(const std::string& key, int languageId) {
    const int language = languageId == -1 ? _selectedLanguage : languageId;
    if (!_localization || language < 0) return key;
    const std::string* text = _localization->Cell(key, static_cast<size_t>(language));
    return text ? *text : key;
}

void LocalizationManager::SetLanguage(int id) {
    _selectedLanguage = id;
    // Raised after the index is set, because listeners translate with the selected index.
    if (OnLanguageChange().HasListeners()) OnLanguageChange().Raise();
    SafePrefs::SetInt(LangIdKey, id);
}

}  // namespace game
