/*
 * Checks speech that is typed into a bubble letter by letter when the player enters a trigger zone
 * and wiped when the player leaves. In the fixture's scene the zone's enter and exit events call
 * the dialog, which looks its line up in a small translation table under a key joined from skin
 * name, dialog name and the word Dialog. The cases start the line directly or through the zone,
 * then run frames and read the bubble, so their timing rests on the delay of 0.05 s a letter.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/loc/Localization.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Text.h"
#include "game/Game.h"
#include "game/player/InteractibleZone.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerDataManager.h"
#include "game/scenes/PlayerBuilder.h"
#include "game/ui/DialogZone.h"
#include "support/GameTestSupport.h"

using namespace game;

namespace {

TEST(DialogLettersTest, ALineIsSplitIntoWholeCodePoints) {
    struct Case {
        std::string Text;
        std::vector<std::string> Letters;
    };
    // Letters are code points, not bytes: the euro sign is three bytes and the emoji four, yet
    // each is one entry. The last line is joined from two literals because \xD0b in a single
    // literal would be read as one longer hex escape.
    const Case cases[] = {
        {"", {}},
        {"Hi!", {"H", "i", "!"}},
        {"Ой, да", {"О", "й", ",", " ", "д", "а"}},
        {"a€😀", {"a", "€", "😀"}},
        {std::string("a\xD0") + "b", {"a", "\xD0", "b"}},  // a cut sequence never swallows the next letter
    };
    for (const Case& c : cases) EXPECT_EQ(DialogZone::Letters(c.Text), c.Letters) << c.Text;
}

// The player walks into a zone whose reactions start and clear a speech bubble, as a scene wires it.
class DialogZoneTest : public testsupport::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        eng::Input::Reset();
        eng::Random::InitState(3);
        RegisterGame();
        runData.SkinName = "Miner";
        eng::TranslationSource texts;
        texts.AddLanguage("en");
        texts.AddLanguage("ru");
        texts.Set("en", "MinerGreetingDialog", "Twenty letters long!");
        texts.Set("ru", "MinerGreetingDialog", "Привет, шахтёр!");
        texts.Set("en", "MinerOtherDialog", "Other");
        package.SetSource(std::move(texts));
        package.SetLanguage("en");
    }
    void TearDown() override {
        eng::Input::Reset();
        SceneTest::TearDown();
    }

    void Build(const std::string& dialogName = "Greeting") {
        LoadScene([&, dialogName](eng::Scene& s) {
            s.CreateObject("PlayerDataManager").AddComponent<PlayerDataManager>(&runData);
            PlayerBuildSettings settings;
            settings.LoadWeapons = false;
            player = BuildPlayer(s, settings);
            auto& zoneObject = s.CreateObject("SpeechZone");
            zoneObject.SetLayer(eng::LayerMask::NameToLayer("Interactible"));
            // With a radius of 1 around x = 10, MovePlayerTo(10) puts the player inside the zone
            // and MovePlayerTo(0) well outside.
            zoneObject.GetTransform().SetPosition({10, 0});
            zoneObject.AddComponent<eng::CircleCollider2D>(1.0f).SetIsTrigger(true);
            auto& zone = zoneObject.AddComponent<InteractibleZone>();
            bubble = &s.CreateObject("Bubble").AddComponent<eng::Text>();
            dialog = &zoneObject.AddComponent<DialogZone>(DialogZone::Settings{dialogName, bubble, 0.05f, &package});
            zone.OnPlayerEnter.Add(dialog, &DialogZone::StartSpeak);
            zone.OnPlayerExit.Add(dialog, &DialogZone::ClearDialog);
        });
        RunFrames(1);
    }
    void MovePlayerTo(float x) {
        player.Root->GetTransform().SetPosition({x, 0});
        RunFrames(1);  // the contact comes with the next physics step
    }

    // The scene's components are given the addresses of the run data and the package, so both live
    // in the fixture and not in Build.
    PlayerData runData;
    eng::Localization package;
    PlayerObjects player;
    DialogZone* dialog = nullptr;
    eng::Text* bubble = nullptr;
};

TEST_F(DialogZoneTest, ALineOfTwentyLettersIsTypedInOneSecond) {
    Build();
    constexpr float Frame = 1.0f / 60;  // the headless game's frame: three frames a letter
    dialog->StartSpeak();
    RunFrames(2, Frame);
    EXPECT_EQ(bubble->GetText(), "");
    RunFrames(1, Frame);
    EXPECT_EQ(bubble->GetText(), "T") << "the first letter one letter's delay after the start";
    // This reaches frame 59: the 19th letter came at frame 57 and the 20th is due at frame 60.
    RunFrames(56, Frame);
    EXPECT_EQ(bubble->GetText(), "Twenty letters long") << "19 letters at 0.98 s";
    RunFrames(1, Frame);
    EXPECT_EQ(bubble->GetText(), "Twenty letters long!") << "complete at 1 s";
}

TEST_F(DialogZoneTest, ThePlayerSteppingInStartsTheLine) {
    Build();
    MovePlayerTo(10);
    RunSeconds(1.2f);
    EXPECT_EQ(bubble->GetText(), "Twenty letters long!");
}

TEST_F(DialogZoneTest, ARussianLineIsTypedWholeLetterByWholeLetter) {
    package.SetLanguage("ru");
    Build();
    MovePlayerTo(10);
    std::vector<std::string> shown;
    // Only changes are kept. The 15 letters need 0.75 s; a bubble that ever held half a letter, or
    // gained two in one frame, would make the list differ from the prefixes built below.
    for (int i = 0; i < 60; ++i) {
        RunFrames(1);
        if (shown.empty() || shown.back() != bubble->GetText()) shown.push_back(bubble->GetText());
    }
    EXPECT_EQ(shown.back(), "Привет, шахтёр!");
    std::string expected;
    std::vector<std::string> steps;
    for (const std::string& letter : DialogZone::Letters("Привет, шахтёр!")) steps.push_back(expected += letter);
    shown.erase(shown.begin());  // the empty bubble before the first letter
    EXPECT_EQ(shown, steps) << "every state of the bubble is a whole prefix";
}

TEST_F(DialogZoneTest, LeavingClearsTheBubbleForGood) {
    Build();
    MovePlayerTo(10);
    // Well short of the full second, so the player leaves in the middle of the line; the 1.5 s
    // afterwards would be ample for more letters to appear if typing went on.
    RunSeconds(0.3f);
    EXPECT_FALSE(bubble->GetText().empty());
    MovePlayerTo(0);
    EXPECT_EQ(bubble->GetText(), "");
    RunSeconds(1.5f);
    EXPECT_EQ(bubble->GetText(), "") << "the typing stopped with it";
}

TEST_F(DialogZoneTest, ANewLineStopsTheOneBeingTyped) {
    Build();
    dialog->StartSpeak();
    RunFrames(7);  // two letters typed, out of step with the letters of a new start
    dialog->StartSpeak();  // the scene starts the line again while it is being typed
    // One typing from the start again, not two writing over each other by turns.
    RunFrames(3);
    // At three frames a letter the old typing would have added its third letter at frame 9, and
    // the new one has its first at frame 10, so a lone T means the old one is gone.
    EXPECT_EQ(bubble->GetText(), "T");
    size_t longest = 1;
    for (int i = 0; i < 60; ++i) {
        RunFrames(1);
        // Bytes and letters agree here because the line is plain ASCII. Two typings at once would
        // make the length drop back at some frame.
        size_t now = bubble->GetText().size();
        EXPECT_GE(now, longest) << "frame " << i << ": " << bubble->GetText();
        longest = std::max(longest, now);
    }
    EXPECT_EQ(bubble->GetText(), "Twenty letters long!");
}

TEST_F(DialogZoneTest, AKeyWithNoTranslationSaysNothing) {
    // Asks for MinerMissingDialog, which neither language has; the bubble must stay empty and not
    // show the key.
    Build("Missing");
    MovePlayerTo(10);
    RunSeconds(1);
    EXPECT_EQ(bubble->GetText(), "");
}

TEST_F(DialogZoneTest, OnlyThePlayerSetsTheZoneOff) {
    Build();
    // Something else on the player's layer comes by, without the player's movement.
    auto& stranger = Active().CreateObject("Stranger");
    stranger.SetLayer(eng::LayerMask::NameToLayer("Player"));
    stranger.GetTransform().SetPosition({10, 0});
    stranger.AddComponent<eng::Rigidbody2D>();
    stranger.AddComponent<eng::CircleCollider2D>(0.3f);
    // Long enough for several letters, had the contact alone started the line.
    RunSeconds(0.5f);
    EXPECT_EQ(bubble->GetText(), "");
}

}  // namespace
