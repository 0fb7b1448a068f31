/*
 * Checks a panel that, once switched on, writes the current credits in one label and counts the
 * gain since program start up to its full value in another. The fixture stores the start credits,
 * loads a scene with the panel switched off, then sets the current credits; the gain is the
 * difference, so this order matters. Opening the panel and sampling the gain label frame by frame
 * gives texts with their times, which the cases compare with the expected steps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/ui/Text.h"
#include "game/frame/SafePrefs.h"
#include "game/player/PlayerDataManager.h"
#include "game/player/PlayersMoney.h"
#include "game/ui/DeathPanel.h"
#include "support/GameTestSupport.h"

using namespace eng;

namespace {

constexpr float Dt = 0.01f;
constexpr const char* SceneGainText = "(+?)";  // what the scene puts in the gain label

// The panel with the money it reads and the run-data holder that knows the credits at program start.
class DeathPanelTest : public testsupport::SceneTest {
protected:
    game::DeathPanel* panel = nullptr;
    game::PlayersMoney* money = nullptr;
    Text* total = nullptr;
    Text* gain = nullptr;
    game::PlayerData runData;

    // Credits `start` when the program started and `now` when the panel opens.
    void Build(int start, int now) {
        ResetWorld();  // the holder lasts across loads: each case starts the program anew
        // Stored before the load, where the holder takes its start value; the later SetCredits
        // then moves only the current balance, which opens the gap the panel counts.
        game::SafePrefs::SetInt(game::PlayersMoney::CreditsKey, start);
        LoadPanel(true);
        money->SetCredits(now);
    }
    void LoadPanel(bool withRunDataHolder) {
        LoadScene([&, withRunDataHolder](Scene& s) {
            if (withRunDataHolder)
                s.CreateObject("PlayerDataManager").AddComponent<game::PlayerDataManager>(&runData);
            money = &s.CreateObject("Player").AddComponent<game::PlayersMoney>();
            s.GetContainer().BindInstance<game::PlayersMoney>(*money);
            auto& o = s.CreateObject("DeathPanel");
            total = &o.CreateChild("Total").AddComponent<Text>("");
            gain = &o.CreateChild("Gain").AddComponent<Text>(SceneGainText);
            panel = &o.AddComponent<game::DeathPanel>(game::DeathPanel::Settings{total, gain, nullptr});
            // Left off, so that counting starts when OpenAndWatch switches the object on and not
            // while the scene loads.
            o.SetActive(false);
        });
    }

    struct Shown {
        std::string Text;
        float At;  // seconds after the panel opened
    };
    // Opens the panel and collects every change of the gain label for `seconds`.
    std::vector<Shown> OpenAndWatch(float seconds = 1.5f) {
        std::vector<Shown> shown;
        panel->GetGameObject().SetActive(true);
        // Starts from the scene's text, not from what the label holds now, so a reopened panel
        // that still showed its old count would be recorded as a change.
        std::string last = SceneGainText;
        for (int frame = 0; frame <= static_cast<int>(seconds / Dt); ++frame) {
            if (gain->GetText() != last) shown.push_back({last = gain->GetText(), frame * Dt});
            RunFrames(1, Dt);
        }
        return shown;
    }
};

TEST_F(DeathPanelTest, TheGainIsCountedUpInFifthsOneStepEachTenthOfASecond) {
    struct Case {
        int start, now;
        std::vector<std::string> labels;
    };
    // The step is the gain divided by five without the rest, but at least 1. A gain of 13 gives
    // steps of 2 and a last one of 1 to land on 13, so seven labels; a gain of 4 would give 0 and
    // counts by 1.
    const std::vector<Case> cases = {
        {100, 113, {"(+2)", "(+4)", "(+6)", "(+8)", "(+10)", "(+12)", "(+13)"}},
        {0, 10, {"(+2)", "(+4)", "(+6)", "(+8)", "(+10)"}},
        {7, 12, {"(+1)", "(+2)", "(+3)", "(+4)", "(+5)"}},
        {20, 24, {"(+1)", "(+2)", "(+3)", "(+4)"}},
        {5, 8, {"(+1)", "(+2)", "(+3)"}},
        {0, 1, {"(+1)"}},
        {0, 29, {"(+5)", "(+10)", "(+15)", "(+20)", "(+25)", "(+29)"}},
        {40, 40, {}},  // no gain
        {40, 37, {}},  // credits spent in the hub
        {40, 10, {}},  // more than four spent: a negative step
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " -> " + std::to_string(c.now));
        Build(c.start, c.now);
        std::vector<Shown> shown = OpenAndWatch();
        EXPECT_EQ(total->GetText(), std::to_string(c.now)) << "the balance shows whatever the gain";
        ASSERT_EQ(shown.size(), c.labels.size());
        for (size_t i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(shown[i].Text, c.labels[i]);
            // Label i is due at i tenths of a second; one and a half frames, 0.015 s, are allowed
            // either way.
            EXPECT_NEAR(shown[i].At, 0.1f * static_cast<float>(i), Dt * 1.5f) << shown[i].Text;
        }
        if (c.labels.empty()) {
            EXPECT_EQ(gain->GetText(), SceneGainText);
        }
    }
}

TEST_F(DeathPanelTest, EachOpeningCountsAgainFromZero) {
    Build(0, 3);
    ASSERT_EQ(OpenAndWatch().size(), 3u);
    panel->GetGameObject().SetActive(false);
    money->SetCredits(4);
    std::vector<Shown> again = OpenAndWatch();
    // Four labels show a count from the start again; going on from the earlier (+3) would skip the
    // first ones.
    ASSERT_EQ(again.size(), 4u);
    EXPECT_EQ(again.front().Text, "(+1)");
    EXPECT_EQ(total->GetText(), "4");
}

TEST_F(DeathPanelTest, WithoutTheRunDataHolderTheBalanceShowsAndNothingIsCounted) {
    testsupport::LogCapture log;
    game::SafePrefs::SetInt(game::PlayersMoney::CreditsKey, 9);
    LoadPanel(false);
    // A holder left from an earlier case would supply a start value and hide what is tested here.
    ASSERT_EQ(game::PlayerDataManager::Instance(), nullptr);
    EXPECT_TRUE(OpenAndWatch().empty());
    EXPECT_EQ(total->GetText(), "9");
    EXPECT_TRUE(log.ErrorContains("PlayerDataManager"));
}

}  // namespace
