/*
 * Checks the player's coins and credits: refused and accepted withdrawals, the change events, the
 * floating counter and the balance left behind when the process dies in the middle of a change.
 * Each test calls Build, which creates the money component with or without a panel and records
 * both kinds of event for later comparison. Credits are kept in the settings store, so the store
 * is emptied before each test. The last test kills child processes at successive file updates and
 * rereads the file in the parent.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/store/DataFolder.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/player/PlayersMoney.h"
#include "game/ui/CreditsFloatingPanel.h"
#include "support/GameTestSupport.h"

using namespace eng;
using game::CreditsFloatingPanel;
using game::PlayersMoney;

namespace {

class CreditsAndCoinsTest : public testsupport::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        SettingsStore::DeleteAll();
    }

    // May be called again within a test: the pointers then refer to the new scene, while the
    // recorded events carry on. The handlers are added after the load, so events raised during it
    // are not recorded.
    void Build(bool withPanel = true) {
        LoadScene([&, withPanel](Scene& s) {
            PlayersMoney::Settings settings;
            if (withPanel) {
                auto& panelObject = s.CreateObject("CreditsFloatingPanel");
                icon = &s.CreateObject("Icon", &panelObject.GetTransform()).AddComponent<Image>();
                label = &s.CreateObject("Text", &panelObject.GetTransform()).AddComponent<Text>();
                icon->SetAlpha(0);
                label->SetAlpha(0);
                // The panel takes the icon and label through its settings, so both have to exist
                // before it.
                panel = &panelObject.AddComponent<CreditsFloatingPanel>(CreditsFloatingPanel::Settings{icon, label});
                panelObject.SetActive(false);
                settings.FloatingPanel = panel;
            }
            money = &s.CreateObject("Money").AddComponent<PlayersMoney>(settings);
        });
        money->MoneyChanged.Add([this](int m) { moneyEvents.push_back(m); });
        money->CreditsChanged.Add([this](int c) { creditEvents.push_back(c); });
    }
    // Needs a panel: after Build(false) on a fresh fixture the pointer is null.
    bool PanelShown() const { return panel->GetGameObject().ActiveSelf(); }

    PlayersMoney* money = nullptr;
    CreditsFloatingPanel* panel = nullptr;
    Image* icon = nullptr;
    Text* label = nullptr;
    std::vector<int> moneyEvents, creditEvents;
};

TEST_F(CreditsAndCoinsTest, AFirstStartHasNoCreditsAndRefusesEveryPurchase) {
    Build();
    EXPECT_EQ(money->Credits(), 0);
    EXPECT_FALSE(money->TryWithDrawCredits(1));
    EXPECT_FALSE(money->TryWihdrawMoney(1));
    EXPECT_TRUE(creditEvents.empty());
    EXPECT_FALSE(PanelShown());
}

// A negative price would pay the player: every withdrawal refuses it and changes nothing.
TEST_F(CreditsAndCoinsTest, NegativeAmountsAreRefusedByEveryWithdrawal) {
    Build();
    money->SetMoney(10);
    money->SetCredits(10);
    creditEvents.clear();
    struct Case {
        const char* What;
        // Lambdas without captures convert to this plain function pointer, so both currencies go
        // through the same checks.
        bool (*Pay)(PlayersMoney&, int);
    };
    const Case cases[] = {
        {"coins", [](PlayersMoney& m, int a) { return m.TryWihdrawMoney(a); }},
        {"credits", [](PlayersMoney& m, int a) { return m.TryWithDrawCredits(a); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        for (int amount : {-1, -1000}) EXPECT_FALSE(c.Pay(*money, amount)) << amount;
        EXPECT_TRUE(c.Pay(*money, 0)) << "a free item costs nothing";
    }
    EXPECT_EQ(money->Money(), 10);
    EXPECT_EQ(money->Credits(), 10);
    // The coin events were not cleared, so this single entry covers SetMoney and the free purchase
    // together.
    EXPECT_EQ(moneyEvents, (std::vector<int>{10}));
    // The list was cleared after the set-up, so both entries come from the free purchase: a
    // successful credit withdrawal reports the balance twice, even for an amount of 0.
    EXPECT_EQ(creditEvents, (std::vector<int>{10, 10}));
}

// The counter floats up on each change: 0.1 s fade in, held until 0.6 s, 0.1 s fade out, gone at 0.8 s.
TEST_F(CreditsAndCoinsTest, TheFloatingCounterShowsTheNewBalanceAndStartsOverOnTheNextCredit) {
    Build();
    money->SetCredits(3);
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(label->GetText(), "3");
    // Past the 0.1 s fade in and before the fade out at 0.6 s, so both parts are fully visible.
    RunSeconds(0.2f);
    EXPECT_FLOAT_EQ(icon->Alpha(), 1);
    EXPECT_FLOAT_EQ(label->Alpha(), 1);

    money->SetCredits(money->Credits() + 1);  // at 0.2 s: the show starts over
    EXPECT_EQ(label->GetText(), "4");
    RunSeconds(0.7f);  // 0.9 s: the first show would be over
    EXPECT_TRUE(PanelShown());
    EXPECT_FLOAT_EQ(label->Alpha(), 0) << "faded out 0.7 s into the second show";
    // Now 0.82 s into the second show, just past its end at 0.8 s.
    RunSeconds(0.12f);
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(money->IsShowingCredits());
}

TEST_F(CreditsAndCoinsTest, APurchaseShowsTheBalanceAfterIt) {
    Build();
    money->SetCredits(12);
    // Lets the first show run out, so the panel seen below was opened by the purchase.
    RunSeconds(1);
    creditEvents.clear();
    EXPECT_TRUE(money->TryWithDrawCredits(5));
    // Both events already carry 12 - 5 = 7; no listener is told the old balance.
    EXPECT_EQ(creditEvents, (std::vector<int>{7, 7}));
    EXPECT_EQ(label->GetText(), "7");
    EXPECT_TRUE(PanelShown());
}

TEST_F(CreditsAndCoinsTest, WithoutAPanelTheCreditsChangeUnseen) {
    Build(/*withPanel=*/false);
    money->SetCredits(2);
    EXPECT_EQ(money->Credits(), 2);
    EXPECT_FALSE(money->IsShowingCredits());
}

// The program dies while the balance changes: at the file update a purchase or a credit pickup makes,
// right before its rename or right after it. The next start reads the old balance or the new one,
// never 0, because the value and its check go into the file in that one update.
TEST_F(CreditsAndCoinsTest, ACrashWhileTheBalanceChangesLeavesTheOldOrTheNewOne) {
    struct Case {
        const char* What;
        std::function<void(PlayersMoney&)> Change;
        // The balance once the change is complete, starting from 12.
        int After;
    };
    const Case cases[] = {
        {"a purchase of 5", [](PlayersMoney& m) { m.TryWithDrawCredits(5); }, 7},
        {"a credit picked up", [](PlayersMoney& m) { m.SetCredits(m.Credits() + 1); }, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Build();
        money->SetCredits(12);
        int updates = 0;
        // A trial run that just counts the file updates the change makes. The hook is removed
        // again before the loop, so restoring the balance there is not counted.
        DataFolder::SetReplaceHook([&](const std::filesystem::path&, const std::filesystem::path&) { ++updates; });
        c.Change(*money);
        DataFolder::SetReplaceHook(nullptr);
        EXPECT_GE(updates, 1);
        // One round more than there are updates: with a single update, round 1 dies at it, while
        // round 2 never reaches its crash point and ends after the finished change.
        for (int crashAt = 1; crashAt <= updates + 1; ++crashAt) {
            SCOPED_TRACE("crash at file update " + std::to_string(crashAt));
            // Earlier rounds may have left the new balance in the file, so each one starts from 12
            // again.
            money->SetCredits(12);
            // The statement runs in a child process, so its changes to memory are lost and just
            // the file carries over to the parent.
            EXPECT_EXIT(
                {
                    int seen = 0;
                    DataFolder::SetReplaceHook([&](const std::filesystem::path&, const std::filesystem::path&) {
                        // Ends the process at once, without destructors or exit handlers that
                        // could still write something, much as a crash would.
                        if (++seen == crashAt) ::_exit(0);
                    });
                    c.Change(*money);
                    ::_exit(0);
                },
                ::testing::ExitedWithCode(0), "");
            // The parent still has its own 12 in memory; without rereading the file the check
            // would pass whatever the child left there.
            SettingsStore::Reload();  // as the next start of the program reads the file
            const int credits = money->Credits();
            EXPECT_TRUE(credits == 12 || credits == c.After) << credits;
        }
    }
}

}  // namespace
