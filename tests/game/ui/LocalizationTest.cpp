/*
 * Checks two separate translation paths: the game's own key table, read from XML by a manager
 * component, and a language package held in an `eng::Localization`. For the table, each test
 * writes a small XML file, loads a scene with a manager and labels, then reads the labels back.
 * The table and selected language are static and outlive a scene, and the choice is also kept in
 * the preferences, so both are reset before a test relies on a first start. One test reads the
 * shipped table directly, without a scene. The package tests drive a keyed label and a language
 * button without a manager in the scene.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/loc/Localization.h"
#include "engine/loc/LocalizedText.h"
#include "engine/loc/XmlTable.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/SafePrefs.h"
#include "game/ui/ChangeLocalizationButton.h"
#include "game/ui/KeyedLabel.h"
#include "game/ui/LocalizationManager.h"
#include "game/ui/LocalizationText.h"
#include "support/GameTestSupport.h"

using game::LocalizationManager;

namespace {

// Languages are addressed by the position of the child inside `Translates`, not by its tag: `A`
// and `En` are both index 0, `B` and `Ru` both index 1. `Twice` is there to show which duplicate
// counts and that an `Entry` is read like a `Key`, and `Play` carries inner markup that has to be
// stripped.
constexpr const char* Table = R"(<?xml version="1.0" encoding="utf-8"?>
<Keys>
  <Key Name="K"><Translates><A>A</A><B>B</B></Translates></Key>
  <!-- a comment between entries -->
  <Key Name="Twice"><Translates><A>first</A></Translates></Key>
  <Entry Name="Twice"><Translates><A>second</A><B>второй</B></Translates></Entry>
  <Key Name="Play"><Translates><En>Play <b>now</b></En><Ru>Играть</Ru></Translates></Key>
</Keys>
)";

class LocalizationTest : public testsupport::SceneTest {
protected:
    // Puts the static state back to a first start: no table loaded and no stored language. Without
    // the second step an index saved by an earlier test would win over the locale set here.
    void SetUp() override {
        SceneTest::SetUp();
        LocalizationManager::Unload();
        game::SafePrefs::DeleteKey(LocalizationManager::LangIdKey);
        // The process id keeps test processes that run at the same time from overwriting each
        // other's table.
        _file = std::filesystem::temp_directory_path() / ("cavebound-loc-" + std::to_string(::getpid()) + ".xml");
        // The temporary stream closes at the end of this statement, so the file is complete before
        // a scene reads it.
        std::ofstream(_file) << Table;
        SetSystemLanguage("en_GB.UTF-8");
    }
    void TearDown() override {
        LocalizationManager::Unload();
        std::filesystem::remove(_file);
        unsetenv("LC_ALL");
        SceneTest::TearDown();
    }
    static void SetSystemLanguage(const char* locale) { setenv("LC_ALL", locale, 1); }

    // A scene with a manager and, after it, labels with the given keys (none: the label's own text).
    std::vector<eng::Text*> LoadWithLabels(std::vector<std::optional<std::string>> keys, bool labelBeforeManager = false) {
        // The pointers belong to the scene's objects and are good only while that scene and its
        // labels live.
        std::vector<eng::Text*> labels;
        LoadScene([&](eng::Scene& scene) {
            auto addLabels = [&] {
                for (auto& key : keys) {
                    auto& o = scene.CreateObject("Label");
                    labels.push_back(&o.AddComponent<eng::Text>("Play"));
                    // No value and an empty string are different cases: without a key the label
                    // translates its own text "Play", while an empty key is passed on as a key.
                    if (key) o.AddComponent<game::LocalizationText>(*key);
                    else o.AddComponent<game::LocalizationText>();
                }
            };
            if (labelBeforeManager) addLabels();
            scene.CreateObject("Localization").AddComponent<LocalizationManager>(LocalizationManager::Settings{_file.string()});
            if (!labelBeforeManager) addLabels();
        });
        return labels;
    }

    std::filesystem::path _file;
};

TEST_F(LocalizationTest, LooksUpByKeyAndLanguageAndFallsBackToTheKey) {
    EXPECT_EQ(LocalizationManager::GetTranslate("K"), "K") << "no table yet";
    LoadWithLabels({});
    EXPECT_EQ(LocalizationManager::SelectedLanguage(), 0);
    EXPECT_EQ(LocalizationManager::GetTranslate("K"), "A");
    EXPECT_EQ(LocalizationManager::GetTranslate("K", 1), "B");
    LocalizationManager::SetSelectedLanguage(1);
    EXPECT_EQ(LocalizationManager::GetTranslate("K"), "B");
    EXPECT_EQ(LocalizationManager::GetTranslate("K", 0), "A") << "an explicit language wins";
    // `K` has translations 0 and 1 only, so index 2 falls back to the key instead of reading past
    // the end.
    EXPECT_EQ(LocalizationManager::GetTranslate("K", 2), "K") << "past the entry's translations";
    EXPECT_EQ(LocalizationManager::GetTranslate("Missing"), "Missing");
    EXPECT_EQ(LocalizationManager::GetTranslate("Twice", 0), "second") << "the later entry wins";
    EXPECT_EQ(LocalizationManager::GetTranslate("Play", 0), "Play now") << "inner text, tags removed";
}

TEST_F(LocalizationTest, AFirstStartPicksTheLanguageFromTheSystemAndStoresIt) {
    struct Case {
        const char* locale;
        int index;
    };
    // Russian, Ukrainian and Belarusian locales give index 1 and the others tried here give 0,
    // including the bare "C". "be_BY" shows that the encoding suffix is not needed.
    for (Case c : {Case{"ru_RU.UTF-8", 1}, Case{"uk_UA.UTF-8", 1}, Case{"be_BY", 1}, Case{"de_DE.UTF-8", 0}, Case{"C", 0}}) {
        // Both resets are needed in every round: the ru_RU round stores 1, and a later de_DE round
        // would otherwise start from that stored value instead of its locale.
        LocalizationManager::Unload();
        game::SafePrefs::DeleteKey(LocalizationManager::LangIdKey);
        SetSystemLanguage(c.locale);
        // A label of the scene shows the chosen language at once.
        auto after = LoadWithLabels({std::string("K")});
        EXPECT_EQ(LocalizationManager::SelectedLanguage(), c.index) << c.locale;
        EXPECT_EQ(game::SafePrefs::GetInt(LocalizationManager::LangIdKey, -1), c.index) << c.locale;
        EXPECT_EQ(after[0]->GetText(), c.index ? "B" : "A") << c.locale;
    }
    // Labels of the same scene as the manager, built before it.
    LocalizationManager::Unload();
    game::SafePrefs::DeleteKey(LocalizationManager::LangIdKey);
    SetSystemLanguage("ru_RU.UTF-8");
    // With the labels created first, the text can be right only if the manager's choice still
    // reaches labels that already exist.
    auto early = LoadWithLabels({std::string("K")}, true);
    EXPECT_EQ(early[0]->GetText(), "B");
}

TEST_F(LocalizationTest, AStoredLanguageWinsOverTheSystem) {
    game::SafePrefs::SetInt(LocalizationManager::LangIdKey, 1);
    SetSystemLanguage("en_US.UTF-8");
    auto labels = LoadWithLabels({std::string("K")});
    EXPECT_EQ(LocalizationManager::SelectedLanguage(), 1);
    EXPECT_EQ(labels[0]->GetText(), "B");
}

TEST_F(LocalizationTest, SetLanguageTranslatesEveryLabelAgainAndStoresTheChoice) {
    SetSystemLanguage("ru_RU.UTF-8");
    // One label for each kind of key: known, none, empty and unknown.
    auto labels = LoadWithLabels({std::string("K"), std::nullopt, std::string(""), std::string("Nope")});
    EXPECT_EQ(labels[0]->GetText(), "B");
    EXPECT_EQ(labels[1]->GetText(), "Играть") << "a label without a key translates its own text";
    EXPECT_EQ(labels[2]->GetText(), "") << "an empty key shows an empty text";
    EXPECT_EQ(labels[3]->GetText(), "Nope");
    LocalizationManager::SetLanguage(0);
    EXPECT_EQ(labels[0]->GetText(), "A");
    EXPECT_EQ(labels[1]->GetText(), "Play now");
    EXPECT_EQ(game::SafePrefs::GetInt(LocalizationManager::LangIdKey, -1), 0);

    // A new key takes effect at once, in the language selected now: `Twice` at index 0 is
    // "second".
    labels[0]->GetGameObject().GetComponent<game::LocalizationText>()->Localize("Twice");
    EXPECT_EQ(labels[0]->GetText(), "second");
    // A destroyed label no longer listens.
    labels[0]->GetGameObject().GetScene().Destroy(labels[0]->GetGameObject());
    // Lets the destruction take effect before the next language change; `labels[0]` must not be
    // used from here on.
    RunFrames(1);
    LocalizationManager::SetLanguage(1);
    EXPECT_EQ(labels[1]->GetText(), "Играть");
}

TEST_F(LocalizationTest, TheTableIsLoadedOncePerRun) {
    LoadWithLabels({});
    // Replaces the file without calling `Unload`, so a second read would show up as "changed" in
    // the lookup below.
    std::ofstream(_file) << "<Keys><Key Name=\"K\"><Translates><A>changed</A></Translates></Key></Keys>";
    LoadWithLabels({});
    EXPECT_EQ(LocalizationManager::GetTranslate("K", 0), "A");
}

// Guards the real data: each key needs a non-empty cell at index 0 and index 1. The size check
// stops the loop from passing on an empty table, and the asserts inside it protect the cell
// accesses that follow.
TEST(ShippedTranslationTable, EveryKeyHasEnglishAndRussian) {
    auto table = eng::XmlTable::Load(LocalizationManager::DefaultFile);
    ASSERT_GT(table.Size(), 10u);
    for (const auto& key : table.Keys()) {
        const auto* cells = table.Find(key);
        ASSERT_NE(cells, nullptr);
        ASSERT_GE(cells->size(), 2u) << key;
        EXPECT_FALSE((*cells)[0].empty()) << key;
        EXPECT_FALSE((*cells)[1].empty()) << key;
    }
    EXPECT_EQ(*table.Cell("Play", 1), "Играть");
}

// Holds a package with one key in three languages, starting in English. The source is filled
// before it is moved into the package, and the language is chosen once the package has it.
class PackageLabelsTest : public testsupport::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        eng::TranslationSource source;
        for (const char* code : {"en", "ru", "de"}) source.AddLanguage(code);
        source.Set("en", "MinerName", "Miner");
        source.Set("ru", "MinerName", "Шахтёр");
        source.Set("de", "MinerName", "Bergmann");
        _package.SetSource(std::move(source));
        _package.SetLanguage("en");
    }
    eng::Localization _package;
};

TEST_F(PackageLabelsTest, AKeyedLabelFollowsThePackagesLanguage) {
    eng::Text* label = nullptr;
    LoadScene([&](eng::Scene& scene) {
        label = &scene.CreateObject("Name").AddComponent<eng::Text>("?");
        game::AddKeyedLabel(*label, "MinerName", &_package);
    });
    EXPECT_EQ(label->GetText(), "Miner");
    _package.SetLanguage("ru");
    EXPECT_EQ(label->GetText(), "Шахтёр");
}

TEST_F(PackageLabelsTest, TheLanguageButtonCyclesTheListAndItsFlags) {
    eng::Sprite flags[3];
    game::ChangeLocalizationButton* button = nullptr;
    eng::Image* icon = nullptr;
    // Chosen before the button exists, so the button has to pick up index 1 from the package
    // rather than start at 0.
    _package.SetLanguage("ru");
    LoadScene([&](eng::Scene& scene) {
        auto& o = scene.CreateObject("LanguageButton");
        icon = &o.AddComponent<eng::Image>();
        button = &o.AddComponent<game::ChangeLocalizationButton>(game::ChangeLocalizationButton::Settings{
            icon, &_package, {"en", "ru", "de"}, {&flags[0], &flags[1], &flags[2]}});
    });
    EXPECT_EQ(button->CurrentLanguageId(), 1) << "starts at the package's language";
    EXPECT_EQ(icon->GetSprite(), &flags[1]);
    // From index 1 the taps go to 2, wrap to 0, then 1 and 2 again, so the wrap is passed once and
    // the cycle is seen to continue after it.
    const int expected[] = {2, 0, 1, 2};
    // Same order as the list given to the button, so one index picks the code and the flag.
    const std::string codes[] = {"en", "ru", "de"};
    for (int id : expected) {
        button->ChangeLanguage();
        EXPECT_EQ(button->CurrentLanguageId(), id);
        EXPECT_EQ(icon->GetSprite(), &flags[id]);
        EXPECT_EQ(_package.CurrentLanguage(), codes[id]);
    }
    EXPECT_EQ(LocalizationManager::SelectedLanguage(), 0) << "the game's own table keeps its language";
}

}  // namespace
