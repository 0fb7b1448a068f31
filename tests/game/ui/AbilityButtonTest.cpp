/*
 * Follows the ability button through a cast and the recharge after it, using the player and the
 * interface that the game's own builders make. Build loads both into one scene and picks out the
 * parts; the tests then click the button or set the charge on ActiveAbilities, and read the result
 * from the button's state and the icon's fill. A cast disables the button, and only reaching the
 * full charge enables it again.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/Game.h"
#include "game/player/PlayerData.h"
#include "game/scenes/LevelHud.h"
#include "game/scenes/PlayerBuilder.h"
#include "game/skills/ActiveAbilities.h"
#include "game/skills/ActiveAbility.h"
#include "game/ui/AbilityButton.h"
#include "support/GameTestSupport.h"

using namespace eng;

namespace {

// The level's player as the scene builder makes it, and the interface's ability button.
class AbilityButtonTest : public testsupport::SceneTest {
protected:
    // The full charge is 10, so a progress of 7 fills the icon to 0.7.
    game::ActiveAbility ability{"MinerAbility", 10, "loot_credit"};
    game::PlayerData runData;
    game::ActiveAbilities* abilities = nullptr;
    game::AbilityButton* abilityButton = nullptr;
    Button* button = nullptr;
    Image* icon = nullptr;

    void SetUp() override {
        SceneTest::SetUp();
        game::RegisterGame();
        runData.CurrentHP = runData.MaxHP = 10;
    }
    void TearDown() override {
        SceneTest::TearDown();
        Prefabs::Clear();
    }
    // The ability has to be chosen before the scene loads, because the player is built from a
    // pointer to runData. Both runData and the ability are fixture members, so they last longer
    // than the test body that uses the scene.
    void Build(bool withAbility) {
        runData.Ability = withAbility ? &ability : nullptr;
        LoadScene([&](Scene& s) {
            game::PlayerBuildSettings settings;
            settings.RunData = &runData;
            game::BuildPlayer(s, settings);
            abilityButton = game::BuildLevelHud(s, {}).Ability;
        });
        abilities = Active().FindObjectOfType<game::ActiveAbilities>();
        button = abilityButton->GetComponent<Button>();
        // The icon is taken as the last Image under the button, inactive ones included. Another
        // Image placed after it would be picked instead.
        icon = abilityButton->GetGameObject().GetComponentsInChildren<Image>(true).back();
        RunFrames(1);
    }
    void Charge(int progress) { abilities->SetReloadProgress(progress); }
};

TEST_F(AbilityButtonTest, WithoutAnAbilityTheButtonHidesItself) {
    Build(false);
    EXPECT_FALSE(abilityButton->GetGameObject().ActiveSelf());
}

TEST_F(AbilityButtonTest, ACastDisablesTheButtonUntilTheChargeIsFullAgain) {
    Build(true);
    ASSERT_TRUE(abilityButton->GetGameObject().ActiveSelf());
    EXPECT_EQ(icon->GetSprite(), SpriteLibrary::Find("loot_credit")) << "the ability's icon";
    // The level starts charged; whether the button heard that or not, it starts usable and full.
    EXPECT_EQ(abilities->ReloadProgress(), 10);
    EXPECT_TRUE(button->Interactable());
    EXPECT_FLOAT_EQ(icon->FillAmount(), 1);

    button->Click();
    EXPECT_EQ(abilities->ReloadProgress(), 0) << "the cast spends the charge";
    EXPECT_FALSE(button->Interactable());
    EXPECT_FLOAT_EQ(icon->FillAmount(), 0);

    Charge(7);
    EXPECT_FLOAT_EQ(icon->FillAmount(), 0.7f);
    EXPECT_FALSE(button->Interactable());
    // If this tap still cast, the progress would drop from 7 to 0.
    button->Click();  // a tap on the disabled button
    EXPECT_EQ(abilities->ReloadProgress(), 7);

    Charge(12);  // clamped to the full charge
    EXPECT_FLOAT_EQ(icon->FillAmount(), 1);
    EXPECT_TRUE(button->Interactable());
    // Only a cast disables the button, so a drop from full to 4 leaves it usable.
    Charge(4);
    EXPECT_TRUE(button->Interactable()) << "a lower charge alone never disables it";
}

TEST_F(AbilityButtonTest, AButtonSwitchedOffStopsFollowingTheCharge) {
    Build(true);
    // The cast leaves the button disabled and the icon empty, so a full charge that still reached
    // it would change both.
    abilityButton->Cast();
    abilityButton->GetGameObject().SetActive(false);
    // Switching it on again does not make it follow the charge again: the progress goes to 10, and
    // the button stays as the cast left it.
    abilityButton->GetGameObject().SetActive(true);
    Charge(10);
    EXPECT_FALSE(button->Interactable());
    EXPECT_FLOAT_EQ(icon->FillAmount(), 0);
}

}  // namespace
