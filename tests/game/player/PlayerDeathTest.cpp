#include <gtest/gtest.h>

#include <string>

#include "engine/core/Prefab.h"
#include "game/Game.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerDeath.h"
#include "game/player/PlayerHealth.h"
#include "game/scenes/PlayerBuilder.h"
#include "game/ui/DeathPanel.h"
#include "game/wiring/UIInstaller.h"
#include "support/GameTestSupport.h"

using namespace eng;

namespace {

// The level's player as the scene builder makes it, with or without a death panel in the interface.
class PlayerDeathTest : public testsupport::SceneTest {
protected:
    game::PlayerData runData;
    game::PlayerObjects player;
    GameObject* panel = nullptr;
    testsupport::LogCapture log;

    void SetUp() override {
        SceneTest::SetUp();
        game::RegisterGame();
    }
    void TearDown() override {
        SceneTest::TearDown();
        // Registered prefabs outlive a scene, so they are dropped here, once the scene that used
        // them is gone.
        Prefabs::Clear();
    }
    void Build(bool withPanel) {
        panel = nullptr;
        runData.CurrentHP = 1;  // the death before resets it
        runData.MaxHP = 10;
        LoadScene([&, withPanel](Scene& s) {
            game::PlayerBuildSettings settings;
            settings.RunData = &runData;
            player = game::BuildPlayer(s, settings);
            game::UIInstaller::Links ui;
            if (withPanel) {
                panel = &s.CreateObject("DeathPanel");
                ui._deathPanel = &panel->AddComponent<game::DeathPanel>();
                // Starts hidden, so being active later can only come from the death.
                panel->SetActive(false);
            }
            s.CreateObject("UIInstaller").AddComponent<game::UIInstaller>(ui);
        });
        RunFrames(1);
    }
    // The capture spans the whole test, so callers compare with a count taken earlier instead of
    // expecting an absolute number.
    int PanelLogs() {
        int n = 0;
        for (const auto& info : log.Infos()) n += info == "death panel would open";
        return n;
    }
};

TEST_F(PlayerDeathTest, TheDeathPanelComesTwoSecondsAfterTheDeathOnce) {
    for (bool withPanel : {true, false}) {
        SCOPED_TRACE(withPanel ? "with a death panel" : "without one");
        int logsBefore = PanelLogs();
        Build(withPanel);
        ASSERT_EQ(player.Health->HP(), 1);
        player.Health->TakeDamage(1);
        ASSERT_TRUE(player.Health->IsDead());
        auto* death = player.Root->GetComponent<game::PlayerDeath>();
        ASSERT_NE(death, nullptr);
        death->ResetProgress();  // a second call starts nothing more
        // 1.9 s and then 0.2 s more bracket the two-second delay. The further 3 s would expose a
        // second countdown.
        RunSeconds(1.9f);
        if (panel) {
            EXPECT_FALSE(panel->ActiveSelf());
        }
        EXPECT_EQ(PanelLogs(), logsBefore);
        RunSeconds(0.2f);
        if (panel) {
            EXPECT_TRUE(panel->ActiveSelf());
        }
        EXPECT_EQ(PanelLogs(), logsBefore + (withPanel ? 0 : 1));
        RunSeconds(3);
        EXPECT_EQ(PanelLogs(), logsBefore + (withPanel ? 0 : 1));
    }
}

}  // namespace
