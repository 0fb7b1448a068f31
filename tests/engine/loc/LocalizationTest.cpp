/*
 * Checks how a package chooses its language and finds its texts. A language is chosen when a
 * source is set: the remembered choice first where the package remembers, then the system's
 * language, then English. Lookups go from the asked language to English and then to the key
 * itself, and warn on the way. The choice file and the locale variables outlive a single object,
 * so the fixture clears both around each test.
 */
#include <gtest/gtest.h>

#include "LocTestSupport.h"
#include "engine/core/Log.h"
#include "engine/loc/Localization.h"
#include "engine/store/DataFolder.h"

using namespace eng;

namespace {
// The sample data has two deliberate gaps: "Quit" has no Russian text, and Ukrainian and
// Belarusian exist merely as system languages that lead to Russian.
TranslationSource TwoLanguages() {
    TranslationSource s;
    s.AddLanguage("en", "English");
    s.AddLanguage("ru", "Русский").SystemLanguages = {"ru", "uk", "be"};
    s.Set("en", "Play", "Play");
    s.Set("ru", "Play", "Играть");
    s.Set("en", "Quit", "Quit");  // not translated yet
    return s;
}

class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Deleted before and after, so a choice left by another run cannot decide the start
        // language here, and none is left for the next test.
        DataFolder::Delete(Localization::ChoiceFile);
        _log = Log::AddListener([this](LogLevel level, const std::string& m) {
            if (level != LogLevel::Info) logged.push_back(m);
        });
    }
    void TearDown() override {
        // The listener holds a pointer to this fixture and must be gone before the fixture is
        // destroyed.
        Log::RemoveListener(_log);
        DataFolder::Delete(Localization::ChoiceFile);
    }
    // Built before SetUp runs, so the locale variables are already unset when a test creates its
    // first package.
    LocaleEnv env;
    std::vector<std::string> logged;
    int _log = 0;
};
}  // namespace

TEST_F(LocalizationTest, MissingKeysFallBackToEnglishThenToTheKeyWithOneWarningEach) {
    Localization loc;
    loc.SetSource(TwoLanguages());
    ASSERT_TRUE(loc.SetLanguage("ru"));
    EXPECT_EQ(loc.Translate("Play"), "Играть");
    EXPECT_EQ(loc.Translate("Play", "en"), "Play");
    EXPECT_TRUE(loc.Has("Play"));
    // Has looks at the current language alone: English has "Quit", but Russian does not. It also
    // logs nothing, as the check below shows.
    EXPECT_FALSE(loc.Has("Quit"));
    EXPECT_TRUE(logged.empty());

    EXPECT_EQ(loc.Translate("Quit"), "Quit");
    EXPECT_EQ(loc.Translate("Quit"), "Quit");
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("'Quit'"), std::string::npos) << logged[0];
    EXPECT_NE(logged[0].find("'ru'"), std::string::npos) << logged[0];

    EXPECT_EQ(loc.Translate("Nope"), "Nope");
    EXPECT_EQ(loc.Translate("Nope", "en"), "Nope");
    EXPECT_EQ(loc.Translate("Nope"), "Nope");
    // One warning for "Quit" in Russian, one for "Nope" in Russian and one for "Nope" in English.
    // The repeated calls add none.
    EXPECT_EQ(logged.size(), 3u) << "one warning per key and language";
    EXPECT_EQ(loc.Translate(""), "");
    EXPECT_EQ(loc.Translate("Play", "de"), "Play") << "an unknown language falls back too";
}

TEST_F(LocalizationTest, LanguageChangesRaiseTheEventOnlyWhenTheyChangeSomething) {
    Localization loc;
    std::vector<std::string> heard;
    // Added before the source is set, because setting the first source already raises the event.
    loc.LanguageChanged.Add([&](const std::string& code) { heard.push_back(code); });
    loc.SetSource(TwoLanguages());
    EXPECT_EQ(heard, (std::vector<std::string>{"en"})) << "the first source picks a language";
    EXPECT_TRUE(loc.SetLanguage("ru"));
    // Choosing the current language again succeeds but stays silent. The unknown "de" fails,
    // leaves Russian in place and logs the one warning counted below.
    EXPECT_TRUE(loc.SetLanguage("ru"));
    EXPECT_FALSE(loc.SetLanguage("de"));
    EXPECT_EQ(loc.CurrentLanguage(), "ru");
    EXPECT_EQ(heard, (std::vector<std::string>{"en", "ru"}));
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("'de'"), std::string::npos);
    EXPECT_FALSE(DataFolder::Exists(Localization::ChoiceFile)) << "this package does not remember";
}

TEST_F(LocalizationTest, StartLanguageFollowsTheSystemThenEnglish) {
    struct Case {
        const char* lang;
        const char* expect;
    };
    for (auto c : {Case{"ru_RU.UTF-8", "ru"}, Case{"uk_UA.UTF-8", "ru"}, Case{"be_BY", "ru"}, Case{"de_DE", "en"},
                   Case{"C", "en"}}) {
        env.Set("LANG", c.lang);
        // The start language is picked when the source is set, so each locale needs a new package.
        Localization loc;
        loc.SetSource(TwoLanguages());
        EXPECT_EQ(loc.CurrentLanguage(), c.expect) << c.lang;
    }
    TranslationSource noEnglish;
    // Setting a text for an unknown language adds that language. The variable still says "C" from
    // the last row and there is no English, so the package takes what the source has.
    noEnglish.Set("fr", "Play", "Jouer");
    Localization loc;
    loc.SetSource(std::move(noEnglish));
    EXPECT_EQ(loc.CurrentLanguage(), "fr");
}

TEST_F(LocalizationTest, ARememberingPackageKeepsThePlayersChoiceOverTheSystem) {
    env.Set("LANG", "ru_RU.UTF-8");
    {
        // The block ends this package before the next one starts, so the choice can reach it
        // through the file alone. Both see a Russian system, which makes the "en" below come from
        // the saved choice.
        Localization first(true);
        first.SetSource(TwoLanguages());
        EXPECT_EQ(first.CurrentLanguage(), "ru");
        first.SetLanguage("en");
    }
    Localization next(true);
    next.SetSource(TwoLanguages());
    EXPECT_EQ(next.CurrentLanguage(), "en");

    // A saved code that the source does not know is passed over, and the system's language decides
    // again.
    DataFolder::WriteAtomic(Localization::ChoiceFile, "xx");  // a language that is gone
    Localization again(true);
    again.SetSource(TwoLanguages());
    EXPECT_EQ(again.CurrentLanguage(), "ru");
}

TEST_F(LocalizationTest, TheSharedPackageHoldsTheGamesLanguagesAndRemembersTheChoice) {
    Localization& shared = Localization::Shared();
    EXPECT_EQ(shared.Languages(), (std::vector<std::string>{"en", "ru"}));
    EXPECT_EQ(&Localization::Shared(), &shared);
    std::string before = shared.CurrentLanguage();
    // Switches to the other language, whichever is current, because choosing the same one again
    // would not count as a change.
    ASSERT_TRUE(shared.SetLanguage(before == "ru" ? "en" : "ru"));
    EXPECT_EQ(DataFolder::ReadAll(Localization::ChoiceFile), shared.CurrentLanguage());
    EXPECT_NE(shared.Translate("MinerName"), "MinerName");
    // The shared package lives on after this test, so its language is put back for whatever runs
    // next.
    shared.SetLanguage(before);
}
