/*
 * Looks up texts by key and keeps track of the current language. SetSource and SetLanguage both
 * change that language and raise LanguageChanged, but only SetLanguage writes the choice to the
 * data folder, where StartLanguage finds it again.
 */
#include "engine/loc/Localization.h"

#include <cctype>

#include "engine/core/Log.h"
#include "engine/loc/SystemLanguage.h"
#include "engine/store/DataFolder.h"

namespace eng {

Localization& Localization::Shared() {
    static Localization package(true);
    static bool loaded = false;
    if (!loaded) {
        package.LoadFolder();
        // Reached only when LoadFolder did not throw. Set any earlier, the flag would keep an
        // empty package after a failed load.
        loaded = true;
    }
    return package;
}

void Localization::SetSource(TranslationSource source) {
    _source = std::move(source);
    // The noted gaps belong to the old texts, so the new source gets its own warnings.
    _warned.clear();
    std::string start = StartLanguage();
    if (start != _current) {
        _current = start;
        LanguageChanged.Raise(_current);
    }
}

std::string Localization::StartLanguage() const {
    if (_rememberChoice) {
        if (auto saved = DataFolder::ReadAll(ChoiceFile)) {
            // Trailing white space is cut so that a file holding "ru" and a newline still matches
            // "ru". A code the source lacks falls through to the system language.
            std::string code = *saved;
            while (!code.empty() && std::isspace(static_cast<unsigned char>(code.back()))) code.pop_back();
            if (_source.HasLanguage(code)) return code;
        }
    }
    if (auto fromSystem = _source.LanguageForSystem(SystemLanguage::Code()); !fromSystem.empty()) return fromSystem;
    if (_source.HasLanguage(FallbackLanguage)) return FallbackLanguage;
    auto all = _source.Languages();
    return all.empty() ? "" : all.front();
}

bool Localization::SetLanguage(const std::string& code) {
    if (!_source.HasLanguage(code)) {
        Log::Error("Unknown language '" + code + "'; the language stays '" + _current + "'");
        return false;
    }
    if (code == _current) return true;
    _current = code;
    // A failed write is logged inside Remember, so the language still changes for this run.
    Remember(code);
    LanguageChanged.Raise(_current);
    return true;
}

void Localization::Remember(const std::string& code) const {
    if (!_rememberChoice) return;
    try {
        DataFolder::WriteAtomic(ChoiceFile, code);
    } catch (const std::exception& e) {
        Log::Error(std::string("Unable to save the language choice: ") + e.what());
    }
}

std::string Localization::Translate(const std::string& key, const std::string& language) const {
    if (key.empty()) return "";
    if (const std::string* text = _source.Find(language, key)) return *text;
    const std::string* fallback = language == FallbackLanguage ? nullptr : _source.Find(FallbackLanguage, key);
    // The second member of emplace's result is true only on the first insertion of this pair,
    // which limits the log to one warning. An empty text that exists was already returned above
    // and counts as no gap.
    if (_warned.emplace(language, key).second) {
        if (fallback)
            Log::Warning("No '" + language + "' text for key '" + key + "'; showing the '" + FallbackLanguage + "' one");
        else
            Log::Warning("No text for key '" + key + "' in '" + language + "'; showing the key");
    }
    return fallback ? *fallback : key;
}

}  // namespace eng
