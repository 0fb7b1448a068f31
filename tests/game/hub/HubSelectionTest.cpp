#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Assets.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/store/DataFolder.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/frame/BuildIndex.h"
#include "game/frame/SafePrefs.h"
#include "game/hub/CharacterSelectPanel.h"
#include "game/hub/CharacterSelecter.h"
#include "game/hub/CharactersDatabase.h"
#include "game/hub/ContrabandItem.h"
#include "game/hub/ContrabandShop.h"
#include "game/hub/HubLayout.h"
#include "game/hub/MenuCharacter.h"
#include "game/hub/SaveManager.h"
#include "game/level/Arena.h"
#include "game/loot/BaseWeaponLootItem.h"
#include "game/loot/Chest.h"
#include "game/loot/WeaponsItemsDatabase.h"
#include "game/player/Inventory.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerDataManager.h"
#include "game/player/PlayersMoney.h"
#include "game/skills/ActiveAbilities.h"
#include "game/skills/ActiveAbility.h"
#include "game/ui/InteractButton.h"
#include "game/ui/OpenItemPanel.h"
#include "game/weapons/Whip.h"
#include "support/GameTestSupport.h"
#include "support/Pilot.h"
#include "support/game/InterfaceSceneTest.h"

using namespace game;
namespace fs = std::filesystem;

namespace {

// The real hub after the tutorial, played as a player would: figures and buttons are tapped where
// they stand on the 1280 x 720 screen, keys are pressed, and the hub's player walks by the pad's stick.
// The shipped unlock flags are put back after each test, as a new program would find them.
class HubSelectionTest : public testsupport::InterfaceSceneTest {
protected:
    void SetUp() override {
        InterfaceSceneTest::SetUp();
        for (PlayerData* c : CharactersDatabase::Default().Characters()) _characters[c] = c->Opened;
        for (WeaponLoot* w : WeaponsItemsDatabase::Default().Weapons()) _weapons[w] = w->Opened;
        for (const char* file : {"characters.json", "weapons.json"}) eng::DataFolder::Delete(file);
        eng::SettingsStore::SetInt("TutorialDone", 1);
    }
    void TearDown() override {
        eng::DataFolder::SetReplaceHook({});
        InterfaceSceneTest::TearDown();
        RestoreShippedFlags();
        for (const char* file : {"characters.json", "weapons.json"}) eng::DataFolder::Delete(file);
    }
    void RestoreShippedFlags() {
        for (auto& [c, opened] : _characters) c->Opened = opened;
        for (auto& [w, opened] : _weapons) w->Opened = opened;
    }

    // A program start: the start scene, which opens the hub.
    void StartProgram() {
        eng::SceneManager::Instance().LoadSceneNow(BuildIndex::Start);
        RunFrames(2);
        ASSERT_EQ(ActiveIndex(), BuildIndex::MainMenu);
    }
    // A new program: the shipped flags, the settings read again from their file.
    void RestartProgram() {
        eng::SceneManager::Instance().Reset();
        RestoreShippedFlags();
        eng::SettingsStore::Reload();
        StartProgram();
    }

    static PlayerData& Character(const std::string& skin) {
        for (PlayerData* c : CharactersDatabase::Default().Characters())
            if (c->SkinName == skin) return *c;
        throw std::runtime_error("no character " + skin);
    }
    static WeaponLoot& Weapon(const std::string& name) {
        for (WeaponLoot* w : WeaponsItemsDatabase::Default().Weapons())
            if (w->WeaponName == name) return *w;
        throw std::runtime_error("no weapon " + name);
    }

    eng::GameObject& Figure(const std::string& skin) { return *Active().Find("Figure" + skin); }
    bool Shown(const std::string& name) {
        eng::GameObject* object = Active().Find(name);
        return object && object->ActiveInHierarchy();
    }
    std::string PanelPrice() { return Active().Find("CharacterPrice")->GetComponent<eng::Text>()->GetText(); }
    int Credits() { return SafePrefs::GetInt(PlayersMoney::CreditsKey, 0); }
    eng::GameObject& HubPlayer() { return *Active().Find("Player"); }
    InteractButton& Interact() { return *Active().FindObjectOfType<InteractButton>(true); }

    void PressE() {
        testsupport::PressKey(eng::Key::E);
        RunFrames(1);
    }
    static eng::Vector2 Cell(eng::Vector2 floorCell) { return Arena::WorldPoint(floorCell); }
    const HubLayout& hub = HubLayout::Default();

private:
    std::map<PlayerData*, bool> _characters;
    std::map<WeaponLoot*, bool> _weapons;
};

TEST_F(HubSelectionTest, AFirstStartBuysTheCowboySelectsHimAndPlaysARunAsHimWhichTheNextProgramRemembers) {
    testsupport::LogCapture log;
    SafePrefs::SetInt(PlayersMoney::CreditsKey, 150);  // exactly his price
    StartProgram();
    PlayerData& cowboy = Character("Cowboy");
    ASSERT_FALSE(cowboy.Opened);
    EXPECT_TRUE(Shown("Finger")) << "the hint of a first start";
    EXPECT_FALSE(HubPlayer().ActiveSelf());
    EXPECT_NE(Figure("Cowboy").GetComponent<eng::SpriteRenderer>()->GetColor(), eng::Color::White()) << "locked: tinted";

    TapFigure("Cowboy");
    EXPECT_FALSE(Shown("Finger"));
    EXPECT_EQ(eng::SettingsStore::GetInt(MenuCharacter::FirstSelectDoneKey), 1);
    ASSERT_TRUE(Shown("CharacterPanel"));
    EXPECT_TRUE(Shown("BuyButton"));
    EXPECT_FALSE(Shown("SelectButton"));
    EXPECT_EQ(PanelPrice(), "150");
    EXPECT_EQ(Active().Find("CharacterName")->GetComponent<eng::Text>()->GetText(), "Cowboy");

    Tap("BuyButton");
    EXPECT_TRUE(cowboy.Opened);
    EXPECT_EQ(Credits(), 0) << "exact credits buy him";
    EXPECT_TRUE(Shown("SelectButton"));
    EXPECT_FALSE(Shown("BuyButton"));
    EXPECT_TRUE(fs::exists(eng::DataFolder::FileAt("characters.json")));

    Tap("SelectButton");
    EXPECT_FALSE(Shown("CharacterPanel"));
    EXPECT_FALSE(Figure("Cowboy").ActiveSelf()) << "the player takes the figure's place";
    ASSERT_TRUE(HubPlayer().ActiveSelf());
    EXPECT_EQ(HubPlayer().GetTransform().Position(), Figure("Cowboy").GetTransform().Position());
    EXPECT_TRUE(Shown("MovementJoystick"));
    EXPECT_TRUE(Shown("ChangeCharacterButton"));
    RunFrames(1);
    auto* body = HubPlayer().GetComponentInChildren<eng::Animator>();
    EXPECT_EQ(body->CurrentClip()->Name, "Cowboy_idle") << "dressed as the cowboy in the hub";
    EXPECT_EQ(PlayerDataManager::Instance()->ChosenPlayerData(), &cowboy);
    for (MenuCharacter* figure : Active().FindObjectsOfType<MenuCharacter>(true)) EXPECT_FALSE(figure->Enabled());

    // Down past the figures' row to the entrance, and in.
    const eng::Vector2 entrance = Cell(hub.Entrance());
    WalkHub({{HubPlayer().GetTransform().Position().x, entrance.y + 0.6f}, entrance});
    ASSERT_TRUE(Interact().GetGameObject().ActiveSelf()) << "the entrance is offered";
    PressE();
    ASSERT_EQ(ActiveIndex(), BuildIndex::LevelMap);
    EXPECT_EQ(levels.CurrentLevel, 0);
    EXPECT_EQ(runData.SkinName, "Cowboy");
    RunSeconds(3.05f);
    ASSERT_EQ(ActiveIndex(), levels.Levels()[0]->LevelBuildId());
    RunFrames(2);

    // The level's player is the cowboy: his clips and his whip.
    auto* abilities = Active().FindObjectOfType<ActiveAbilities>();
    ASSERT_NE(abilities, nullptr);
    ASSERT_TRUE(abilities->HasAbility());
    EXPECT_EQ(abilities->Ability()->AbilityName(), "CowboyAbility");
    eng::Animator* levelBody = abilities->GetGameObject().GetComponentInParent<eng::Animator>();
    ASSERT_NE(levelBody, nullptr);
    EXPECT_EQ(levelBody->CurrentClip()->Name, "Cowboy_idle");
    eng::Input::SetGamepadStick({1, 0});
    RunFrames(3);
    EXPECT_EQ(levelBody->CurrentClip()->Name, "Cowboy_run");
    eng::Input::SetGamepadStick({0, 0});
    auto* whip = Active().FindObjectOfType<Whip>(true);
    ASSERT_NE(whip, nullptr);
    EXPECT_FALSE(whip->GetGameObject().ActiveSelf());
    testsupport::PressKey(eng::Key::Q);
    RunFrames(1);
    EXPECT_TRUE(whip->GetGameObject().ActiveSelf()) << "Q lashes the whip";
    std::vector<std::string> infos = log.Infos();
    for (const char* line : {"character bought Cowboy for 150", "saved characters.json", "character selected Cowboy",
                             "dressed as Cowboy", "ability CowboyAbility"})
        EXPECT_NE(std::find(infos.begin(), infos.end(), line), infos.end()) << line;

    // The next program: the shipped flags lock him, the save file opens him again.
    RestartProgram();
    EXPECT_TRUE(cowboy.Opened);
    EXPECT_FALSE(Shown("Finger")) << "the first tap is remembered";
    EXPECT_EQ(Figure("Cowboy").GetComponent<eng::SpriteRenderer>()->GetColor(), eng::Color::White());
    TapFigure("Cowboy");
    EXPECT_TRUE(Shown("SelectButton"));
    EXPECT_FALSE(Shown("BuyButton"));
}

// Every state of the panel: locked or open, with enough credits or too few.
TEST_F(HubSelectionTest, ThePanelOffersSelectForAnOpenCharacterAndBuysALockedOneOnlyWithEnoughCredits) {
    const int price = Character("Scavenger").CostInShop;
    struct Case {
        bool Opened;
        int Credits;
        bool BuyShown;
        bool BoughtAfterTap;
        int CreditsAfter;
    };
    const Case cases[] = {
        {false, price + 7, true, true, 7},
        {false, price, true, true, 0},
        {false, price - 1, true, false, price - 1},
        {true, price + 7, false, false, price + 7},
        {true, 0, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Opened ? "open" : "locked") + ", " + std::to_string(c.Credits) + " credits");
        RestoreShippedFlags();
        eng::DataFolder::Delete("characters.json");
        Character("Scavenger").Opened = c.Opened;
        SafePrefs::SetInt(PlayersMoney::CreditsKey, c.Credits);
        StartProgram();
        TapFigure("Scavenger");
        ASSERT_TRUE(Shown("CharacterPanel"));
        EXPECT_EQ(Shown("BuyButton"), c.BuyShown);
        EXPECT_EQ(Shown("SelectButton"), !c.BuyShown);
        EXPECT_EQ(Shown("CharacterPrice"), c.BuyShown);
        if (c.BuyShown) {
            EXPECT_EQ(PanelPrice(), std::to_string(price));
            Tap("BuyButton");
            // A second press (the keys could still reach it) never charges twice.
            Active().FindObjectOfType<CharacterSelectPanel>(true)->BuyCharacter();
        }
        EXPECT_EQ(Character("Scavenger").Opened, c.Opened || c.BoughtAfterTap);
        EXPECT_EQ(Credits(), c.CreditsAfter);
        EXPECT_EQ(Shown("SelectButton"), c.Opened || c.BoughtAfterTap);
        EXPECT_EQ(fs::exists(eng::DataFolder::FileAt("characters.json")), c.BoughtAfterTap);
    }
}

TEST_F(HubSelectionTest, AnotherFigureTappedWhileZoomedRefillsThePanelAndBackKeepsAPurchase) {
    SafePrefs::SetInt(PlayersMoney::CreditsKey, 500);
    StartProgram();
    TapFigure("Cowboy");
    TapFigure("Miner");
    auto* panel = Active().FindObjectOfType<CharacterSelectPanel>(true);
    EXPECT_EQ(panel->SelectedCharacterData(), &Character("Miner"));
    EXPECT_TRUE(Shown("SelectButton")) << "the miner is open from the start";
    TapFigure("Scavenger");
    Tap("BuyButton");
    Tap("BackButton");
    EXPECT_FALSE(Shown("CharacterPanel"));
    EXPECT_TRUE(Character("Scavenger").Opened) << "Back keeps the purchase";
    TapFigure("Scavenger");
    Tap("SelectButton");
    EXPECT_EQ(HubPlayer().GetTransform().Position(), Figure("Scavenger").GetTransform().Position());
    EXPECT_EQ(PlayerDataManager::Instance()->ChosenPlayerData(), &Character("Scavenger"));
    // After a selection no figure answers.
    TapFigure("Miner");
    EXPECT_FALSE(Shown("CharacterPanel"));
}

TEST_F(HubSelectionTest, KeysAndThePadChooseBuyAndSelectAsTapsDo) {
    SafePrefs::SetInt(PlayersMoney::CreditsKey, 500);
    StartProgram();
    testsupport::PressKey(eng::Key::Right);  // the first figure
    RunFrames(1);
    auto* panel = Active().FindObjectOfType<CharacterSelectPanel>(true);
    ASSERT_TRUE(Shown("CharacterPanel"));
    EXPECT_EQ(panel->SelectedCharacterData(), &Character("Miner"));
    testsupport::PressKey(eng::Key::PadB);  // back
    RunFrames(1);
    EXPECT_FALSE(Shown("CharacterPanel"));
    testsupport::PressKey(eng::Key::D);  // the next figure
    RunFrames(1);
    EXPECT_EQ(panel->SelectedCharacterData(), &Character("Scavenger"));
    testsupport::PressKey(eng::Key::Enter);  // buy
    RunFrames(1);
    EXPECT_TRUE(Character("Scavenger").Opened);
    testsupport::PressKey(eng::Key::Space);  // the focus moved onto the select button that took its place
    RunFrames(1);
    EXPECT_EQ(PlayerDataManager::Instance()->ChosenPlayerData(), &Character("Scavenger"));
    EXPECT_TRUE(HubPlayer().ActiveSelf());
}

TEST_F(HubSelectionTest, APurchaseWhoseSaveFailsGivesTheCreditsBackAndLeavesTheCharacterLocked) {
    testsupport::LogCapture log;
    SafePrefs::SetInt(PlayersMoney::CreditsKey, 400);
    StartProgram();
    TapFigure("Cowboy");
    eng::DataFolder::SetReplaceHook([](const fs::path&, const fs::path&) { throw std::runtime_error("the disk is full"); });
    Tap("BuyButton");
    eng::DataFolder::SetReplaceHook({});
    EXPECT_FALSE(Character("Cowboy").Opened);
    EXPECT_EQ(Credits(), 400);
    EXPECT_TRUE(Shown("BuyButton"));
    EXPECT_TRUE(Active().Find("HubMessage")->GetTransform().Children()[0]->GetGameObject().ActiveSelf()) << "said on screen";
    EXPECT_TRUE(log.ErrorContains("Unable to save data due to: "));
    EXPECT_TRUE(log.ErrorContains("the purchase of Cowboy is undone"));
    EXPECT_FALSE(fs::exists(eng::DataFolder::FileAt("characters.json")));
}

TEST_F(HubSelectionTest, NothingBeforeAFigureIsTappedSelectsOrBuys) {
    SafePrefs::SetInt(PlayersMoney::CreditsKey, 400);
    StartProgram();
    auto* panel = Active().FindObjectOfType<CharacterSelectPanel>(true);
    panel->BuyCharacter();
    panel->SelectCharacter();
    EXPECT_FALSE(Active().FindObjectOfType<CharacterSelecter>()->SetPlayerData(Character("Miner")));
    EXPECT_EQ(Credits(), 400);
    EXPECT_FALSE(HubPlayer().ActiveSelf());
    for (PlayerData* c : CharactersDatabase::Default().Characters()) EXPECT_EQ(c->Opened, c->SkinName == "Miner");
}

// The shop offers the first locked weapons in database order, one per point, two at most.
TEST_F(HubSelectionTest, TheContrabandShopOffersTheFirstTwoLockedWeapons) {
    auto& weapons = WeaponsItemsDatabase::Default().Weapons();
    for (int locked : {0, 1, 2, 3, 5}) {
        SCOPED_TRACE(std::to_string(locked) + " locked");
        RestoreShippedFlags();
        std::vector<WeaponLoot*> expected;
        for (size_t i = 0; i < weapons.size(); ++i) {
            weapons[i]->Opened = static_cast<int>(i) >= locked;
            if (!weapons[i]->Opened && expected.size() < 2) expected.push_back(weapons[i]);
        }
        StartProgram();
        RunSeconds(3.2f);  // past the shop's own check: nothing is placed twice
        auto* shop = Active().FindObjectOfType<ContrabandShop>();
        auto items = shop->Items();
        ASSERT_EQ(items.size(), expected.size());
        for (size_t i = 0; i < items.size(); ++i) {
            EXPECT_EQ(items[i]->Weapon(), expected[i]);
            EXPECT_EQ(items[i]->GetTransform().Position(), Cell(hub.ItemsPoints[i]));
        }
        EXPECT_EQ(Active().FindObjectsOfType<ContrabandItem>(true).size(), expected.size());
    }
}

// Bought with exact credits, the unlock stays: it is saved, the banner shows it, and a chest of the
// run that follows gives it.
TEST_F(HubSelectionTest, AWeaponBoughtInTheShopIsKeptAndALaterChestGivesIt) {
    testsupport::LogCapture log;
    // Only the pickaxe and the miner's pistol are open: the sword and the shotgun are on sale.
    for (WeaponLoot* w : WeaponsItemsDatabase::Default().Weapons()) w->Opened = w->WeaponName == "Pickaxe" || w->WeaponName == "Pistol";
    eng::Random::InitState(7);
    WeaponLoot& sword = Weapon("Sword");
    SafePrefs::SetInt(PlayersMoney::CreditsKey, sword.CreditsCost());
    StartProgram();
    TapFigure("Miner");
    Tap("SelectButton");
    const eng::Vector2 from = HubPlayer().GetTransform().Position();
    const eng::Vector2 item = Cell(hub.ItemsPoints[0]);
    // Below the figures' row, across, and up to the stand.
    WalkHub({{from.x, from.y - 1.2f}, {item.x, from.y - 1.2f}, {item.x, item.y - 0.5f}});
    auto* shop = Active().FindObjectOfType<ContrabandShop>();
    ASSERT_EQ(shop->Items().size(), 2u);
    ContrabandItem* onSale = shop->Items()[0];
    ASSERT_EQ(onSale->Weapon(), &sword);
    ASSERT_EQ(Interact().CurrentInteractible(), onSale);
    EXPECT_TRUE(onSale->GetGameObject().GetComponentInChildren<eng::Text>(true)->GetGameObject().ActiveInHierarchy())
        << "the price shows while the player is near";
    PressE();
    EXPECT_TRUE(sword.Opened);
    EXPECT_EQ(Credits(), 0);
    EXPECT_FALSE(onSale->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Active().FindObjectOfType<OpenItemPanel>(true)->GetGameObject().ActiveSelf()) << "the banner shows it";
    EXPECT_TRUE(fs::exists(eng::DataFolder::FileAt("weapons.json")));
    PressE();  // nothing is left to buy there
    EXPECT_EQ(Credits(), 0);

    // Into a run: the first cave's chest gives the one unlocked weapon the miner does not carry.
    const eng::Vector2 entrance = Cell(hub.Entrance());
    WalkHub({{HubPlayer().GetTransform().Position().x, HubPlayer().GetTransform().Position().y - 0.8f},
          {entrance.x, entrance.y + 0.6f}, entrance});
    PressE();
    ASSERT_EQ(ActiveIndex(), BuildIndex::LevelMap);
    RunSeconds(3.05f);
    RunFrames(2);
    auto* chest = Active().FindObjectOfType<Chest>();
    ASSERT_NE(chest, nullptr);
    testsupport::Pilot pilot(Active());
    ASSERT_TRUE(pilot.GoTo(chest->GetTransform().Position()));
    ASSERT_TRUE(pilot.Fly([&] { return chest->IsOpened(); }, 60)) << "the walk reached the chest";
    pilot.Stop();
    auto pickups = Active().FindObjectsOfType<BaseWeaponLootItem>();
    ASSERT_EQ(pickups.size(), 1u);
    EXPECT_EQ(pickups.front()->Loot(), &sword);
    pilot.Wait(0.6f);
    // Round the open chest to whichever side of the pickup the grid reaches.
    const eng::Vector2 lying = pickups.front()->GetTransform().Position();
    bool offered = false;
    for (eng::Vector2 side : {eng::Vector2{0, 0}, eng::Vector2{0, -0.5f}, eng::Vector2{0.5f, 0}, eng::Vector2{-0.5f, 0}}) {
        if (!pilot.GoTo(lying + side)) continue;
        offered = pilot.Fly([&] { return Interact().CurrentInteractible() == pickups.front(); }, 8);
        if (offered) break;
    }
    ASSERT_TRUE(offered)
        << "player at " << pilot.Position().x << "," << pilot.Position().y << ", pickup at "
        << pickups.front()->GetTransform().Position().x << "," << pickups.front()->GetTransform().Position().y
        << ", chest at " << chest->GetTransform().Position().x << "," << chest->GetTransform().Position().y
        << ", offered " << (Interact().CurrentInteractible() ? Interact().CurrentInteractible()->GetGameObject().Name : "nothing");
    pilot.Stop();
    PressE();
    std::vector<std::string> infos = log.Infos();
    for (const char* line : {"weapon unlocked Sword for 5", "saved weapons.json", "weapon taken Sword"})
        EXPECT_NE(std::find(infos.begin(), infos.end(), line), infos.end()) << line;
}

TEST_F(HubSelectionTest, AWeaponWhoseSaveFailsStaysOnSaleAndTheCreditsComeBack) {
    testsupport::LogCapture log;
    SafePrefs::SetInt(PlayersMoney::CreditsKey, 100);
    StartProgram();
    TapFigure("Miner");
    Tap("SelectButton");
    const eng::Vector2 from = HubPlayer().GetTransform().Position();
    const eng::Vector2 item = Cell(hub.ItemsPoints[0]);
    WalkHub({{from.x, from.y - 1.2f}, {item.x, from.y - 1.2f}, {item.x, item.y - 0.5f}});
    ContrabandItem* onSale = Active().FindObjectOfType<ContrabandShop>()->Items().at(0);
    WeaponLoot* weapon = onSale->Weapon();
    eng::DataFolder::SetReplaceHook([](const fs::path&, const fs::path&) { throw std::runtime_error("the disk is full"); });
    PressE();
    eng::DataFolder::SetReplaceHook({});
    EXPECT_FALSE(weapon->Opened);
    EXPECT_EQ(Credits(), 100);
    EXPECT_TRUE(onSale->GetGameObject().ActiveSelf()) << "still on sale";
    EXPECT_TRUE(log.ErrorContains("is undone"));
    PressE();  // a second try with the disk back buys it, once
    EXPECT_TRUE(weapon->Opened);
    EXPECT_EQ(Credits(), 100 - weapon->CreditsCost());
}

}  // namespace
