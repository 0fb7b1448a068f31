/*
 * Checks how the weapon holder picks a target, aims, times its attacks and passes bonuses on to
 * the weapons. Most tests build the rig, place enemies or stones, select a slot and then let
 * frames run, so that sensor, holder and weapon work together. Others call Attack or a bonus
 * method directly, which needs neither target nor timer. Slot 0 holds the pickaxe, and weapons
 * taken later fill slots 1 and 2. The sensors do not answer at once, so a few frames have to pass
 * after a target appears or goes before the holder is checked.
 */
#include <cmath>

#include "WeaponsTestRig.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"

using namespace game;
using namespace weapons_test;

namespace {

eng::GameObject& Enemy(eng::Scene& s, eng::Vector2 at) {
    auto& o = s.CreateObject("Enemy");
    o.GetTransform().SetPosition(at);
    o.SetLayer(Layer("Enemy"));
    o.AddComponent<eng::CircleCollider2D>(0.3f);
    o.AddComponent<TestEnemy>();
    return o;
}

class HolderTest : public WeaponsTest {
protected:
    // Frames until the selected gun fires its next shot, or -1 within `limit` frames.
    int FramesUntilShot(int limit = 200) {
        // A shot is recognised by the ammunition counter falling, so the gun must have bullets,
        // and nothing may refill it or change the selection during the wait. The first frame run
        // counts as 1.
        Gun* gun = rig.Inventory->CurrentWeapon()->GetGun();
        int before = gun->BulletsLeft();
        for (int i = 1; i <= limit; ++i) {
            RunFrames(1);
            if (gun->BulletsLeft() < before) return i;
        }
        return -1;
    }
    Rig rig;
};

// No target: the timer stands still. A held enemy: the holder turns to it and fires every AttackSpeed
// seconds, a shot leaving the interval as the selection set it.
TEST_F(HolderTest, TheTimerRunsOnlyWhileATargetIsHeld) {
    eng::GameObject* enemy = nullptr;
    LoadScene([&](eng::Scene& s) {
        rig = BuildRig(s);
        enemy = &Enemy(s, {2, 2});
        // Kept inactive at first, so that the timer can be watched for a whole second with nothing
        // to aim at.
        enemy->SetActive(false);
    });
    rig.Inventory->TakeWeapon("Pistol", 50);  // its AttackSpeed is 0.5
    ASSERT_TRUE(rig.Inventory->SelectWeapon(1));
    EXPECT_FLOAT_EQ(rig.Holder->NextTimeToAttack(), 0.5f);
    RunSeconds(1);
    EXPECT_EQ(rig.Holder->AttackTimer(), 0) << "frozen without a target";
    EXPECT_EQ(BulletsOut(*rig.Pools.Bullets), 0);

    enemy->SetActive(true);
    for (int i = 0; i < 5 && !rig.Holder->HasTarget(); ++i) RunFrames(1);  // the sensor's next check
    ASSERT_TRUE(rig.Holder->HasTarget());
    int first = FramesUntilShot();
    EXPECT_NEAR(rig.HolderObject->GetTransform().LocalEulerAngles().z, 45, 1e-3f) << "aimed at the enemy";
    // 0.5 / 0.02 is 25 frames and the shot follows on the next one; the tolerance of one frame
    // absorbs rounding in the summed time.
    EXPECT_NEAR(first, 26, 1) << "0.5 s gathered in steps of 0.02, then the shot";
    EXPECT_NEAR(FramesUntilShot(), 26, 1) << "a shot keeps the interval";
    EXPECT_FLOAT_EQ(rig.Holder->NextTimeToAttack(), 0.5f);

    // Sets the aimed angle by hand, so the 0 expected after the enemy goes can only come from the
    // holder turning itself back.
    rig.HolderObject->GetTransform().SetLocalEulerAngles({0, 0, 45});
    enemy->SetActive(false);
    RunSeconds(0.1f);
    EXPECT_FALSE(rig.Holder->HasTarget());
    EXPECT_EQ(rig.Holder->Target(), nullptr);
    EXPECT_EQ(rig.HolderObject->GetTransform().LocalEulerAngles().z, 0) << "back at rest";
    EXPECT_EQ(rig.Holder->AttackTimer(), 0);
}

TEST_F(HolderTest, AGunWithAStoneForTargetRunsTheTimerButNeverFires) {
    TestStone* stone = nullptr;
    LoadScene([&](eng::Scene& s) {
        rig = BuildRig(s);
        stone = &Stone(s, {1, 0});
    });
    rig.Inventory->TakeWeapon("Pistol", 50);
    // The pickaxe is selected first because it takes the stone as target; switching to the pistol
    // afterwards leaves the gun with a target it may not shoot.
    ASSERT_TRUE(rig.Inventory->SelectWeapon(0));
    RunFrames(3);
    ASSERT_EQ(rig.Holder->Target(), &stone->GetGameObject()) << "the pickaxe takes the stone sensor's target";
    EXPECT_EQ(rig.HolderObject->GetTransform().LocalEulerAngles().z, 0) << "a stone is not aimed at";
    ASSERT_TRUE(rig.Inventory->SelectWeapon(1));
    bool reset = false;
    float last = 0;
    for (int i = 0; i < 100; ++i) {
        RunFrames(1);
        // A value below the previous frame's means the timer was set back. 100 frames are 2 s,
        // room for several intervals of 0.5 s.
        if (rig.Holder->AttackTimer() < last) reset = true;
        last = rig.Holder->AttackTimer();
    }
    EXPECT_TRUE(reset) << "the timer ran up and was reset";
    EXPECT_EQ(BulletsOut(*rig.Pools.Bullets), 0);
}

TEST_F(HolderTest, ThePickaxeSwingsAtAnEnemyAndAimsAtIt) {
    LoadScene([&](eng::Scene& s) {
        rig = BuildRig(s);
        Enemy(s, {-1, 1});
    });
    ASSERT_TRUE(rig.Inventory->SelectWeapon(0));
    RunFrames(2);
    ASSERT_TRUE(rig.Holder->HasTarget());
    // The enemy stands at (-1, 1) from the holder, which is an angle of 135 degrees.
    EXPECT_NEAR(rig.HolderObject->GetTransform().LocalEulerAngles().z, 135, 1e-3f);
    eng::Collider2D* hit = rig.Pickaxe->HitCollider();
    ASSERT_NE(hit, nullptr);
    int opened = -1;
    // Counts frames until the hit collider is switched on and gives up after 40, or 0.8 s; opened
    // stays -1 if that does not happen.
    for (int i = 1; i <= 40 && opened < 0; ++i) {
        RunFrames(1);
        if (hit->Enabled()) opened = i;
    }
    ASSERT_GT(opened, 0) << "the pickaxe's AttackSpeed after the selection";
    EXPECT_FLOAT_EQ(rig.Holder->NextTimeToAttack(), 1.25f) << "a swing sets the constant interval";
    // Tests both sides of the window's end near 0.25 s: open after 0.24 s, closed after 0.28 s.
    RunSeconds(0.24f);
    EXPECT_TRUE(hit->Enabled());
    RunSeconds(0.04f);
    EXPECT_FALSE(hit->Enabled()) << "the hit window lasts half the swing's time scale";
}

// Consecutive swings sweep 235 degrees one way, then back, the sprite flipping each time.
TEST_F(HolderTest, SwingsAlternateAndEndWhereTheLastBegan) {
    LoadScene([&](eng::Scene& s) { rig = BuildRig(s); });
    eng::Transform& t = rig.Pickaxe->GetTransform();
    auto* sprite = rig.Pickaxe->Renderer();
    ASSERT_NE(sprite, nullptr);
    // Attack is called directly, so the swing starts at once with no target or timer. The 0.3 s
    // that follow let it finish, since the next swing starts from where this one ends.
    rig.Holder->Attack(*rig.Pickaxe);
    EXPECT_TRUE(sprite->FlipY());
    EXPECT_TRUE(rig.Holder->MeleeWeaponInBottomPosition());
    RunSeconds(0.3f);
    // -235 and 125 degrees are the same rotation, so the difference is taken around the circle
    // instead of comparing the raw numbers.
    EXPECT_NEAR(eng::Mathf::DeltaAngle(t.LocalEulerAngles().z, -235), 0, 1e-2f);
    rig.Holder->Attack(*rig.Pickaxe);
    EXPECT_FALSE(sprite->FlipY());
    RunSeconds(0.3f);
    EXPECT_NEAR(eng::Mathf::DeltaAngle(t.LocalEulerAngles().z, 0), 0, 1e-2f);
}

// The swapped-out weapon is destroyed while its hit window is open: the window's end must leave it be,
// and must not close the new weapon instead.
TEST_F(HolderTest, AWeaponSwappedOutMidSwingIsNotTouchedAfterItIsGone) {
    LoadScene([&](eng::Scene& s) {
        rig = BuildRig(s);
        Enemy(s, {1.2f, 0});
    });
    rig.Inventory->TakeWeapon("Sword", 0);
    // With the pickaxe and the sword this fills the inventory, which makes the later TakeWeapon
    // replace the selected sword instead of using a free slot.
    rig.Inventory->TakeWeapon("Pistol", 10);
    ASSERT_TRUE(rig.Inventory->SelectWeapon(1));
    // A Ref turns false when its object is destroyed, which the test relies on below. swordHit is
    // a plain pointer and must not be used once the sword is replaced.
    eng::Ref<Weapon> sword = rig.Inventory->CurrentWeapon();
    eng::Collider2D* swordHit = sword->HitCollider();
    for (int i = 0; i < 60 && !swordHit->Enabled(); ++i) RunFrames(1);
    ASSERT_TRUE(swordHit->Enabled()) << "mid-swing";

    rig.Inventory->TakeWeapon("Sword", 0);  // full: replaces the selected slot
    RunFrames(1);
    EXPECT_FALSE(sword) << "the old sword is gone";
    Weapon* replacement = rig.Inventory->CurrentWeapon();
    ASSERT_NE(replacement, nullptr);
    // The old window closes within these 0.2 s; the new sword's own first swing is 0.3 s away.
    RunSeconds(0.2f);
    EXPECT_EQ(rig.Inventory->CurrentWeapon(), replacement);
    EXPECT_EQ(replacement->GetTransform().LocalEulerAngles().z, 0) << "the old swing's tweens died with it";
    EXPECT_FALSE(replacement->HitCollider()->Enabled());
}

TEST_F(HolderTest, TheBandanaAddsOneAtHalfHitPointsOrLess) {
    LoadScene([&](eng::Scene& s) { rig = BuildRig(s); });
    struct Case {
        bool Equipped;
        int Hp, Expected;
    };
    // The rule divides in whole numbers: 10 / 5 = 2 is above 1 and earns the bonus, while 10 / 6 =
    // 1 is not. The last case has few hit points but no bandana.
    for (Case c : {Case{true, 1, 1}, Case{true, 5, 1}, Case{true, 6, 0}, Case{true, 10, 0}, Case{false, 1, 0}}) {
        rig.Flags().BandanaEquipped = c.Equipped;
        rig.Health->SetHP(c.Hp);
        EXPECT_EQ(rig.Holder->BandanaDamage(), c.Expected) << c.Hp << " of 10";
    }
}

TEST_F(HolderTest, AStoneRageNeitherStacksNorOutlivesTheHolder) {
    LoadScene([&](eng::Scene& s) { rig = BuildRig(s); });
    rig.Holder->StartStoneRage();
    RunSeconds(2);
    // The bonus must stay at 1, not become 2. The later check comes 4.1 s after the first start
    // but only 2.1 s after this one, so a restarted rage would still show its bonus.
    rig.Holder->StartStoneRage();
    EXPECT_EQ(rig.Holder->RangeExtraDamage(), 1);
    EXPECT_EQ(rig.Holder->MeleeExtraDamage(), 1);
    RunSeconds(2.1f);
    EXPECT_EQ(rig.Holder->RangeExtraDamage(), 0) << "the second stone did not extend the first rage";
    EXPECT_FALSE(rig.Holder->IsStoneRageActive());

    rig.Holder->StartStoneRage();
    rig.HolderObject->SetActive(false);
    EXPECT_EQ(rig.Holder->MeleeExtraDamage(), 0) << "switched off, the rage's bonus is taken back";
    rig.HolderObject->SetActive(true);
    // Waits past the time the interrupted rage would have ended. A bonus taken back twice would
    // show as -1.
    RunSeconds(5);
    EXPECT_EQ(rig.Holder->MeleeExtraDamage(), 0);
    rig.Holder->StartStoneRage();
    EXPECT_EQ(rig.Holder->MeleeExtraDamage(), 1) << "a new rage can start";
}

TEST_F(HolderTest, AmmoBonusesGoToTheGunsOnly) {
    LoadScene([&](eng::Scene& s) { rig = BuildRig(s); });
    rig.Inventory->TakeWeapon("Sword", 0);
    rig.Inventory->TakeWeapon("Pistol", 10);
    Gun* sword = rig.Inventory->Weapons()[1]->GetGun();
    Gun* pistol = rig.Inventory->Weapons()[2]->GetGun();
    // A quarter of the time: replay the draw to know which way it goes.
    for (int tries = 0; tries < 20; ++tries) {
        // Copied afresh on each try, because AddExtraAmmo moves the global generator on.
        eng::RandomGenerator replay = eng::Random::Global();
        bool lucky = replay.Value() < 0.25f;
        int before = pistol->BulletsLeft();
        rig.Holder->AddExtraAmmo(1);
        EXPECT_EQ(pistol->BulletsLeft(), before + (lucky ? 1 : 0));
        EXPECT_EQ(sword->BulletsLeft(), 0);
    }
    rig.Inventory->SelectWeapon(0);
    rig.Holder->AddAmmoToEquippedGun(0.25f);
    // Read after the call made with the pickaxe in hand, so the 15 expected below (60 * 0.25)
    // measures only the call made with the pistol selected.
    int atPickaxe = pistol->BulletsLeft();
    rig.Inventory->SelectWeapon(2);
    rig.Holder->AddAmmoToEquippedGun(0.25f);
    EXPECT_EQ(pistol->BulletsLeft(), std::min(atPickaxe + 15, 60)) << "a quarter of 60";
}

TEST_F(HolderTest, ABrokenStoneIsNoTargetAtOnceAndTheSensorGivesTheNext) {
    TestStone *first = nullptr, *second = nullptr;
    LoadScene([&](eng::Scene& s) {
        rig = BuildRig(s);
        first = &Stone(s, {1, 0});
        // Slightly farther away than the first stone, 1.05 against 1, so it becomes the target
        // only when the first is gone.
        second = &Stone(s, {0, -1.05f});
    });
    rig.Inventory->SelectWeapon(0);
    RunFrames(3);
    ASSERT_EQ(rig.Holder->Target(), &first->GetGameObject());
    first->GetScene().Destroy(first->GetGameObject());
    RunFrames(1);
    // The target is empty one frame after the stone is destroyed; the second stone arrives only
    // with a later check of the sensor.
    EXPECT_EQ(rig.Holder->Target(), nullptr);
    RunSeconds(0.2f);
    EXPECT_EQ(rig.Holder->Target(), &second->GetGameObject());
}

// The melee hit: the pickaxe mines what is mineable and hurts what is damagable, both on one object.
TEST_F(HolderTest, APickaxeHitMinesAndHurtsAnObjectThatIsBoth) {
    DamagableStone* stone = nullptr;
    LoadScene([&](eng::Scene& s) {
        rig = BuildRig(s);
        stone = &Wall(s, {1, 0}, {1, 1}, "Both").AddComponent<DamagableStone>();
    });
    // Tells the two kinds of damage apart: the stone gets the pickaxe's own 1, the damagable 1 + 2
    // = 3. A single hit is expected although the window stays open over several frames.
    rig.Flags().MeleeExtraDamage = 2;
    rig.Holder->Attack(*rig.Pickaxe);
    RunFrames(3);
    EXPECT_EQ(stone->Hits, 1);
    EXPECT_EQ(stone->Damage, 1) << "the pickaxe's own damage on the stone";
    EXPECT_EQ(stone->DamagableDamage, (std::vector<int>{3})) << "the holder's melee bonus on the damagable";
}

TEST_F(HolderTest, ABiggerColliderGrowsOnceForTheWeaponsLife) {
    LoadScene([&](eng::Scene& s) { rig = BuildRig(s); });
    auto* box = rig.Pickaxe->GetComponent<eng::BoxCollider2D>();
    eng::Vector2 size = box->Size();
    rig.Flags().BiggerCollider = true;
    rig.Holder->Attack(*rig.Pickaxe);
    RunSeconds(0.3f);
    // The second swing proves the growth is not repeated: the size must be 1.3 times the first,
    // not 1.3 * 1.3 = 1.69 times.
    rig.Holder->Attack(*rig.Pickaxe);
    EXPECT_NEAR(box->Size().x, size.x * 1.3f, 1e-4f);
    EXPECT_NEAR(box->Size().y, size.y * 1.3f, 1e-4f);
    EXPECT_TRUE(rig.Pickaxe->IsBigger());
}

}  // namespace
