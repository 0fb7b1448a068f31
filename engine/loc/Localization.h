#pragma once
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/loc/TranslationSource.h"

namespace eng {

// The localization package: keyed texts, the current language and an event when it changes.
// A key missing in the current language shows the fallback language's text; missing there too, the
// key itself. Either way one warning per key and language is logged, so a gap is easy to spot.
class Localization {
public:
    static constexpr const char* DefaultFolder = "localization";
    static constexpr const char* FallbackLanguage = "en";
    // The player's choice, in the data folder (when this package remembers it).
    static constexpr const char* ChoiceFile = "language.txt";

    explicit Localization(bool rememberChoice = false) : _rememberChoice(rememberChoice) {}
    Localization(const Localization&) = delete;
    Localization& operator=(const Localization&) = delete;

    // The game's package: on first use it loads DefaultFolder (throwing AssetError on bad files, and
    // trying again on the next call) and selects the start language; it remembers the player's choice.
    static Localization& Shared();

    // Replaces the texts and selects the start language. Listeners hear of it if the language changed.
    void SetSource(TranslationSource source);
    void LoadFolder(const std::string& relative = DefaultFolder) { SetSource(TranslationSource::LoadFolder(relative)); }
    const TranslationSource& Source() const { return _source; }
    std::vector<std::string> Languages() const { return _source.Languages(); }

    const std::string& CurrentLanguage() const { return _current; }
    // False (and an error logged) for a language the source does not have; the current one stays.
    // Raises LanguageChanged only when the language really changes.
    bool SetLanguage(const std::string& code);
    // The remembered choice, else the language the system language asks for, else the fallback
    // language, else the first one.
    std::string StartLanguage() const;

    std::string Translate(const std::string& key) const { return Translate(key, _current); }
    std::string Translate(const std::string& key, const std::string& language) const;
    bool Has(const std::string& key) const { return _source.Find(_current, key) != nullptr; }

    // The new language's code.
    Event<const std::string&> LanguageChanged;

private:
    void Remember(const std::string& code) const;

    TranslationSource _source;
    std::string _current;
    bool _rememberChoice;
    mutable std::set<std::pair<std::string, std::string>> _warned;
};

}  // namespace eng
