/*
 * Derives a language code from the locale variables of the environment.
 */
#include "engine/loc/SystemLanguage.h"

#include <cctype>
#include <cstdlib>

namespace eng {

std::string SystemLanguage::FromLocale(const std::string& locale) {
    std::string code;
    for (char c : locale) {
        // Stops at the first character that is not a letter, so "ru_RU.UTF-8" gives "ru".
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (code == "c" || code == "posix") return "";
    return code;
}

std::string SystemLanguage::Code() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // The first non-empty variable decides alone: LC_ALL=C gives "" even if LANG names a
        // language.
        if (value && *value) return FromLocale(value);
    }
    return "";
}

}  // namespace eng
