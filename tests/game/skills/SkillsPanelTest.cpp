/*
 * Plays the bonus panel through from the end of a level to the next scene. The fixture offers four
 * bonuses for three cards; a test loads the level, shows the panel as an exit or a secret entrance
 * would, taps a card and the next-level button, and lets time run. The skill acts at once, but the
 * run data, the sound and the scene change follow 0.2 s later, so many tests look at both sides of
 * that wait. The choices already made live in the run data, which outlasts a level load.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "SkillsTestSupport.h"
#include "engine/loc/LocalizedText.h"
#include "engine/ui/Image.h"

using eng::AudioSettings;
using game::Bonus;

namespace {

class SkillsPanelTest : public skills_test::SkillsLevelTest {
protected:
    Bonus* aim = nullptr;
    Bonus* speed = nullptr;
    Bonus* moneyBag = nullptr;
    Bonus* injection = nullptr;

    // The base class sets up first, then the four bonuses are made and offered, so each LoadLevel
    // in the tests already finds them. Having one more than there are slots means a full deal
    // leaves one out.
    void SetUp() override {
        SkillsLevelTest::SetUp();
        aim = &MakeBonus("AimBuff", false);
        speed = &MakeBonus("SpeedUpBuff", false);
        moneyBag = &MakeBonus("MoneyBagBuff", true);
        injection = &MakeBonus("InjectionBuff", true);
        Offer({aim, speed, moneyBag, injection});
    }
    // Returned as a set because the deal is random: tests compare which bonuses were dealt and not
    // their order.
    std::set<Bonus*> Dealt() const {
        return {panel->BonusesOnPanel().begin(), panel->BonusesOnPanel().end()};
    }
    int Loads(int buildIndex) const { return ActiveIndex() == buildIndex ? 1 : 0; }
};

TEST_F(SkillsPanelTest, CardsSlideInOneAfterTheOther) {
    struct Case {
        const char* What;
        bool Secret;
        float Step;
    };
    for (Case c : {Case{"after a level exit", false, 0.25f}, Case{"after a secret entrance", true, 0.1f}}) {
        SCOPED_TRACE(c.What);
        LoadLevel();
        float rest[3], start[3];
        // The resting places are read before the panel is shown, since showing it moves the cards
        // to the left.
        for (size_t i = 0; i < 3; ++i) rest[i] = CardX(i);
        c.Secret ? ShowAfterSecretEntrance(SecretIndex) : ShowAfterExit();
        const float width = Card(0).GetComponent<eng::RectTransform>()->Size().x;
        for (size_t i = 0; i < 3; ++i) {
            start[i] = CardX(i);
            EXPECT_FLOAT_EQ(start[i], rest[i] - 2 * width) << "card " << i << " starts two widths to the left";
        }
        // Card i starts at (i + 1) × step and arrives 0.5 s later.
        const float dt = 0.01f;
        float clock = 0;
        // Runs on to time t, counted since the cards were placed. Half a frame of slack keeps the
        // summed rounding error from adding or losing a frame: 0.23 s is 23 frames. The clock only
        // goes forward, so the times asked for must not go back.
        auto until = [&](float t) {
            while (clock + dt / 2 < t) {
                RunFrames(1, dt);
                clock += dt;
            }
        };
        for (size_t i = 0; i < 3; ++i) {
            float begins = static_cast<float>(i + 1) * c.Step;
            // Looks two frames before the start and three frames after it, so a card that starts
            // early or late by more than that is caught.
            until(begins - 0.02f);
            EXPECT_FLOAT_EQ(CardX(i), start[i]) << "card " << i << " waits for its turn";
            until(begins + 0.03f);
            EXPECT_GT(CardX(i), start[i]) << "card " << i << " is on its way";
            EXPECT_LT(CardX(i), rest[i]);
        }
        until(3 * c.Step + 0.5f + 0.02f);
        for (size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(CardX(i), rest[i]) << "card " << i << " arrived";
    }
}

TEST_F(SkillsPanelTest, EachCardShowsADifferentBonusNotChosenBefore) {
    // One of four bonuses is taken, which leaves exactly three for three slots. Whatever the seed,
    // the same three must be dealt, and a repeated or already chosen one would change the set.
    runData.ActiveBonuses = {speed};
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        eng::Random::InitState(seed);
        LoadLevel();
        ShowAfterExit();
        EXPECT_EQ(Dealt(), (std::set<Bonus*>{aim, moneyBag, injection}));
        for (size_t i = 0; i < 3; ++i) {
            const Bonus* bonus = Card(i).GetBonus();
            EXPECT_EQ(bonus, panel->BonusesOnPanel()[i]) << "slot order";
            EXPECT_EQ(Card(i).GetComponent<eng::Image>()->GetSprite(), eng::SpriteLibrary::Find("card_frame"));
        }
    }
    // The keys are the skill name's stem.
    auto labels = Card(0).GetGameObject().GetComponentsInChildren<eng::LocalizedText>(true);
    // The labels are told apart by their order on the card, name first and description second, so
    // their number is checked before they are indexed.
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0]->Key(), Card(0).GetBonus()->SkillName() + "Name");
    EXPECT_EQ(labels[1]->Key(), Card(0).GetBonus()->SkillName() + "Description");
}

TEST_F(SkillsPanelTest, FewerBonusesLeftThanSlotsDealFewerCards) {
    runData.ActiveBonuses = {aim, speed};
    LoadLevel();
    ShowAfterExit();
    EXPECT_EQ(Dealt(), (std::set<Bonus*>{moneyBag, injection}));
    EXPECT_TRUE(Card(0).GetGameObject().ActiveSelf());
    EXPECT_TRUE(Card(1).GetGameObject().ActiveSelf());
    // Two bonuses fill the slots from the left, and the unused card is switched off instead of
    // being shown blank.
    EXPECT_FALSE(Card(2).GetGameObject().ActiveSelf()) << "the third slot stays empty";
    EXPECT_FALSE(panel->NextLevelButton()->ActiveSelf());
}

TEST_F(SkillsPanelTest, WithNothingLeftToOfferTheWayOnIsOpenAtOnce) {
    runData.ActiveBonuses = {aim, speed, moneyBag, injection};
    LoadLevel();
    ShowAfterExit();
    for (size_t i = 0; i < 3; ++i) EXPECT_FALSE(Card(i).GetGameObject().ActiveSelf());
    ASSERT_TRUE(panel->NextLevelButton()->ActiveSelf());
    TapNextLevel();
    // Waits 0.3 s, which is longer than the 0.2 s between the button and the scene change.
    RunSeconds(0.3f);
    EXPECT_EQ(ActiveIndex(), game::BuildIndex::LevelMap);
    EXPECT_EQ(runData.ActiveBonuses.size(), 4u) << "nothing recorded";
}

TEST_F(SkillsPanelTest, ALaterTapMovesThePickAndTheHighlight) {
    LoadLevel();
    ShowAfterExit();
    EXPECT_FALSE(panel->NextLevelButton()->ActiveSelf()) << "no way on before a pick";
    Tap(Card(0));
    EXPECT_TRUE(panel->NextLevelButton()->ActiveSelf());
    EXPECT_EQ(panel->SelectedBonus(), Card(0).GetBonus());
    Tap(Card(2));
    EXPECT_EQ(panel->SelectedBonus(), Card(2).GetBonus());
    const eng::Sprite* picked = eng::SpriteLibrary::Find("card_frame_selected");
    // Both checks run over all three cards, so they also prove that card 0 lost its mark when card
    // 2 was tapped.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(Card(i).IsSelected(), i == 2);
        EXPECT_EQ(Card(i).GetComponent<eng::Image>()->GetSprite() == picked, i == 2) << "card " << i;
    }
}

// Once the choice is being applied, taps on the cards and the button change nothing: one bonus, the
// one that was picked, is applied and recorded, and the panel leads on once.
TEST_F(SkillsPanelTest, TheChoiceStandsOnceTheNextLevelButtonIsPressed) {
    testsupport::LogCapture log;
    LoadLevel();
    ShowAfterExit();
    // The deal is random, so the slot of the money bonus is looked up. If it was not dealt, the
    // search ends one past the last card, at 3, and the assertion stops the test before Card is
    // called with it.
    size_t moneySlot = std::find(panel->BonusesOnPanel().begin(), panel->BonusesOnPanel().end(), moneyBag) -
                       panel->BonusesOnPanel().begin();
    ASSERT_LT(moneySlot, 3u);
    // Any other card will do; the remainder wraps round, so slot 2 gives 0.
    size_t other = (moneySlot + 1) % 3;
    Tap(Card(moneySlot));
    TapNextLevel();
    EXPECT_TRUE(panel->IsLeaving());
    Tap(Card(other));  // a second finger, a moment later
    TapNextLevel();
    // Called directly, past the button that is disabled by now, so the panel itself has to ignore
    // a second request.
    panel->ToNextLevel();
    EXPECT_EQ(panel->SelectedBonus(), moneyBag);
    EXPECT_FALSE(Card(other).IsSelected());
    for (size_t i = 0; i < 3; ++i) EXPECT_FALSE(Card(i).Button()->Interactable());
    EXPECT_FALSE(panel->NextLevelButton()->GetComponent<eng::Button>()->Interactable());

    // Halfway through the wait the player has 7 + 100 coins while the run data still holds 7.
    // Another 0.12 s makes 0.22 s, past the wait; a skill applied twice would show 207.
    RunSeconds(0.1f);
    EXPECT_EQ(money->Money(), 107) << "the skill ran at once";
    EXPECT_EQ(runData.Coins, 7) << "the run data is written only after the wait";
    RunSeconds(0.12f);
    EXPECT_EQ(ActiveIndex(), game::BuildIndex::LevelMap);
    EXPECT_EQ(runData.ActiveBonuses, (std::vector<Bonus*>{moneyBag}));
    EXPECT_EQ(runData.Coins, 107) << "applied once, saved once";
    auto infos = log.Infos();
    EXPECT_EQ(std::count(infos.begin(), infos.end(), "card chosen MoneyBagBuff"), 1);
}

// The world goes on under the panel: a player killed while it is open, or while the choice is being
// applied, leaves the run as the death reset it and the level to the death panel.
TEST_F(SkillsPanelTest, APlayerWhoDiesMeanwhileGoesNowhere) {
    for (bool beforeTheButton : {true, false}) {
        SCOPED_TRACE(beforeTheButton ? "dead before the button" : "dead during the wait");
        // The death in the first round changes the run data, so each round starts from new data.
        // It is set before LoadLevel, and 1 hit point lets a single point of damage kill.
        runData = game::PlayerData{};
        runData.CurrentHP = 1;
        runData.MaxHP = 10;
        LoadLevel();
        ShowAfterExit();
        Tap(Card(0));
        if (beforeTheButton) health->TakeDamage(1);
        TapNextLevel();
        // The choice is already being applied here, so the death has to stop a change of level
        // that is under way.
        if (!beforeTheButton) health->TakeDamage(1);
        ASSERT_TRUE(health->IsDead());
        RunSeconds(0.3f);
        EXPECT_EQ(ActiveIndex(), LevelIndex);
        EXPECT_TRUE(runData.ActiveBonuses.empty());
        // Saving the dead player's state after the wait would put 0 here, over the 10 that the
        // death wrote.
        EXPECT_EQ(runData.CurrentHP, 10) << "the death's reset stands, not a saved 0";
        EXPECT_FALSE(panel->GetGameObject().ActiveSelf()) << "out of the death panel's way";
        EXPECT_FLOAT_EQ(AudioSettings::GetMasterVolume(), 1);
    }
}

TEST_F(SkillsPanelTest, TheNextLevelButtonDoesNothingBeforeAPick) {
    LoadLevel();
    ShowAfterExit();
    panel->ToNextLevel();
    RunSeconds(0.3f);
    EXPECT_EQ(ActiveIndex(), LevelIndex);
    // The refused call must leave no trace: if the panel counted as leaving, the real choice below
    // would be ignored and the level would never change.
    EXPECT_FALSE(panel->IsLeaving());
    Choose(*Card(1).GetBonus());
    RunSeconds(0.3f);
    EXPECT_EQ(ActiveIndex(), game::BuildIndex::LevelMap);
}

TEST_F(SkillsPanelTest, ALevelExitLeadsToTheMapAndASecretEntranceIntoItsRoom) {
    LoadLevel();
    ShowAfterExit();
    // An exit leaves the scene id at 0, which leads to the map; a secret entrance passes the index
    // of its room, and the same button leads there.
    EXPECT_EQ(panel->SceneId(), 0);
    Choose(*Card(0).GetBonus());
    RunSeconds(0.3f);
    EXPECT_EQ(ActiveIndex(), game::BuildIndex::LevelMap);

    // The first choice is now recorded, and three of the four bonuses remain, so Card(0) is still
    // filled.
    LoadLevel();
    ShowAfterSecretEntrance(SecretIndex);
    Choose(*Card(0).GetBonus());
    RunSeconds(0.3f);
    EXPECT_EQ(ActiveIndex(), SecretIndex);
}

// The panel mutes the game while it is open, with sound on; it gives the sound back 0.2 s after the
// next-level button, and whenever else it closes.
TEST_F(SkillsPanelTest, TheSoundIsMutedWhileThePanelIsOpen) {
    LoadLevel();
    ShowAfterExit();
    EXPECT_FLOAT_EQ(AudioSettings::GetMasterVolume(), 0);
    Choose(*Card(0).GetBonus());
    RunSeconds(0.1f);
    EXPECT_FLOAT_EQ(AudioSettings::GetMasterVolume(), 0);
    RunSeconds(0.12f);
    EXPECT_FLOAT_EQ(AudioSettings::GetMasterVolume(), 1);

    struct Close {
        const char* What;
        std::function<void()> Act;
    };
    // Each action closes the panel without a choice. No frame runs between the action and the
    // volume check, so the sound has to be back at once and cannot depend on the 0.2 s wait.
    const Close closes[] = {
        {"the panel switched off", [&] { panel->GetGameObject().SetActive(false); }},
        {"the level left another way", [&] { eng::SceneManager::Instance().LoadSceneNow(game::BuildIndex::LevelMap); }},
        {"shown but never switched on, then the level left",
         [&] { eng::SceneManager::Instance().LoadSceneNow(game::BuildIndex::LevelMap); }},
    };
    for (const Close& close : closes) {
        SCOPED_TRACE(close.What);
        LoadLevel();
        // The way of opening is picked by the start of the row's text, so rewording that row needs
        // a change here too. Show alone already mutes, which is why leaving must restore the sound
        // even for a panel that never became active.
        if (std::string(close.What).starts_with("shown but")) {
            panel->Show(*player, *switcher, SecretIndex);
        } else {
            ShowAfterExit();
        }
        // Proves that the sound was really off, so the 1 afterwards can only come from the
        // closing.
        ASSERT_FLOAT_EQ(AudioSettings::GetMasterVolume(), 0);
        close.Act();
        EXPECT_FLOAT_EQ(AudioSettings::GetMasterVolume(), 1);
    }

    // With the sound off the panel leaves the volume alone, both ways.
    eng::SettingsStore::SetInt("SoundOn", 0);
    // A volume of 0.5 is neither the muted 0 nor the restored 1, so a write in either direction
    // would show.
    AudioSettings::SetMasterVolume(0.5f);
    LoadLevel();
    ShowAfterExit();
    EXPECT_FLOAT_EQ(AudioSettings::GetMasterVolume(), 0.5f);
    Choose(*Card(0).GetBonus());
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(AudioSettings::GetMasterVolume(), 0.5f);
}

}  // namespace
