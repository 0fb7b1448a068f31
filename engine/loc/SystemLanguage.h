#pragma once
#include <string>

namespace eng {

// The user's language from the environment, as a lower-case ISO 639 code ("ru" for "ru_RU.UTF-8").
class SystemLanguage {
public:
    // From the first of LC_ALL, LC_MESSAGES and LANG that is set and not empty; "" when that one is
    // "C" or "POSIX" or nothing is set.
    static std::string Code();
    // "uk_UA.UTF-8", "be_BY@latin", "ru" -> "uk", "be", "ru"; "C", "POSIX", "" -> "".
    static std::string FromLocale(const std::string& locale);
};

}  // namespace eng
