/*
 * Stores the languages in a vector and finds them by a linear search on their code. Order matters:
 * the first language that lists a system code wins, and Languages reports the same order.
 * LoadFolder builds a fresh source by passing each file to LoadFile, which checks a whole language
 * before adding it.
 */
#include "engine/loc/TranslationSource.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Assets.h"

namespace eng {

TranslationSource::Language& TranslationSource::AddLanguage(const std::string& code, const std::string& displayName) {
    // A language already present is returned as it is, and displayName is then ignored.
    for (auto& l : _languages)
        if (l.Code == code) return l;
    // The new language answers to its own code as a system language. Adding another one may
    // reallocate the vector, so a returned reference must not be kept across additions.
    _languages.push_back(Language{code, displayName.empty() ? code : displayName, {code}, {}});
    return _languages.back();
}

void TranslationSource::Set(const std::string& language, const std::string& key, const std::string& text) {
    AddLanguage(language).Texts[key] = text;
}

const TranslationSource::Language* TranslationSource::FindLanguage(const std::string& code) const {
    for (auto& l : _languages)
        if (l.Code == code) return &l;
    return nullptr;
}

const std::string* TranslationSource::Find(const std::string& language, const std::string& key) const {
    const Language* l = FindLanguage(language);
    if (!l) return nullptr;
    auto it = l->Texts.find(key);
    return it == l->Texts.end() ? nullptr : &it->second;
}

std::vector<std::string> TranslationSource::Languages() const {
    std::vector<std::string> out;
    for (auto& l : _languages) out.push_back(l.Code);
    return out;
}

std::string TranslationSource::LanguageForSystem(const std::string& systemCode) const {
    if (systemCode.empty()) return "";
    for (auto& l : _languages)
        if (std::find(l.SystemLanguages.begin(), l.SystemLanguages.end(), systemCode) != l.SystemLanguages.end())
            return l.Code;
    return "";
}

void TranslationSource::LoadFile(const std::string& relative) {
    const Json& json = Assets::LoadJson(relative);
    AssetReader r(json, relative);
    Language language;
    language.Code = r.String("language");
    if (language.Code.empty()) r.Fail("language", "must not be empty");
    // Keeps codes unique; FindLanguage stops at the first match and would never reach a second
    // entry.
    if (HasLanguage(language.Code)) r.Fail("language", "'" + language.Code + "' is already given by another file");
    language.DisplayName = r.String("name", language.Code);
    language.SystemLanguages = r.StringArray("systemLanguages");
    // A missing field means the language's own code, whereas a list given as [] stays empty and
    // LanguageForSystem never picks this language.
    if (!r.Has("systemLanguages")) language.SystemLanguages = {language.Code};
    if (!r.Has("texts") || !json["texts"].is_object()) r.Fail("texts", "expected an object of texts by key");
    for (const auto& [key, text] : json["texts"].items()) {
        if (!text.is_string()) r.Fail("texts." + key, "expected a string");
        language.Texts[key] = text.get<std::string>();
    }
    // Added last, so a file that fails a check leaves the source unchanged.
    _languages.push_back(std::move(language));
}

TranslationSource TranslationSource::LoadFolder(const std::string& relative) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path folder = Assets::PathOf(relative);
    // The error_code overload returns false instead of throwing, so a missing folder is reported
    // as an AssetError.
    if (!fs::is_directory(folder, ec)) throw AssetError(relative, "", "the folder " + folder.string() + " is missing");
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back((fs::path(relative) / entry.path().filename()).generic_string());
    // Directory iteration has no specified order; sorting makes the order of languages, and so the
    // winner of a shared system code, repeatable.
    std::sort(files.begin(), files.end());
    TranslationSource source;
    for (const auto& f : files) source.LoadFile(f);
    return source;
}

}  // namespace eng
