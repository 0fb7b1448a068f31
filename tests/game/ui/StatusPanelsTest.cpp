#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/bosses/BaseBoss.h"
#include "game/core/Interactible.h"
#include "game/level/MapGenerator.h"
#include "game/player/PlayerInteractionZone.h"
#include "game/player/WeaponFixture.h"
#include "game/scenes/LevelHud.h"
#include "game/ui/BossUI.h"
#include "game/ui/BulletsPanel.h"
#include "game/ui/ColorGradient.h"
#include "game/ui/EnemiesCounterPanel.h"
#include "game/ui/EnemyHealthbar.h"
#include "game/ui/FillBar.h"
#include "game/ui/InteractButton.h"
#include "game/ui/MoneyPanel.h"
#include "support/GameTestSupport.h"

using namespace eng;

namespace {

// The search covers the panel's own object as well as its children, and `true` includes inactive
// ones, so a switched-off panel can still be read. The placeholder makes a missing label show up
// as a failed comparison instead of a null access.
std::string TextOf(const Component& panel) {
    // A panel's label is the only text below it.
    const Text* text = panel.GetGameObject().GetComponentInChildren<Text>(true);
    return text ? text->GetText() : "<no label>";
}

// A bar with a label and a filled image of its own, as the interface builds one.
struct BarParts {
    game::FillBar* Bar;
    Text* Label;
    Image* Fill;
};
// Returns pointers to parts owned by the scene. The fill image is set to filled mode before the
// bar gets it, since the tests read its fill amount.
BarParts AddBar(Scene& s) {
    auto& o = s.CreateObject("Bar");
    auto& label = o.CreateChild("Text").AddComponent<Text>("scene text");
    auto& fill = o.CreateChild("Fill").AddComponent<Image>();
    fill.SetFilled(FillMethod::Horizontal);
    return {&o.AddComponent<game::FillBar>(game::FillBar::Settings{&label, &fill}), &label, &fill};
}

class StatusPanelsTest : public testsupport::SceneTest {};

TEST_F(StatusPanelsTest, AFillBarShowsCurrentOverMaximumAndFillsByTheirRatio) {
    BarParts parts{};
    LoadScene([&](Scene& s) { parts = AddBar(s); });
    struct Case {
        int current, max;
        const char* label;
        float fill;
    };
    // The label shows the raw numbers while the fill is held to 0..1: 12 of 10 reads "12/10" but
    // fills to 1. A maximum of 0 gives an empty bar, even for 5 of 0, where a plain division would
    // not give a usable ratio.
    for (Case c : {Case{3, 10, "3/10", 0.3f}, Case{0, 10, "0/10", 0}, Case{10, 10, "10/10", 1}, Case{1, 3, "1/3", 1 / 3.0f},
                   Case{12, 10, "12/10", 1}, Case{0, 0, "0/0", 0}, Case{5, 0, "5/0", 0}}) {
        SCOPED_TRACE(c.label);
        parts.Bar->UpdateBar(c.current, c.max);
        EXPECT_EQ(parts.Label->GetText(), c.label);
        EXPECT_FLOAT_EQ(parts.Fill->FillAmount(), c.fill);
    }
}

TEST_F(StatusPanelsTest, AColourGradientBlendsBetweenItsKeysAndHoldsPastTheEnds) {
    game::ColorGradient gradient;
    // A gradient without keys has nothing to blend and gives white.
    EXPECT_EQ(gradient.Evaluate(0.5f), Color::White());
    gradient.Keys = {{0.2f, {1, 0, 0, 1}}, {0.6f, {0, 1, 0, 1}}, {1, {0, 0, 1, 0}}};
    struct Case {
        float time;
        Color expected;
    };
    // Time 0.4 lies halfway between the keys at 0.2 and 0.6, (0.4 - 0.2) / 0.4 = 0.5, so red and
    // green are 0.5 each. Time 0.8 is halfway between 0.6 and 1, where alpha blends as well, from
    // 1 to 0. Times -1 and 2 take the first and last key's colour.
    for (Case c : {Case{-1, {1, 0, 0, 1}}, Case{0.2f, {1, 0, 0, 1}}, Case{0.4f, {0.5f, 0.5f, 0, 1}}, Case{0.6f, {0, 1, 0, 1}},
                   Case{0.8f, {0, 0.5f, 0.5f, 0.5f}}, Case{2, {0, 0, 1, 0}}}) {
        SCOPED_TRACE(c.time);
        Color got = gradient.Evaluate(c.time);
        EXPECT_NEAR(got.r, c.expected.r, 1e-5f);
        EXPECT_NEAR(got.g, c.expected.g, 1e-5f);
        EXPECT_NEAR(got.b, c.expected.b, 1e-5f);
        EXPECT_NEAR(got.a, c.expected.a, 1e-5f);
    }
}

// The bullets label against a real inventory with two guns (pistol of 10, rifle of 30 bullets).
class BulletsPanelTest : public player_test::InventoryFixture {
protected:
    game::BulletsPanel* panel = nullptr;
    void SetUp() override {
        InventoryFixture::SetUp();
        LoadScene([this](Scene& s) {
            AddInventory(s);
            // The panel's settings carry only the label, so the inventory has to be in the
            // container before the panel is added.
            s.GetContainer().BindInstance<game::Inventory>(*inventory);
            auto& o = s.CreateObject("BulletsPanel");
            auto& label = o.AddComponent<Text>("scene text");
            panel = &o.AddComponent<game::BulletsPanel>(game::BulletsPanel::Settings{&label});
        });
        // The pickaxe holds slot 0, so the pistol lands in slot 1 with 4 bullets and the rifle in
        // slot 2 with 20.
        inventory->TakeWeapon("TestPistol", 4);
        inventory->TakeWeapon("TestRifle", 20);
    }
    // Looks the gun up anew on each call, so after a swap the same slot gives the new gun.
    game::Gun& GunIn(int slot) { return *inventory->Weapons().at(slot)->GetGun(); }
};

TEST_F(BulletsPanelTest, ThePickaxeShowsXOverXAndIgnoresTheGunShownBefore) {
    EXPECT_EQ(TextOf(*panel), "scene text") << "nothing is selected yet";
    inventory->SelectWeapon(1);
    EXPECT_EQ(TextOf(*panel), "4/10");
    GunIn(1).SetBulletsLeft(3);  // a shot
    EXPECT_EQ(TextOf(*panel), "3/10");

    inventory->SelectWeapon(0);
    EXPECT_EQ(TextOf(*panel), "X/X");
    EXPECT_EQ(panel->CurrentGun(), nullptr);
    // Half of the pistol's 10 is 5, which takes it from 3 to 8. The label must not show that until
    // the pistol is selected again.
    GunIn(1).RechargeAmmo(0.5f);  // ammunition from a broken stone while the pickaxe is out
    EXPECT_EQ(TextOf(*panel), "X/X");

    inventory->SelectWeapon(1);
    EXPECT_EQ(TextOf(*panel), "8/10") << "back on the gun, its count as it is now";
}

TEST_F(BulletsPanelTest, SwitchingGunsFollowsOnlyTheNewGun) {
    inventory->SelectWeapon(1);
    inventory->SelectWeapon(2);
    EXPECT_EQ(TextOf(*panel), "20/30");
    EXPECT_EQ(panel->CurrentGun(), &GunIn(2));
    GunIn(1).SetBulletsLeft(1);  // a late shot of the first gun
    EXPECT_EQ(TextOf(*panel), "20/30");
    GunIn(2).SetBulletsLeft(19);
    EXPECT_EQ(TextOf(*panel), "19/30");

    // The selected gun swapped out for a new one (a full list) is destroyed; the label follows the new gun.
    inventory->TakeWeapon("TestPistol", 9);
    EXPECT_EQ(TextOf(*panel), "9/10");
    RunFrames(1);  // the swapped-out gun is gone
    // Slot 2 now holds the new pistol, so this shows that the label is subscribed to it and did
    // not just read its count once.
    GunIn(2).SetBulletsLeft(8);
    EXPECT_EQ(TextOf(*panel), "8/10");
}

TEST_F(StatusPanelsTest, TheEnemiesLeftLabelFollowsTheCounterWhetherShownOrNot) {
    game::EnemiesCounter* counter = nullptr;
    game::EnemiesCounterPanel* panel = nullptr;
    LoadScene([&](Scene& s) {
        counter = &s.CreateObject("Counter").AddComponent<game::EnemiesCounter>();
        s.GetContainer().BindInstance<game::EnemiesCounter>(*counter);
        auto& o = s.CreateObject("EnemiesCounterPanel");
        panel = &o.AddComponent<game::EnemiesCounterPanel>(game::EnemiesCounterPanel::Settings{&o.AddComponent<Text>("")});
    });
    counter->AddEnemy();
    counter->AddEnemy();
    counter->AddEnemy();
    EXPECT_EQ(TextOf(*panel), "3/3");
    counter->RemoveEnemy();
    EXPECT_EQ(TextOf(*panel), "2/3");

    panel->GetGameObject().SetActive(false);
    counter->RemoveEnemy();
    panel->GetGameObject().SetActive(true);
    EXPECT_EQ(TextOf(*panel), "1/3") << "shown again, it reads the count of now";
    counter->RemoveEnemy();
    EXPECT_EQ(TextOf(*panel), "0/3") << "and goes on counting";
    panel->GetGameObject().SetActive(false);
    panel->GetGameObject().SetActive(true);
    counter->AddEnemy();
    EXPECT_EQ(TextOf(*panel), "1/4") << "and after another switch too";
}

// A boss that only raises its event: the bar is what is tested.
class EventBoss : public game::BaseBoss {
public:
    EventBoss() : BaseBoss("test", 100, {}) {}

protected:
    void Die() override {}
};

TEST_F(StatusPanelsTest, TheBossBarHearsTheBossOnceSwitchedOnAndSurvivesTheBoss) {
    game::BaseBoss* boss = nullptr;
    game::BossUI* bar = nullptr;
    Image* fill = nullptr;
    LoadScene([&](Scene& s) {
        boss = &s.CreateObject("Boss").AddComponent<EventBoss>();
        auto& o = s.CreateObject("BossUI");
        fill = &o.AddComponent<Image>();
        bar = &o.AddComponent<game::BossUI>(game::BossUI::Settings{boss, fill});
        o.SetActive(false);
    });
    boss->DamageReceived.Raise(90, 100);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 1) << "switched off, the bar heard nothing";
    bar->GetGameObject().SetActive(true);
    boss->DamageReceived.Raise(30, 100);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.3f);
    boss->DamageReceived.Raise(0, 100);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0);

    Active().Destroy(boss->GetGameObject());
    RunFrames(1);
    bar->GetGameObject().SetActive(false);
    bar->GetGameObject().SetActive(true);  // subscribing to a boss that is gone does nothing
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0);
}

TEST_F(StatusPanelsTest, TheCoinsShowAQuarterSecondAfterTheStartAndOnEveryChange) {
    game::PlayersMoney* money = nullptr;
    game::MoneyPanel* panel = nullptr;
    LoadScene([&](Scene& s) {
        money = &s.CreateObject("Player").AddComponent<game::PlayersMoney>();
        s.GetContainer().BindInstance<game::PlayersMoney>(*money);
        auto& o = s.CreateObject("MoneyPanel");
        panel = &o.AddComponent<game::MoneyPanel>(game::MoneyPanel::Settings{&o.AddComponent<Text>("scene text")});
    });
    money->SetMoney(7);  // as the player takes the run's coins: no event
    // The two waits fall on either side of the quarter second: after 0.2 s the scene's text still
    // stands, after 0.26 s the amount is shown.
    RunSeconds(0.2f);
    EXPECT_EQ(TextOf(*panel), "scene text");
    RunSeconds(0.06f);
    EXPECT_EQ(TextOf(*panel), "7");
    // From here the label changes without running time, because these calls raise the change
    // event: 7 + 3 = 10, then 10 - 4 = 6.
    money->AddMoney(3);
    EXPECT_EQ(TextOf(*panel), "10");
    ASSERT_TRUE(money->TryWihdrawMoney(4));
    EXPECT_EQ(TextOf(*panel), "6");
}

// The bar the interface puts under an enemy.
TEST_F(StatusPanelsTest, AnEnemyBarShowsOnlyWhileHurtColouredByHealthAndSitsAboveTheEnemy) {
    GameObject* enemy = nullptr;
    game::EnemyHealthbar* bar = nullptr;
    LoadScene([&](Scene& s) {
        enemy = &s.CreateObject("Enemy");
        enemy->GetTransform().SetPosition({3, -2});
        bar = &game::AddEnemyHealthbar(*enemy);
    });
    auto* slider = bar->GetGameObject().GetComponentInChildren<Slider>(true);
    ASSERT_NE(slider, nullptr);
    // The coloured image is reached through the slider's fill rectangle, the part whose colour
    // depends on health.
    Image* fill = slider->FillRect()->GetComponent<Image>();
    EXPECT_FALSE(slider->GetGameObject().ActiveSelf()) << "an unhurt enemy shows no bar";

    // The slider shows health as a share of the maximum, 1 / 4 = 0.25. Colours are compared only
    // with each other, so the exact shades can change without breaking the test.
    bar->SetHealth(1, 4);
    EXPECT_TRUE(slider->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(slider->Value(), 0.25f);
    Color low = fill->GetColor();
    bar->SetHealth(3, 4);
    EXPECT_FLOAT_EQ(slider->Value(), 0.75f);
    Color high = fill->GetColor();
    EXPECT_GT(high.g, low.g) << "more health is greener";
    EXPECT_LT(high.r, low.r);
    // Full health hides the bar again, just as before the first hit.
    bar->SetHealth(4, 4);
    EXPECT_FALSE(slider->GetGameObject().ActiveSelf());

    // Hurts the enemy again so the bar is visible while it follows; the frame after the move lets
    // it take its new place.
    bar->SetHealth(2, 4);
    enemy->GetTransform().SetPosition({-1, 5});
    RunFrames(1);
    // The bar belongs 1.1 world units above the enemy, so the offset is added before the
    // conversion to screen coordinates.
    Vector2 expected = Graphics::WorldToScreenPoint(Vector2{-1, 5} + Vector2{0, 1.1f});
    Vector2 placed = slider->GetComponent<RectTransform>()->ScreenPosition();
    EXPECT_NEAR(placed.x, expected.x, 0.01f);
    EXPECT_NEAR(placed.y, expected.y, 0.01f);
}

// Something usable, counting its uses.
class CountedUse : public game::Interactible {
public:
    int Uses = 0;
    game::PlayerInteractionZone* By = nullptr;
    // Keeps the zone as well as the count, so a test can tell that the button passed on the zone
    // it was given.
    void Interact(game::PlayerInteractionZone& zone) override {
        ++Uses;
        By = &zone;
    }
};

TEST_F(StatusPanelsTest, TheInteractButtonsTapUsesTheObjectOfferedWithTheZone) {
    game::LevelHudObjects hud;
    CountedUse* usable = nullptr;
    game::PlayerInteractionZone* zone = nullptr;
    LoadScene([&](Scene& s) {
        hud = game::BuildLevelHud(s, {});
        usable = &s.CreateObject("Chest").AddComponent<CountedUse>();
        zone = &s.CreateObject("Zone").AddComponent<game::PlayerInteractionZone>();
    });
    GameObject& object = hud.Interact->GetGameObject();
    EXPECT_FALSE(object.ActiveSelf()) << "hidden until something is in reach";
    // The links handed to the installer must name this same button, or another object would be
    // given the interactible.
    EXPECT_EQ(hud.InstallerLinks()._interactButton, hud.Interact);

    // The object and its zone are set before the button is shown, so the tap already has a target.
    hud.Interact->SetInteractible(usable, zone);
    object.SetActive(true);
    // Goes through the `Button` component instead of calling `Interact` directly, so the test also
    // covers the wiring made by `BuildLevelHud`.
    object.GetComponent<Button>()->Click();
    EXPECT_EQ(usable->Uses, 1);
    EXPECT_EQ(usable->By, zone);
}

}  // namespace
