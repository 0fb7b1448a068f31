#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "WeaponFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/camera/CameraImpulseSource.h"
#include "engine/camera/CameraRig.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Vignette.h"
#include "game/frame/EntityAudio.h"
#include "game/frame/FollowCamera.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerWeaponHolder.h"
#include "game/weapons/BulletModifiers.h"
#include "game/weapons/DamageAnimation.h"
#include "game/wiring/PlayerInstaller.h"
#include "support/BonusFlagsSupport.h"

using namespace eng;
using game::DamageType;
using game::PlayerHealth;

namespace {

using Changes = std::vector<std::pair<int, int>>;

// The player's hit points with everything a hit touches: hit sounds, the camera shake, the flash on
// its one body sprite, the vignette, and the weapon holder with the test pistol in the inventory.
class PlayerHitsTest : public player_test::InventoryFixture {
protected:
    // EntityAudio is given a pointer to this clip, so it lives in the fixture and not in Build.
    // Its name is the key under which the audio recorder counts it.
    AudioClip hitClip{"player_hit", std::vector<float>(441, 0.5f)};
    PlayerHealth* health = nullptr;
    game::DamageAnimation* flash = nullptr;
    Vignette* vignette = nullptr;
    game::PlayerWeaponHolder* weaponHolder = nullptr;
    GameObject* root = nullptr;
    GameObject* stranger = nullptr;
    Changes changes;
    int deaths = 0;

    // `stranger` false leaves the player without a stranger to call, as every scene is today.
    void Build(int hp, int maxHp, PlayerHealth::Settings settings = {}, bool withStranger = true) {
        // A test may call Build several times. The records start empty each time, and the
        // component pointers are replaced by those of the new scene.
        changes.clear();
        deaths = 0;
        stranger = nullptr;
        LoadScene([&](Scene& s) {
            // Comes first because it provides the holder object and the inventory that the lines
            // below use.
            AddInventory(s);
            weaponHolder = &holder->AddComponent<game::PlayerWeaponHolder>();
            auto& cam = s.CreateObject("Camera");
            cam.AddComponent<VirtualCamera>();
            auto& impulse = cam.AddComponent<CameraImpulseSource>();
            auto& director = cam.AddComponent<game::FollowCamera>(game::FollowCamera::Settings{nullptr, &impulse});
            vignette = &s.CreateObject("Volume").AddComponent<Vignette>();
            if (withStranger) {
                stranger = &s.CreateObject("Stranger");
                stranger->SetActive(false);
            }

            root = &s.CreateObject("Player");
            root->GetTransform().SetPosition({4, -2});
            root->AddComponent<AudioSource>();
            game::EntityAudio::Settings sounds;
            sounds.HitClips = {&hitClip};
            root->AddComponent<game::EntityAudio>(std::move(sounds));
            game::DamageAnimation::Settings body;
            // With a single sprite a flash runs a single routine, which lets RunningRoutines stand
            // for the number of flashes.
            body.BodyParts = {&root->CreateChild("Body").AddComponent<SpriteRenderer>()};
            flash = &root->AddComponent<game::DamageAnimation>(body);
            // settings is Build's own copy: the scene's links are filled in here, while the
            // chances chosen by the test stay as passed.
            settings.Volume = vignette;
            settings.ColorAnimation = flash;
            settings.MysteriousStranger = stranger;
            health = &root->AddComponent<PlayerHealth>(settings);

            game::PlayerInstaller::Links links;
            links._player = health;
            links._weaponHolder = weaponHolder;
            links._inventory = inventory;
            links._followCamera = &director;
            s.CreateObject("PlayerInstaller").AddComponent<game::PlayerInstaller>(links);
        });
        // The maximum goes first because SetHP clamps to it; the other way round, hp could be cut
        // to the old maximum. With InitWithoutPlayerData the component's own start values are
        // under test, so hp and maxHp are ignored.
        if (!settings.InitWithoutPlayerData) {
            health->SetMaxHp(maxHp);
            health->SetHP(hp);
        }
        health->HpChanged.Add([this](int h, int m) { changes.emplace_back(h, m); });
        health->PlayerDead.Add([this] { ++deaths; });
    }

    // How many times each hit effect has been played so far.
    struct Effects {
        size_t Sounds;
        int Shakes;
        size_t Flashes;
        bool operator==(const Effects&) const = default;
    };
    // The sound count only grows, but shakes and flashes count what is running now. Comparing
    // whole snapshots therefore works only when no time passes between them; tests that run time
    // compare Sounds alone.
    Effects Played() const {
        return {AudioOutput::Recorder()->CountOf("player_hit"), Active().System<CameraRig>().RunningImpulses(),
                flash->RunningRoutines()};
    }
};

TEST_F(PlayerHitsTest, EachHitCostsAtMostOnePointAndPlaysEveryEffect) {
    // Played dereferences the recorder, so a missing one should fail here and not crash later.
    ASSERT_NE(AudioOutput::Recorder(), nullptr);
    // Fire at 3 with damage 1 is two hits: 3 to 2, then 2 to 1, reported as (2, 10) twice and (1,
    // 10) twice. With damage 0 only the extra point is lost, 3 to 2, but both hits still report
    // and play their effects. At 1 the first hit kills and the second does not happen.
    struct Case {
        const char* what;
        int hp;
        int damage;
        DamageType type;
        int hpAfter;
        size_t hpChanged;  // HpChanged is raised twice per complete hit
        int hits;          // complete hits, each with all its effects
    } cases[] = {
        {"damage 5 costs one", 5, 5, DamageType::None, 4, 2, 1},
        {"damage 1", 5, 1, DamageType::None, 4, 2, 1},
        {"damage 0 costs nothing", 5, 0, DamageType::None, 5, 2, 1},
        {"negative damage costs nothing", 5, -4, DamageType::None, 5, 2, 1},
        {"ice is a plain hit on the player", 5, 1, DamageType::Ice, 4, 2, 1},
        {"fire costs a point more and plays twice", 3, 1, DamageType::Fire, 1, 4, 2},
        {"a fire field's touch", 3, 0, DamageType::Fire, 2, 4, 2},
        {"a lethal hit", 1, 1, DamageType::None, 0, 2, 1},
        {"fire at 1 ends with its first, lethal hit", 1, 1, DamageType::Fire, 0, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new player for each case, because the last one is still invulnerable from its hit.
        Build(c.hp, 10);
        Effects before = Played();
        health->TakeDamage(c.damage, c.type);
        EXPECT_EQ(health->HP(), c.hpAfter);
        // An assertion and not an expectation: back() on an empty list is undefined, and the loop
        // below reads in pairs and needs an even count.
        ASSERT_EQ(changes.size(), c.hpChanged);
        EXPECT_EQ(changes.back(), (std::pair{c.hpAfter, 10}));
        for (size_t i = 0; i < changes.size(); i += 2) EXPECT_EQ(changes[i], changes[i + 1]) << "each hit reports twice";
        size_t hits = static_cast<size_t>(c.hits);
        EXPECT_EQ(Played(), (Effects{before.Sounds + hits, before.Shakes + c.hits, before.Flashes + hits}));
        // The flash shows as a solid material on the body sprite, which is put back when the flash
        // ends.
        EXPECT_TRUE(flash->GetGameObject().GetComponentInChildren<SpriteRenderer>()->GetMaterial().Solid);
        EXPECT_TRUE(health->IsInvulnerable());
        EXPECT_FLOAT_EQ(vignette->Intensity(), PlayerHealth::HitVignetteIntensity);
        EXPECT_EQ(deaths, c.hpAfter == 0 ? 1 : 0);
    }
}

TEST_F(PlayerHitsTest, DuringInvulnerabilityAHitDoesNothingAtAll) {
    Build(5, 10);
    health->TakeDamage(1);
    Effects after = Played();
    changes.clear();
    RunSeconds(0.5f);
    // Fire would cost two points and report four times, so any leak through the window shows
    // clearly.
    health->TakeDamage(1, DamageType::Fire);
    EXPECT_EQ(health->HP(), 4);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(Played().Sounds, after.Sounds);
    // 0.5 + 0.52 = 1.02 s since the first hit. Had the ignored hit restarted the window, it would
    // last until 1.5 s and the next check would fail.
    RunSeconds(0.52f);  // the window is 1 s of game time
    EXPECT_FALSE(health->IsInvulnerable());
    EXPECT_FLOAT_EQ(vignette->Intensity(), 0);
    EXPECT_FALSE(flash->GetGameObject().GetComponentInChildren<SpriteRenderer>()->GetMaterial().Solid);
}

TEST_F(PlayerHitsTest, TheDeadTakeNoMoreHitsAndNoHealing) {
    PlayerHealth::Settings sure;
    sure.VampirismChance = 2;  // above every draw
    Build(1, 10, sure);
    testsupport::BonusFlagsOf(*health).Vampirism = true;
    health->TakeDamage(3);
    ASSERT_TRUE(health->IsDead());
    // Outlasts the window of the killing hit, so what is refused below is refused because the
    // player is dead and not because it is invulnerable.
    RunSeconds(1.1f);
    changes.clear();
    Effects after = Played();
    health->TakeDamage(1);
    health->TakeDamage(0, DamageType::Fire);  // a burn
    health->SetEffectOnDamage(DamageType::Fire);
    health->TakeHeal(5);
    health->TryToStealEnemyHealth();  // a bullet still in flight kills an enemy
    EXPECT_EQ(health->HP(), 0);
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(Played().Sounds, after.Sounds);
    // A refused hit opens no new window either.
    EXPECT_FALSE(health->IsInvulnerable());
}

// With the floor at 1 the player cannot die, fire included; bounds the wrong way round (a maximum
// below the floor) leave the floor rather than anything undefined.
TEST_F(PlayerHitsTest, TheFloorOfOneAndInvertedBounds) {
    PlayerHealth::Settings floorOne;
    floorOne.InitWithoutPlayerData = true;
    // The two zeros are not applied in this mode; the values checked next come from the
    // component's own start.
    Build(0, 0, floorOne);
    EXPECT_EQ(health->MaxHp(), 1) << "a maximum of 0 is raised to 1";
    EXPECT_EQ(health->HP(), 1);
    // Fire strikes twice, and both hits have to stop at the floor.
    health->TakeDamage(1, DamageType::Fire);
    EXPECT_EQ(health->HP(), 1);
    EXPECT_EQ(deaths, 0);
    EXPECT_FALSE(health->IsDead());

    // Where the bounds conflict, the floor wins over the maximum. In the fourth case 3 - 5 gives a
    // maximum of -2, and the hit points still end at 1. The cases share one player, so each sets
    // its own maximum first.
    struct Case {
        const char* what;
        std::function<void(PlayerHealth&)> act;
        int hp;
    } cases[] = {
        {"set below the floor", [](PlayerHealth& h) { h.SetMaxHp(5); h.SetHP(-3); }, 1},
        {"set with the maximum under the floor", [](PlayerHealth& h) { h.SetMaxHp(0); h.SetHP(4); }, 1},
        {"a heal with a negative maximum", [](PlayerHealth& h) { h.SetMaxHp(-2); h.TakeHeal(3); }, 1},
        {"a maximum lowered below the floor", [](PlayerHealth& h) { h.SetMaxHp(3); h.SetHP(3); h.IncreaseMaxHp(-5); }, 1},
        {"a hit with the maximum under the floor", [](PlayerHealth& h) { h.SetMaxHp(0); h.TakeDamage(1); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Lets the window of an earlier hit run out; without it the last case's hit would be
        // ignored and prove nothing.
        RunSeconds(1.1f);
        c.act(*health);
        EXPECT_EQ(health->HP(), c.hp);
        EXPECT_EQ(deaths, 0);
    }
}

// Exactly half counts as less than half here: 5 of 10 is true and 6 of 10 is false. A full 1 of 1
// must be false although half of 1 is no whole number, and 0 of 0 must give true without a
// division by zero.
TEST_F(PlayerHitsTest, LessThanHalfNeverDividesByZero) {
    Build(5, 10);
    struct Case {
        int hp, maxHp;
        bool lessThanHalf;
    } cases[] = {{0, 10, true}, {0, 0, true}, {1, 3, true}, {5, 10, true}, {6, 10, false}, {10, 10, false}, {1, 1, false}};
    for (const Case& c : cases) {
        // Maximum first, as in Build: after the 0 of 0 case, setting 1 point before raising the
        // maximum to 3 would clamp it away.
        health->SetMaxHp(c.maxHp);
        health->SetHP(c.hp);
        EXPECT_EQ(health->HpIsLessThanHalf(), c.lessThanHalf) << c.hp << "/" << c.maxHp;
    }
}

// Raising the maximum also gives the points: 4 of 10 becomes 5 of 11. A heal is cut at the
// maximum, so 8 + 5 stops at 10, and the extra point makes a potion worth 1 + 1. A heal reports
// twice even when nothing changes, a successful steal once, and a steal without the skill not at
// all.
TEST_F(PlayerHitsTest, HealsStealsAndMaximumRises) {
    struct Case {
        const char* what;
        int hp, maxHp;
        std::function<void(PlayerHealth&)> act;
        int hpAfter, maxAfter;
        size_t hpChanged;
    } cases[] = {
        {"a potion", 4, 10, [](PlayerHealth& h) { h.TakeHeal(1); }, 5, 10, 2},
        {"a potion with the extra point", 4, 10, [](PlayerHealth& h) { testsupport::BonusFlagsOf(h).ExtraHpOnHeal = 1; h.TakeHeal(1); }, 6, 10, 2},
        {"a potion at full", 10, 10, [](PlayerHealth& h) { h.TakeHeal(1); }, 10, 10, 2},
        {"a heal past the maximum", 8, 10, [](PlayerHealth& h) { h.TakeHeal(5); }, 10, 10, 2},
        {"one more maximum at full", 10, 10, [](PlayerHealth& h) { h.IncreaseMaxHp(1); }, 11, 11, 2},
        {"one more maximum when hurt", 4, 10, [](PlayerHealth& h) { h.IncreaseMaxHp(1); }, 5, 11, 2},
        {"an enemy's death without vampirism", 4, 10, [](PlayerHealth& h) { h.TryToStealEnemyHealth(); }, 4, 10, 0},
        {"an enemy's death with vampirism", 4, 10, [](PlayerHealth& h) { testsupport::BonusFlagsOf(h).Vampirism = true; h.TryToStealEnemyHealth(); }, 5, 10, 1},
        {"vampirism at full", 10, 10, [](PlayerHealth& h) { testsupport::BonusFlagsOf(h).Vampirism = true; h.TryToStealEnemyHealth(); }, 10, 10, 1},
    };
    PlayerHealth::Settings sure;
    sure.VampirismChance = 2;  // above every draw
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Build(c.hp, c.maxHp, sure);
        c.act(*health);
        EXPECT_EQ(health->HP(), c.hpAfter);
        EXPECT_EQ(health->MaxHp(), c.maxAfter);
        // The parentheses build hpChanged copies of one pair, so each report has to carry the
        // final values, with no halfway state such as a new maximum with the old points.
        EXPECT_EQ(changes, Changes(c.hpChanged, {c.hpAfter, c.maxAfter}));
    }

    PlayerHealth::Settings never;
    // The skill is on, so only the chance can stop the heal; even a draw of 0 must not pass.
    never.VampirismChance = 0;
    Build(4, 10, never);
    testsupport::BonusFlagsOf(*health).Vampirism = true;
    health->TryToStealEnemyHealth();
    EXPECT_EQ(health->HP(), 4) << "a chance of 0 never heals";
}

TEST_F(PlayerHitsTest, AHitMayRefillAQuarterOfTheSelectedGun) {
    struct Case {
        const char* what;
        bool skill;
        float chance;
        bool pickaxeInHand;
        int bulletsAfter;
    } cases[] = {
        {"with the skill", true, 2, false, 2},  // a quarter of 10, truncated
        {"without the skill", false, 2, false, 0},
        {"when the chance fails", true, 0, false, 0},
        {"with the pickaxe in hand", true, 2, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerHealth::Settings settings;
        settings.AmmoOnDamageChance = c.chance;
        Build(5, 10, settings);
        // The pistol is taken with 0 bullets and lands in slot 1, behind the pickaxe in slot 0.
        // What it holds after the hit is therefore exactly the refill: 10 / 4 = 2.5, cut to 2.
        inventory->TakeWeapon(pistol->WeaponPrefab, 0);
        ASSERT_TRUE(inventory->SelectWeapon(c.pickaxeInHand ? 0 : 1));
        testsupport::BonusFlagsOf(*health).AddAmmoOnDamage = c.skill;
        health->TakeDamage(1);
        // Reads the pistol even when the pickaxe is selected, to show that a gun not in hand gets
        // nothing.
        EXPECT_EQ(inventory->Weapons()[1]->GetGun()->BulletsLeft(), c.bulletsAfter);
    }
}

TEST_F(PlayerHitsTest, AHitMayCallTheStrangerToThePlayer) {
    PlayerHealth::Settings sure;
    sure.MysteriousStrangerSpawnChance = 2;
    Build(5, 10, sure);
    health->TakeDamage(1);
    EXPECT_FALSE(stranger->ActiveSelf()) << "only with the skill";
    // The second hit has to land, as the stranger is called by a hit that counts.
    RunSeconds(1.1f);
    testsupport::BonusFlagsOf(*health).SpawnMysteriousStranger = true;
    health->TakeDamage(1);
    EXPECT_TRUE(stranger->ActiveSelf());
    // The spot where Build put the player; the stranger itself was created without a position.
    EXPECT_EQ(stranger->GetTransform().Position(), (Vector2{4, -2}));

    // Already out: left where it is.
    stranger->GetTransform().SetPosition({9, 9});
    RunSeconds(1.1f);
    health->TakeDamage(1);
    EXPECT_EQ(stranger->GetTransform().Position(), (Vector2{9, 9}));

    // No stranger in the scene: the hit goes on as ever.
    Build(5, 10, sure, /*withStranger=*/false);
    testsupport::BonusFlagsOf(*health).SpawnMysteriousStranger = true;
    health->TakeDamage(1);
    EXPECT_EQ(health->HP(), 4);
}

}  // namespace
