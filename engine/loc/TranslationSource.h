#pragma once
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

// Texts by key for each language. A language file is a JSON object:
//   {"language": "ru", "name": "Русский", "systemLanguages": ["ru", "uk", "be"], "texts": {key: text}}
// where "systemLanguages" lists the system languages that pick this language on a first start
// (default: just its own code).
class TranslationSource {
public:
    struct Language {
        std::string Code;
        std::string DisplayName;
        std::vector<std::string> SystemLanguages;
        std::unordered_map<std::string, std::string> Texts;
    };

    // Adds the language (or returns the one of that code).
    Language& AddLanguage(const std::string& code, const std::string& displayName = "");
    void Set(const std::string& language, const std::string& key, const std::string& text);
    const std::string* Find(const std::string& language, const std::string& key) const;

    bool HasLanguage(const std::string& code) const { return FindLanguage(code) != nullptr; }
    const Language* FindLanguage(const std::string& code) const;
    // Codes in the order they were added.
    std::vector<std::string> Languages() const;
    // The first language that lists this system language, or "".
    std::string LanguageForSystem(const std::string& systemCode) const;

    // One language file, relative to the assets root. Throws AssetError naming the file and field
    // (also when its language is already in this source).
    void LoadFile(const std::string& relative);
    // Every *.json file of the folder (relative to the assets root), in file-name order.
    static TranslationSource LoadFolder(const std::string& relative);

private:
    std::vector<Language> _languages;
};

}  // namespace eng
