#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "engine/di/MonoInstaller.h"
#include "engine/loc/LocalizedText.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/WeaponLoot.h"
#include "game/player/Inventory.h"
#include "game/scenes/InterfaceWidgets.h"
#include "game/ui/BulletsPanel.h"
#include "game/ui/InventoryPanel.h"
#include "game/ui/InventorySlot.h"
#include "game/ui/OpenItemPanel.h"
#include "game/weapons/Gun.h"
#include "game/weapons/Weapon.h"
#include "game/weapons/WeaponPrefabs.h"
#include "game/wiring/InstallerBinding.h"
#include "support/GameTestSupport.h"

using namespace eng;
using game::InventoryPanel;
using game::InventorySlot;

namespace {

// The direct child of a widget with that name, or null.
GameObject* ChildNamed(const Component& widget, const std::string& name) {
    for (Transform* child : widget.GetTransform().Children())
        if (child->GetGameObject().Name == name) return &child->GetGameObject();
    return nullptr;
}

// Puts the scene's inventory into the container. The installer is created before the inventory
// exists, so Build fills in the pointer afterwards.
class BindInventory : public MonoInstaller {
public:
    game::Inventory* Weapons = nullptr;
    void InstallBindings(Container& c) override { game::BindIfLinked(c, Weapons); }
};

// The level's row of weapon slots as the interface builds it, over the player's inventory with the
// real pickaxe (and, when asked, a pistol of 12 bullets taken as the run data hands it over).
class InventoryPanelTest : public testsupport::SceneTest {
protected:
    game::Inventory* inventory = nullptr;
    InventoryPanel* panel = nullptr;
    Text* bulletsLabel = nullptr;  // the bullets panel of the selected gun
    int selections = 0;

    void SetUp() override {
        SceneTest::SetUp();
        game::RegisterWeaponPrefabs();
    }

    void Build(bool withPistol) {
        LoadScene([&](Scene& s) {
            auto& bind = s.CreateObject("Installer").AddComponent<BindInventory>();
            auto& holder = s.CreateObject("WeaponHolder");
            auto& pickaxe = s.Instantiate(Prefabs::Get("Pickaxe"), std::nullopt, std::nullopt, &holder.GetTransform());
            game::Inventory::Settings weapons;
            weapons.Pickaxe = pickaxe.GetComponent<game::Weapon>();
            weapons.Weapons = {weapons.Pickaxe};
            inventory = bind.Weapons = &holder.AddComponent<game::Inventory>(weapons);
            panel = &game::AddInventoryPanel(game::AddSafeCanvas(s, "Canvas"));
            auto& bullets = s.CreateObject("BulletsPanel");
            bulletsLabel = &bullets.AddComponent<Text>("");
            bullets.AddComponent<game::BulletsPanel>(game::BulletsPanel::Settings{bulletsLabel});
        });
        inventory->WeaponSelected.Add([this] { ++selections; });
        if (withPistol) inventory->TakeWeapon("Pistol", 12);
    }

    InventorySlot& Slot(int i) const { return *panel->Slots().at(i); }
    float ScaleOf(int i) const { return Slot(i).GetTransform().LocalScale().x; }
    std::vector<float> Scales() const { return {ScaleOf(0), ScaleOf(1), ScaleOf(2)}; }
    void Tap(int i) const { Slot(i).ItemButton()->Click(); }
    Image& IconOf(int i) const { return *ChildNamed(Slot(i), "Icon")->GetComponent<Image>(); }
    // A slot without a label gives a text of its own, which keeps it apart from a slot whose label
    // is empty.
    std::string BulletsOf(int i) const {
        GameObject* label = ChildNamed(Slot(i), "Bullets");
        return label ? label->GetComponent<Text>()->GetText() : "<none>";
    }
};

TEST_F(InventoryPanelTest, SlotOneIsSelectedAMomentAfterTheStartAndOnlyItStandsLarger) {
    Build(true);
    // The start selection falls between 0.2 and 0.3 s after the load; both sides are checked, so
    // neither an instant selection nor a late one passes.
    RunSeconds(0.2f);
    EXPECT_EQ(inventory->CurrentWeapon(), nullptr) << "the inventory selects nothing by itself";
    EXPECT_EQ(panel->SelectedItemIndex(), -1);
    RunSeconds(0.1f);
    EXPECT_EQ(panel->SelectedItemIndex(), 1);
    EXPECT_EQ(inventory->CurrentWeapon(), inventory->Weapons()[1]);
    EXPECT_EQ(selections, 1);
    // By now the slot has finished growing. The comparison is exact, so the scale has to end on
    // 1.1 and not merely near it.
    RunSeconds(0.12f);
    EXPECT_EQ(Scales(), (std::vector<float>{1, 1.1f, 1}));
}

TEST_F(InventoryPanelTest, WithoutAGunNothingIsSelectedUntilThePlayerTapsASlot) {
    Build(false);
    // Past the time at which slot 1 is selected when it holds a gun.
    RunSeconds(0.5f);
    EXPECT_EQ(panel->SelectedItemIndex(), -1);
    EXPECT_EQ(inventory->CurrentWeapon(), nullptr);
    EXPECT_EQ(selections, 0);
    EXPECT_EQ(Scales(), (std::vector<float>{1, 1, 1}));
    Tap(0);
    EXPECT_TRUE(inventory->PickaxeEquipped());
    EXPECT_NE(inventory->CurrentWeapon(), nullptr);
}

TEST_F(InventoryPanelTest, TheSelectedSlotOrOneTheInventoryRefusesChangesNothing) {
    Build(true);
    RunSeconds(0.5f);
    ASSERT_EQ(panel->SelectedItemIndex(), 1);
    // Drops the start selection from the count, so that a 0 below means the taps raised no event.
    selections = 0;

    Tap(1);  // the selected one again: no selection event, no tween
    EXPECT_EQ(selections, 0);
    Tap(2);  // an empty slot: refused by the inventory
    EXPECT_EQ(selections, 0);
    RunSeconds(0.2f);
    EXPECT_EQ(panel->SelectedItemIndex(), 1);
    EXPECT_EQ(Scales(), (std::vector<float>{1, 1.1f, 1}));

    // An accepted tap, to show that the zeros above come from the refusals and not from taps that
    // do nothing.
    Tap(0);
    EXPECT_EQ(selections, 1);
    EXPECT_TRUE(inventory->PickaxeEquipped());
    RunSeconds(0.12f);
    EXPECT_EQ(Scales(), (std::vector<float>{1.1f, 1, 1}));
}

TEST_F(InventoryPanelTest, TheNumberKeysTapTheirSlotsButNotWhileTheGameIsPaused) {
    Build(true);
    // Fills slot 2, so the third key has something to select: Alpha1 to Alpha3 stand for slots 0
    // to 2.
    inventory->TakeWeapon("Shotgun", 5);
    testsupport::PressKey(Key::Alpha3);  // before the start selection, as a tap could be
    EXPECT_EQ(inventory->CurrentWeaponIndex(), 2);
    RunSeconds(0.3f);
    EXPECT_EQ(panel->SelectedItemIndex(), 1) << "the start selection still comes";
    testsupport::PressKey(Key::Alpha1);
    EXPECT_EQ(panel->SelectedItemIndex(), 0);
    EXPECT_TRUE(inventory->PickaxeEquipped());

    Time::SetTimeScale(0);
    testsupport::PressKey(Key::Alpha2);
    EXPECT_EQ(panel->SelectedItemIndex(), 0);
    Time::SetTimeScale(1);
    // The same key as during the pause, now obeyed: the time scale alone made the difference.
    testsupport::PressKey(Key::Alpha2);
    EXPECT_EQ(panel->SelectedItemIndex(), 1);
    EXPECT_EQ(inventory->CurrentWeapon(), inventory->Weapons()[1]);
}

TEST_F(InventoryPanelTest, ASlotShowsItsWeapon) {
    Build(true);
    EXPECT_EQ(IconOf(0).GetSprite(), game::WeaponTemplateIcon("Pickaxe")) << "the pickaxe is there from the start";
    EXPECT_TRUE(IconOf(0).GetGameObject().ActiveSelf());
    EXPECT_EQ(BulletsOf(0), "<none>") << "the pickaxe slot has no bullets label";
    ASSERT_NE(game::WeaponTemplateIcon("Pistol"), nullptr);
    EXPECT_EQ(IconOf(1).GetSprite(), game::WeaponTemplateIcon("Pistol"));
    EXPECT_TRUE(IconOf(1).GetGameObject().ActiveSelf());
    EXPECT_FALSE(IconOf(2).GetGameObject().ActiveSelf()) << "nothing in slot 2 yet";
    inventory->TakeWeapon("Shotgun", 7);
    inventory->TakeWeapon("LaserGun", 40);  // a full list swaps the selected slot
    EXPECT_EQ(IconOf(1).GetSprite(), game::WeaponTemplateIcon("LaserGun"));
}

// The labels of the two weapon slots after each thing that changes a gun's bullets or the slots.
TEST_F(InventoryPanelTest, SlotLabelsFollowTheirGunsAndAMeleeWeaponShowsNoCount) {
    Build(false);
    RunSeconds(0.3f);
    game::Gun* pistol = nullptr;
    game::Gun* shotgun = nullptr;
    auto gunIn = [&](int slot) { return inventory->Weapons().at(slot)->GetGun(); };
    struct Step {
        const char* what;
        std::function<void()> act;
        std::string slot1, slot2, inHand;
    };
    const Step steps[] = {
        {"nothing yet", [] {}, "", "", ""},
        {"a pistol taken with 12", [&] { inventory->TakeWeapon("Pistol", 12); pistol = gunIn(1); }, "12/60", "", ""},
        {"the pistol in hand", [&] { Tap(1); }, "12/60", "", "12/60"},
        {"a shot", [&] { pistol->SetBulletsLeft(pistol->BulletsLeft() - 1); }, "11/60", "", "11/60"},
        {"an ammunition box: half of the maximum", [&] { pistol->RechargeAmmo(0.5f); }, "41/60", "", "41/60"},
        {"a second gun into slot 2", [&] { inventory->TakeWeapon("Shotgun", 7); shotgun = gunIn(2); }, "41/60", "7/30", "41/60"},
        {"slot 2 in hand", [&] { Tap(2); }, "41/60", "7/30", "7/30"},
        {"the second gun shoots", [&] { shotgun->SetBulletsLeft(6); }, "41/60", "6/30", "6/30"},
        {"the first gun's late shot", [&] { pistol->SetBulletsLeft(40); }, "40/60", "6/30", "6/30"},
        {"a sword swapped for the gun in hand", [&] { inventory->TakeWeapon("Sword", 0); }, "40/60", "", "X/X"},
        {"the swapped-out gun changes no label", [&] { shotgun->SetBulletsLeft(2); }, "40/60", "", "X/X"},
        {"refilled to the top", [&] { pistol->RechargeAmmo(1); }, "60/60", "", "X/X"},
        {"a laser for the sword", [&] { inventory->TakeWeapon("LaserGun", 40); }, "60/60", "40/40", "40/40"},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(BulletsOf(1), step.slot1) << step.what;
        EXPECT_EQ(BulletsOf(2), step.slot2) << step.what;
        EXPECT_EQ(bulletsLabel->GetText(), step.inHand) << step.what;
        EXPECT_NE(bulletsLabel->GetText(), "0/0") << step.what;
        EXPECT_NE(BulletsOf(1), "0/0") << step.what;
        EXPECT_NE(BulletsOf(2), "0/0") << step.what;
    }
}

TEST_F(InventoryPanelTest, ASwitchedOffPanelStopsFollowingTheSlotsForGood) {
    Build(false);
    panel->GetGameObject().SetActive(false);
    // Taken while the panel is off, so missed. The shotgun comes after it is on again and is
    // missed as well: switching on neither catches up nor follows the slots again.
    inventory->TakeWeapon("Pistol", 12);
    panel->GetGameObject().SetActive(true);
    inventory->TakeWeapon("Shotgun", 7);
    EXPECT_FALSE(IconOf(1).GetGameObject().ActiveSelf());
    EXPECT_FALSE(IconOf(2).GetGameObject().ActiveSelf());
}

// The new-item banner, shown as the contraband shop shows it: switched on, then given its weapon.
class OpenItemPanelTest : public testsupport::SceneTest {
protected:
    game::OpenItemPanel* banner = nullptr;
    RectTransform* rect = nullptr;

    void SetUp() override {
        SceneTest::SetUp();
        game::RegisterWeaponPrefabs();
        LoadScene([&](Scene& s) { banner = &game::AddOpenItemPanel(game::AddSafeCanvas(s, "Canvas")); });
        rect = banner->GetComponent<RectTransform>();
    }
    void Show(const char* record) {
        // On a banner already showing, this changes nothing and Init alone swaps icon and name,
        // which is what the second-weapon case relies on.
        banner->GetGameObject().SetActive(true);
        banner->Init(Assets::Get<game::WeaponLoot>(std::string("weapons/") + record));
    }
    float Y() const { return rect->AnchoredPosition().y; }
    const Sprite* Icon() const {
        return ChildNamed(*banner, "Icon")->GetComponent<Image>()->GetSprite();
    }
    std::string NameKey() const {
        return ChildNamed(*banner, "Name")->GetComponent<LocalizedText>()->Key();
    }
};

TEST_F(OpenItemPanelTest, ItRisesShowsForThreeSecondsSinksAndSwitchesOffAtItsRestPlace) {
    const float rest = Y();
    // Two banner heights below the rest place: where the slide up begins and the slide down ends.
    const float low = rest - 2 * rect->Size().y;
    Show("Shotgun");
    EXPECT_FLOAT_EQ(Y(), low);
    EXPECT_EQ(Icon(), game::WeaponTemplateIcon("Shotgun"));
    EXPECT_EQ(NameKey(), "ShotgunName");

    struct Step {
        float at;   // seconds since it was switched on
        float y;    // where it stands then
        bool on;
    } steps[] = {{0.6f, rest, true}, {2.9f, rest, true}, {3.6f, low, true}, {3.9f, low, true}, {4.1f, rest, false}};
    // The moments count from the switch-on, so the loop runs only the differences: 0.6, 2.3, 0.7,
    // 0.3 and 0.2 s. The last two moments bracket the switch-off, after which the banner is back
    // at its rest height.
    float now = 0;
    for (const Step& step : steps) {
        RunSeconds(step.at - now);
        now = step.at;
        SCOPED_TRACE(step.at);
        EXPECT_NEAR(Y(), step.y, 1e-3f);
        EXPECT_EQ(banner->GetGameObject().ActiveSelf(), step.on);
    }
}

TEST_F(OpenItemPanelTest, ASecondWeaponWhileItShowsOnlyChangesWhatItShows) {
    const float rest = Y();
    Show("Shotgun");
    RunSeconds(2);
    Show("LaserGun");
    EXPECT_NEAR(Y(), rest, 1e-3f) << "no new slide";
    EXPECT_EQ(Icon(), game::WeaponTemplateIcon("LaserGun"));
    EXPECT_EQ(NameKey(), "LaserGunName");
    // This is 4.1 s after the first show but only 2.1 s after the second: a timer started anew
    // would still hold the banner on.
    RunSeconds(2.1f);
    EXPECT_FALSE(banner->GetGameObject().ActiveSelf()) << "the first show's time ends it";
}

}  // namespace
