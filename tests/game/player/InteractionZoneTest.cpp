#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Prefab.h"
#include "engine/di/MonoInstaller.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/store/SettingsStore.h"
#include "game/core/Interactible.h"
#include "game/enemies/EnemiesCounter.h"
#include "game/level/MapGenerator.h"
#include "game/loot/LootItem.h"
#include "game/player/Inventory.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerInteractionZone.h"
#include "game/player/PlayersMoney.h"
#include "game/ui/InteractButton.h"
#include "game/weapons/Gun.h"
#include "game/weapons/Weapon.h"
#include "game/weapons/WeaponPrefabs.h"
#include "game/wiring/InstallerBinding.h"
#include "support/GameTestSupport.h"

using namespace game;

namespace {

int Layer(const char* name) { return eng::LayerMask::NameToLayer(name); }

// A usable object with a small trigger; counts how often it is used and by which zone.
class TestUsable : public Interactible {
public:
    bool Usable = true;
    std::vector<PlayerInteractionZone*> UsedBy;
    bool CanInteract() override { return Usable; }
    void Interact(PlayerInteractionZone& zone) override { UsedBy.push_back(&zone); }
};

// Build fills these links after the component is added, and they are read only when
// InstallBindings runs.
class Bind : public eng::MonoInstaller {
public:
    InteractButton* Button = nullptr;
    Inventory* Weapons = nullptr;
    PlayersMoney* Money = nullptr;
    void InstallBindings(eng::Container& c) override {
        BindIfLinked(c, Button);
        BindIfLinked(c, Weapons);
        BindIfLinked(c, Money);
    }
};

// The player's reach as a level builds it: a character body with hit points, money and an inventory
// (pickaxe, pistol), its zone of radius 0.6 as a child, and the interact button.
class InteractionZoneTest : public testsupport::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // Stored settings can outlive a scene, so they are cleared before each test; otherwise
        // values saved by one test could show up in the next.
        eng::SettingsStore::DeleteAll();
        RegisterWeaponPrefabs();
        // A gun that holds a single bullet.
        eng::Prefabs::Register("OneShot", [](eng::GameObject& o) {
            // The gun starts empty, so a refused pickup shows as a count that stays at 0.
            Weapon::Settings w;
            w.Type = WeaponType::Range;
            o.AddComponent<Weapon>(w);
            Gun::Settings g;
            g.MaxBullets = 1;
            g.BulletsLeft = 0;
            o.AddComponent<Gun>(g);
        });
    }

    // Runs more inside the same load, so extra objects are there from the start, and then sets up
    // hit points and the pistol on the loaded scene. Calling it again replaces the scene and the
    // rig pointers, so objects from an earlier Build must not be used afterwards.
    void Build(std::function<void(eng::Scene&)> more = {}) {
        LoadScene([&](eng::Scene& s) {
            auto& bind = s.CreateObject("Installer").AddComponent<Bind>();
            auto& buttonObject = s.CreateObject("InteractButton");
            button = &buttonObject.AddComponent<InteractButton>();
            // Hidden from the start, as nothing is in reach yet; ButtonShown reads this same
            // active flag.
            buttonObject.SetActive(false);
            bind.Button = button;

            player = &s.CreateObject("Player");
            player->SetLayer(Layer("Player"));
            player->AddComponent<eng::Rigidbody2D>().SetFreezeRotation(true);
            player->AddComponent<eng::CircleCollider2D>(0.2f);
            player->AddComponent<eng::AudioSource>();
            health = &player->AddComponent<PlayerHealth>(PlayerHealth::Settings{false, 10, 1, nullptr});
            money = &player->AddComponent<PlayersMoney>();
            bind.Money = money;
            auto& holder = player->CreateChild("WeaponHolder");
            // The pickaxe is both the Pickaxe link and the first entry of Weapons, which puts it
            // in slot 0 and the pistol taken later in slot 1.
            auto& pickaxe = s.Instantiate(eng::Prefabs::Get("Pickaxe"), std::nullopt, std::nullopt, &holder.GetTransform());
            Inventory::Settings weapons;
            weapons.Pickaxe = pickaxe.GetComponent<Weapon>();
            weapons.Weapons = {weapons.Pickaxe};
            inventory = &holder.AddComponent<Inventory>(weapons);
            bind.Weapons = inventory;

            auto& zoneObject = player->CreateChild("InteractionZone");
            zoneObject.SetLayer(Layer("PlayerZone"));
            // 0.6 plus the 0.2 of an object's own circle gives the reach of 0.8 that the positions
            // in the tests count on.
            zoneObject.AddComponent<eng::CircleCollider2D>(0.6f).SetIsTrigger(true);
            PlayerInteractionZone::Settings sounds;
            sounds.HealSound = &heal;
            sounds.TakeAmmoSound = &ammo;
            sounds.TakeCreditsSound = &credit;
            sounds.TakeMoneyAudio = {&coin};
            zone = &zoneObject.AddComponent<PlayerInteractionZone>(sounds);
            if (more) more(s);
        });
        // The false in the health Settings means run data is expected, so the hit points are set
        // by hand, maximum first because SetHP clamps to it.
        health->SetMaxHp(10);
        health->SetHP(10);
        inventory->TakeWeapon("Pistol", 0);
        // The pistol was taken last, so it is at the back of the list. The pointer holds only as
        // long as that pistol stays in the inventory.
        pistol = inventory->Weapons().back()->GetGun();
        RunFrames(1);
    }

    // Can be used only while a scene is at hand, as in the callback given to Build; the scene owns
    // the result. usable is set before the player comes near, so the first contact already sees
    // it.
    TestUsable& Usable(eng::Scene& s, const char* name, float x, bool usable = true) {
        auto& o = s.CreateObject(name);
        o.SetLayer(Layer("Interactible"));
        o.GetTransform().SetPosition({x, 0});
        o.AddComponent<eng::CircleCollider2D>(0.2f).SetIsTrigger(true);
        auto& u = o.AddComponent<TestUsable>();
        u.Usable = usable;
        return u;
    }

    // Works both inside Build and on the running scene. InitLootItem comes last, when body and
    // collider exist, and gets the same position as the transform.
    LootItem& Pickup(eng::Scene& s, LootType type, float x) {
        auto& o = s.CreateObject("Pickup");
        o.SetLayer(Layer("Loot"));
        o.GetTransform().SetPosition({x, 0});
        o.AddComponent<eng::Rigidbody2D>();
        o.AddComponent<eng::CircleCollider2D>(0.2f).SetIsTrigger(true);
        auto& item = o.AddComponent<LootItem>();
        item.InitLootItem(type, x, 0);
        return item;
    }

    // Sets the position directly instead of walking, so nothing in between is touched. The frames
    // give the physics time to report what was entered and left.
    void MovePlayerTo(float x) {
        player->GetTransform().SetPosition({x, 0});
        RunFrames(2);
    }
    bool ButtonShown() const { return button->GetGameObject().ActiveSelf(); }
    size_t Played(const char* clip) const { return eng::AudioOutput::Recorder()->CountOf(clip); }

public:  // the case tables below reach into the rig

    eng::AudioClip heal{"test_heal", std::vector<float>(441, 0.5f)};
    eng::AudioClip ammo{"test_ammo", std::vector<float>(441, 0.5f)};
    eng::AudioClip credit{"test_credit", std::vector<float>(441, 0.5f)};
    eng::AudioClip coin{"test_coin", std::vector<float>(441, 0.5f)};
    eng::GameObject* player = nullptr;
    PlayerHealth* health = nullptr;
    PlayersMoney* money = nullptr;
    Inventory* inventory = nullptr;
    Gun* pistol = nullptr;
    PlayerInteractionZone* zone = nullptr;
    InteractButton* button = nullptr;
};

// A walk past two usable objects A (x = 10) and B (x = 11), each in reach within 0.8 of the player,
// and one that cannot be used (x = 20). The button shows the newest object in reach; leaving one that
// is not on the button changes nothing, and when the one on the button leaves, another still in
// reach takes its place.
TEST_F(InteractionZoneTest, TheButtonOffersTheObjectsInReach) {
    TestUsable *a = nullptr, *b = nullptr, *locked = nullptr;
    Build([&](eng::Scene& s) {
        a = &Usable(s, "A", 10);
        b = &Usable(s, "B", 11);
        locked = &Usable(s, "Locked", 20, false);
    });
    struct Step {
        const char* What;
        float PlayerX;
        Interactible* Current;
    };
    // At 9.5 only A is near, 0.5 away with B at 1.5; at 10.5 both are 0.5 away; at 11.5 only B is;
    // at 12.5 B is 1.5 away and nothing is left. The rows run in order, and the same 10.5 gives B
    // the first time and A the second, because the answer depends on which came in last.
    const Step steps[] = {
        {"nothing in reach", 0, nullptr},
        {"A comes in reach", 9.5f, a},
        {"B comes in reach too", 10.5f, b},
        {"A leaves while B is on the button", 11.5f, b},
        {"A comes back", 10.5f, a},
        {"A leaves while on the button, B still in reach", 11.5f, b},
        {"B leaves", 12.5f, nullptr},
        {"one that cannot be used is not offered", 20, nullptr},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.What);
        MovePlayerTo(step.PlayerX);
        EXPECT_EQ(zone->CurrentInteractible(), step.Current);
        EXPECT_EQ(button->CurrentInteractible(), step.Current);
        EXPECT_EQ(ButtonShown(), step.Current != nullptr);
    }
    EXPECT_TRUE(locked->UsedBy.empty());

    // Only A is in reach here, so the press goes to A; comparing the whole list also shows that it
    // was used exactly once.
    MovePlayerTo(9.5f);
    button->Interact();
    EXPECT_EQ(a->UsedBy, (std::vector<PlayerInteractionZone*>{zone})) << "the button hands over the zone";
}

TEST_F(InteractionZoneTest, TheButtonNeverHoldsADestroyedObject) {
    TestUsable* a = nullptr;
    Build([&](eng::Scene& s) { a = &Usable(s, "A", 10); });
    MovePlayerTo(9.5f);
    ASSERT_EQ(button->CurrentInteractible(), a);
    // The player does not move, so the button has to let go because the object is gone, not
    // because it was left behind.
    Active().Destroy(a->GetGameObject());
    RunFrames(1);
    EXPECT_EQ(zone->CurrentInteractible(), nullptr);
    EXPECT_EQ(button->CurrentInteractible(), nullptr);
    EXPECT_FALSE(ButtonShown());

    // Pressed in the very frame its object went: nothing is used, the button goes.
    TestUsable* b = nullptr;
    Build([&](eng::Scene& s) { b = &Usable(s, "B", 10); });
    MovePlayerTo(9.5f);
    Active().Destroy(b->GetGameObject());
    eng::Scene& scene = Active();
    // Carries out the destruction now with no frame after it, so the button is pressed before a
    // frame could have cleared it.
    scene.FlushDestroys();
    button->Interact();
    EXPECT_FALSE(ButtonShown());
}

TEST_F(InteractionZoneTest, EachPickupIsTakenOnlyWhenItCanBeUsed) {
    Build([](eng::Scene&) {});
    // Arrange and Check take the base fixture rather than the test's own class, so C++ lets them
    // use only its public members.
    struct Case {
        const char* What;
        std::function<void(InteractionZoneTest&)> Arrange;
        LootType Type;
        bool Taken;
        std::function<void(InteractionZoneTest&)> Check;
    };
    // The rows share one scene and their order counts: the sword goes to slot 2, and the
    // one-bullet gun then takes its place there. A pickup adds 30 bullets to the pistol: 10
    // becomes 40, and 57 becomes 60 because 87 is cut to the maximum. The selected weapon decides,
    // so with the pickaxe out even an empty pistol gets nothing.
    const std::vector<Case> cases = {
        {"a heart at full hit points", [](auto& t) { t.health->SetHP(10); }, LootType::Heal, false,
         [](auto& t) { EXPECT_EQ(t.health->HP(), 10); }},
        {"a heart when hurt", [](auto& t) { t.health->SetHP(4); }, LootType::Heal, true,
         [](auto& t) { EXPECT_EQ(t.health->HP(), 5); }},
        {"ammunition with the pickaxe out and the pistol empty",
         [](auto& t) { t.pistol->SetBulletsLeft(0); t.inventory->SelectWeapon(0); }, LootType::Ammo, false,
         [](auto& t) { EXPECT_EQ(t.pistol->BulletsLeft(), 0); }},
        {"ammunition for the pistol", [](auto& t) { t.pistol->SetBulletsLeft(10); t.inventory->SelectWeapon(1); },
         LootType::Ammo, true, [](auto& t) { EXPECT_EQ(t.pistol->BulletsLeft(), 40); }},
        {"ammunition for a nearly full pistol", [](auto& t) { t.pistol->SetBulletsLeft(57); t.inventory->SelectWeapon(1); },
         LootType::Ammo, true, [](auto& t) { EXPECT_EQ(t.pistol->BulletsLeft(), 60); }},
        {"ammunition for a full pistol", [](auto& t) { t.pistol->SetBulletsLeft(60); t.inventory->SelectWeapon(1); },
         LootType::Ammo, false, [](auto& t) { EXPECT_EQ(t.pistol->BulletsLeft(), 60); }},
        {"ammunition for a sword", [](auto& t) { t.inventory->TakeWeapon("Sword", 0); t.inventory->SelectWeapon(2); },
         LootType::Ammo, false, [](auto&) {}},
        {"ammunition for a gun of one bullet",
         [](auto& t) { t.inventory->ChangeWeapon(eng::Prefabs::Get("OneShot"), 0); t.inventory->SelectWeapon(2); },
         LootType::Ammo, false, [](auto& t) { EXPECT_EQ(t.inventory->CurrentWeapon()->GetGun()->BulletsLeft(), 0); }},
        {"a coin", [](auto& t) { t.money->SetMoney(3); }, LootType::Money, true,
         [](auto& t) { EXPECT_EQ(t.money->Money(), 4); }},
        {"a credit", [](auto& t) { t.money->SetCredits(6); }, LootType::Credits, true,
         [](auto& t) { EXPECT_EQ(eng::SettingsStore::HasKey("Credits"), false) << "stored protected";
                       EXPECT_EQ(t.money->Credits(), 7); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        c.Arrange(*this);
        // At x = 50 the item is far from the player at 0, so only the direct call below can take
        // it.
        LootItem& item = Pickup(Active(), c.Type, 50);
        EXPECT_EQ(zone->TakeLootItem(item), c.Taken);
        c.Check(*this);
    }
}

TEST_F(InteractionZoneTest, TouchingAPickupTakesItOrLeavesItLying) {
    LootItem *heart = nullptr, *coinItem = nullptr;
    testsupport::LogCapture log;
    Build([&](eng::Scene& s) {
        heart = &Pickup(s, LootType::Heal, 5);
        coinItem = &Pickup(s, LootType::Money, 5.3f);
    });
    const size_t coins = Played("test_coin"), heals = Played("test_heal");
    // The heart is 0 away and the coin 0.3, so one move touches both.
    MovePlayerTo(5);
    EXPECT_TRUE(heart->GetGameObject().ActiveSelf()) << "refused at full hit points, left for later";
    EXPECT_FALSE(coinItem->GetGameObject().ActiveSelf()) << "taken, back to its pool";
    EXPECT_EQ(money->Money(), 1);
    EXPECT_EQ(Played("test_coin"), coins + 1);
    EXPECT_EQ(Played("test_heal"), heals);

    // Hurt, the player steps off the heart and back on.
    health->SetHP(7);
    // At 0 the heart is 5 away and out of reach, so coming back makes a new contact.
    MovePlayerTo(0);
    MovePlayerTo(5);
    EXPECT_FALSE(heart->GetGameObject().ActiveSelf());
    EXPECT_EQ(health->HP(), 8);
    EXPECT_EQ(Played("test_heal"), heals + 1);
    auto infos = log.Infos();
    // std::find compares whole messages, so the text must match exactly, amount included.
    EXPECT_NE(std::find(infos.begin(), infos.end(), "took money 1"), infos.end());
    EXPECT_NE(std::find(infos.begin(), infos.end(), "took heal 1"), infos.end());
}

TEST_F(InteractionZoneTest, ACoinWithNoCoinSoundsIsTakenInSilence) {
    Build([](eng::Scene&) {});
    // A zone made without sounds, as a scene with no clips would have it.
    auto& bare = player->CreateChild("BareZone").AddComponent<PlayerInteractionZone>();
    // This zone is added after Build and wired by hand. It gets just the inventory and the money,
    // and a coin must be taken without the other two links.
    bare.Construct(nullptr, inventory, nullptr, money);
    const size_t before = eng::AudioOutput::Recorder()->TotalPlayed();
    // The list of coin sounds is empty, so there is nothing to choose from, and the coin must
    // still be paid.
    EXPECT_TRUE(bare.TakeLootItem(Pickup(Active(), LootType::Money, 50)));
    EXPECT_EQ(money->Money(), 1);
    EXPECT_EQ(eng::AudioOutput::Recorder()->TotalPlayed(), before);
}

}  // namespace
