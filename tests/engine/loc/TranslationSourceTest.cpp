/*
 * Checks the data side of localization: turning locale names into language codes and loading a
 * folder of language files. The first loading test reads the game's own texts, while the second
 * writes small files into a temporary assets root to control names and errors. Lookups return
 * pointers that are null when nothing is found, so a test makes sure of the languages before it
 * follows one.
 */
#include <gtest/gtest.h>

#include <set>

#include "LocTestSupport.h"
#include "engine/loc/SystemLanguage.h"
#include "engine/loc/TranslationSource.h"

using namespace eng;

// Region, encoding and modifier are cut off and the rest is lower-cased: "be_BY@latin" gives "be"
// and "RU" gives "ru". "C" and "POSIX" name no language and give an empty code.
TEST(SystemLanguage, LocaleNamesGiveTheLanguageCode) {
    struct Case {
        const char* locale;
        const char* code;
    };
    for (auto c : {Case{"ru_RU.UTF-8", "ru"}, Case{"uk_UA", "uk"}, Case{"be_BY@latin", "be"}, Case{"en_US.UTF-8", "en"},
                   Case{"RU", "ru"}, Case{"de", "de"}, Case{"C", ""}, Case{"C.UTF-8", ""}, Case{"POSIX", ""}, Case{"", ""}})
        EXPECT_EQ(SystemLanguage::FromLocale(c.locale), c.code) << c.locale;
}

TEST(SystemLanguage, LcAllWinsOverLcMessagesOverLang) {
    LocaleEnv env;
    EXPECT_EQ(SystemLanguage::Code(), "");
    // The variables are set from the weakest to the strongest, so each new one has to override
    // those already there.
    env.Set("LANG", "ru_RU.UTF-8");
    EXPECT_EQ(SystemLanguage::Code(), "ru");
    env.Set("LC_MESSAGES", "uk_UA.UTF-8");
    EXPECT_EQ(SystemLanguage::Code(), "uk");
    env.Set("LC_ALL", "en_GB.UTF-8");
    EXPECT_EQ(SystemLanguage::Code(), "en");
    env.Set("LC_ALL", "");  // set but empty counts as unset
    EXPECT_EQ(SystemLanguage::Code(), "uk");
}

TEST(TranslationSource, TheGamesLanguagesLoadAndShareTheirKeys) {
    auto source = TranslationSource::LoadFolder("localization");
    // Has to stop the test on failure, because keysOf follows the pointer from FindLanguage
    // without a check.
    ASSERT_EQ(source.Languages(), (std::vector<std::string>{"en", "ru"}));
    auto keysOf = [&](const std::string& code) {
        std::set<std::string> keys;
        for (auto& [k, v] : source.FindLanguage(code)->Texts) keys.insert(k);
        return keys;
    };
    EXPECT_EQ(keysOf("en"), keysOf("ru")) << "every key is translated in both languages";
    EXPECT_FALSE(keysOf("en").empty());
    EXPECT_EQ(source.LanguageForSystem("uk"), "ru");
    EXPECT_EQ(source.LanguageForSystem("en"), "en");
    // No match gives an empty code here. Falling back to English is left to Localization.
    EXPECT_EQ(source.LanguageForSystem("de"), "");
}

TEST(TranslationSource, FolderFilesLoadInNameOrderAndErrorsNameFileAndField) {
    TempAssets assets;
    // Written before a.json, so an order taken from creation time would put Russian first and
    // fail.
    assets.Write("loc/b.json", R"({"language": "ru", "texts": {"Hi": "Привет"}})");
    assets.Write("loc/a.json", R"({"language": "en", "name": "English", "texts": {"Hi": "Hello"}})");
    assets.Write("loc/table.xml", "<Keys/>");  // other files of the folder are not languages
    auto source = TranslationSource::LoadFolder("loc");
    EXPECT_EQ(source.Languages(), (std::vector<std::string>{"en", "ru"}));
    EXPECT_EQ(*source.Find("ru", "Hi"), "Привет");
    // The Russian file has no "name", so its code serves as the display name.
    EXPECT_EQ(source.FindLanguage("ru")->DisplayName, "ru");
    EXPECT_EQ(source.Find("ru", "Bye"), nullptr);
    EXPECT_EQ(source.Find("de", "Hi"), nullptr);

    struct Case {
        const char* json;
        const char* field;
    };
    // The field is a path into the file, so a bad text is reported as "texts.Hi" and not just
    // "texts". The first row is valid by itself and fails because a.json, loaded earlier, already
    // holds English.
    const Case cases[] = {
        {R"({"language": "en", "texts": {}})", "language"},  // a second English
        {R"({"language": "", "texts": {}})", "language"},
        {R"({"texts": {}})", "language"},
        {R"({"language": "de", "texts": {"Hi": 5}})", "texts.Hi"},
        {R"({"language": "de", "texts": ["Hi"]})", "texts"},
        {R"({"language": "de"})", "texts"},
    };
    for (const auto& c : cases) {
        // Each row overwrites the same file while the two good ones stay, so the error can come
        // from c.json alone.
        assets.Write("loc/c.json", c.json);
        try {
            TranslationSource::LoadFolder("loc");
            // Reached when the load did not throw; without it, a bad file that was accepted would
            // pass unnoticed.
            ADD_FAILURE() << c.json;
        } catch (const AssetError& e) {
            EXPECT_EQ(e.File, "loc/c.json") << e.what();
            EXPECT_EQ(e.Field, c.field) << e.what();
        }
    }
    EXPECT_THROW(TranslationSource::LoadFolder("nowhere"), AssetError);
}
