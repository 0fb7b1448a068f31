/*
 * Checks that a label pushes its text out through a callback when it is added, when its key is set
 * and when the language changes. The fixture's package raises the change event and the labels in
 * its scene listen, with no frame needed in between. Hidden labels skip language changes and catch
 * up when shown.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/loc/Localization.h"
#include "engine/loc/LocalizedText.h"

using namespace eng;

namespace {
class LocalizedTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        TranslationSource s;
        s.Set("en", "Play", "Play");
        s.Set("ru", "Play", "Играть");
        s.Set("en", "Quit", "Quit");
        s.Set("ru", "Quit", "Выход");
        loc.SetSource(std::move(s));
        // Set outright because the start language would otherwise depend on the locale of the
        // machine running the tests.
        loc.SetLanguage("en");
    }
    // The callback keeps a reference to shown, so the string must outlive every later change of
    // language or key.
    LocalizedText& Label(const std::string& key, std::string& shown) {
        return scene.CreateObject("label").AddComponent<LocalizedText>(
            LocalizedText::Settings{key, [&shown](const std::string& t) { shown = t; }, &loc});
    }
    // Declared before the scene and so destroyed after it: the labels go while the package they
    // listen to still exists.
    Localization loc;
    Scene scene{0, "ui"};
};
}  // namespace

TEST_F(LocalizedTextTest, ShowsTheKeysTextAndFollowsTheLanguage) {
    std::string shown = "designer text";
    auto& label = Label("Play", shown);
    EXPECT_EQ(shown, "Play");
    loc.SetLanguage("ru");
    EXPECT_EQ(shown, "Играть");
    label.SetKey("Quit");
    EXPECT_EQ(shown, "Выход");
    EXPECT_EQ(label.Text(), "Выход");
    // Taking the key away blanks the text, unlike a label that never had one, which leaves the
    // designer's text alone.
    label.SetKey("");
    EXPECT_EQ(shown, "");
}

TEST_F(LocalizedTextTest, ALabelWithoutAKeyKeepsItsOwnText) {
    std::string shown = "designer text";
    auto& label = Label("", shown);
    loc.SetLanguage("ru");
    EXPECT_EQ(shown, "designer text");
    EXPECT_FALSE(label.HasKey());
}

TEST_F(LocalizedTextTest, ASwitchedOffLabelCatchesUpWhenSwitchedOn) {
    std::string shown;
    auto& label = Label("Play", shown);
    label.GetGameObject().SetActive(false);
    loc.SetLanguage("ru");
    EXPECT_EQ(shown, "Play") << "no work for hidden labels";
    label.GetGameObject().SetActive(true);
    EXPECT_EQ(shown, "Играть");

    label.GetGameObject().SetActive(false);
    label.SetKey("Quit");  // set while hidden: right at once
    EXPECT_EQ(shown, "Выход");
}

TEST_F(LocalizedTextTest, ADestroyedLabelNoLongerListens) {
    int calls = 0;
    auto& label = scene.CreateObject("label").AddComponent<LocalizedText>(
        LocalizedText::Settings{"Play", [&calls](const std::string&) { ++calls; }, &loc});
    EXPECT_EQ(calls, 1);
    scene.Destroy(label.GetGameObject());
    // Destroy just queues the object; the flush removes it now, without running a frame.
    scene.FlushDestroys();
    loc.SetLanguage("ru");
    EXPECT_EQ(calls, 1);
    // The listener has to be gone from the event, not merely quiet. The call count alone could not
    // tell the two apart.
    EXPECT_EQ(loc.LanguageChanged.Count(), 0u);
}
