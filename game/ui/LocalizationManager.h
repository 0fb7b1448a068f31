#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace eng {
class XmlTable;
}

namespace game {

// The game's own translation table for the fixed interface labels: an XML text asset loaded once per
// run into a table shared by every scene, and the selected language as an index, kept in the
// protected setting "LangID". Index 1 is chosen on a first start for Russian, Ukrainian or Belarusian
// systems, index 0 for any other.
class LocalizationManager : public eng::Component {
public:
    static constexpr const char* LangIdKey = "LangID";
    static constexpr const char* DefaultFile = "localization/Localization.xml";

    struct Settings {
        std::string LocalizationFile = DefaultFile;  // relative to the assets
    };

    LocalizationManager() : LocalizationManager(Settings{}) {}
    explicit LocalizationManager(Settings settings) : _localizationFile(std::move(settings.LocalizationFile)) {}

    // The key's translation in `languageId`, or in the selected language for -1. A key the table lacks,
    // a language past the key's translations, or no table at all give the key itself.
    static std::string GetTranslate(const std::string& key, int languageId = -1);
    // Selects a language at run time: labels are translated again and "LangID" is stored.
    static void SetLanguage(int id);
    static int SelectedLanguage() { return _selectedLanguage; }
    static void SetSelectedLanguage(int id) { _selectedLanguage = id; }
    static bool IsLoaded() { return _localization != nullptr; }
    // Raised by SetLanguage (and once a manager has chosen the language, for labels made before it).
    static eng::Event<>& OnLanguageChange();

    // Builds the shared table from this manager's file, replacing any. Throws XmlTableError or
    // AssetError naming the file when it cannot be read.
    void LoadLocalization();
    // Forgets the table and the selection (tests, tools).
    static void Unload();

    // The language index a first start picks for a system language code ("ru", "en", ...).
    static int LanguageIndexForSystem(const std::string& systemCode);

protected:
    void Awake() override;

private:
    std::string _localizationFile;
    static std::unique_ptr<eng::XmlTable> _localization;
    static int _selectedLanguage;
};

}  // namespace game
