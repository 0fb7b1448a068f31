#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "EnemyFixture.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/enemies/DamageCollider.h"
#include "game/enemies/EnemyGun.h"
#include "game/enemies/EnemyWeaponsHolder.h"
#include "game/steering/EnemyAI.h"
#include "game/weapons/FirePoint.h"
#include "game/weapons/Weapon.h"

using namespace enemytest;

namespace {

// A player the bullets pass through (a trigger), so that every bullet fired stays counted.
class GunTest : public EnemyScene {
protected:
    game::EnemyGun* Gun = nullptr;
    eng::GameObject* Pivot = nullptr;

    // A turret-like rig: the holder with the pool, the sensor, the pivot, the gun and its muzzle.
    void Build(game::EnemyGun::Settings gun, eng::Vector2 at = {0, 0}) {
        // With the turret at its default place the player starts 3 units away, inside the sensor's
        // range of 5, so the pause begins to run without further setup.
        PlayerStart = {3, 0};
        Load();
        Player->GetComponent<eng::CircleCollider2D>()->SetIsTrigger(true);
        auto& root = Active().CreateObject("Turret");
        root.GetTransform().SetPosition(at);
        game::TargetDetector::Settings sensor;
        sensor.TargetDetectionRange = 5;
        sensor.PlayerLayer = Mask({"Player"});
        auto& detector = root.AddComponent<game::TargetDetector>(sensor);
        root.AddComponent<game::EnemyWeaponsHolder>().ArrowsPool = Arrows;
        Pivot = &root.CreateChild("Pivot");
        auto& gunObject = Pivot->CreateChild("Gun");
        auto& muzzle = gunObject.CreateChild("Muzzle");
        muzzle.GetTransform().SetLocalPosition({0.5f, 0});
        // The gun receives its sensor and muzzle as pointers, so both have to exist before the gun
        // component is added. The muzzle hangs below the pivot, which makes it turn along when the
        // pivot aims.
        game::EnemyGun::Links links;
        links.Detector = &detector;
        links.ShootingPoint = &muzzle.AddComponent<game::FirePoint>();
        Gun = &gunObject.AddComponent<game::EnemyGun>(gun, links);
    }
    static game::EnemyGun::Settings Fixed(float pause, int shots, float between) {
        game::EnemyGun::Settings s;
        // Equal bounds leave a single possible pause, which is what lets the tests predict the
        // moment of a shot.
        s.MinShootingSpeed = s.MaxShootingSpeed = pause;
        s.ShotsCount = shots;
        s.TimeBetweenShots = between;
        s.Spread = 0;
        return s;
    }
};

TEST_F(GunTest, AVolleyComesAfterThePauseInRangeAndFiresAllItsShotsApart) {
    Build(Fixed(1.5f, 3, 0.3f));
    RunSeconds(1.0f);
    EXPECT_EQ(Flying(*Arrows), 0);
    // Out of range the pause stands still.
    Player->GetTransform().SetPosition({30, 0});
    RunSeconds(3);
    EXPECT_EQ(Flying(*Arrows), 0);
    Player->GetTransform().SetPosition({3, 0});
    // The time in range adds up to 1.0 + 0.45 = 1.45 s, just short of the 1.5 s pause. The next
    // 0.1 s brings it to 1.55 s. Had the 3 s out of range counted, the volley would have begun
    // long before.
    RunSeconds(0.45f);
    EXPECT_EQ(Flying(*Arrows), 0);
    RunSeconds(0.1f);
    EXPECT_EQ(Flying(*Arrows), 1);  // the pause is over: the first shot
    RunSeconds(0.3f);
    EXPECT_EQ(Flying(*Arrows), 2);
    RunSeconds(0.3f);
    EXPECT_EQ(Flying(*Arrows), 3);
    // The next pause has been running since the first shot, for about 0.65 s of its 1.5 s. Leaving
    // now keeps a second volley from starting, so a count that stays at 3 shows that the first one
    // ended after its third shot.
    Player->GetTransform().SetPosition({30, 0});
    RunSeconds(2);
    EXPECT_EQ(Flying(*Arrows), 3);
}

TEST_F(GunTest, OverlappingVolleysEachFireTheirOwnCount) {
    // A new volley every 0.5 s, each of four shots 0.5 s apart: several run at once.
    Build(Fixed(0.5f, 4, 0.5f));
    int started = 0, mostAtOnce = 0;
    float lastTimer = Gun->Timer();
    // The loop ends as soon as three volleys overlap, and the frame limit keeps it from running
    // forever if they never do. A volley spans 3 x 0.5 = 1.5 s from first to last shot, so those
    // begun at 0, 0.5 and 1.0 s overlap.
    for (int frame = 0; frame < 200 && mostAtOnce < 3; ++frame) {
        RunFrames(1);
        if (Gun->Timer() < lastTimer) ++started;  // the pause restarts as a volley begins
        lastTimer = Gun->Timer();
        mostAtOnce = std::max(mostAtOnce, Gun->VolleysFiring());
    }
    ASSERT_EQ(mostAtOnce, 3);
    Player->GetTransform().SetPosition({30, 0});  // no new volley from here on
    // The youngest volley needs about 1.5 s more for its remaining shots, so 3 s lets all of them
    // finish.
    RunSeconds(3);
    EXPECT_EQ(Gun->VolleysFiring(), 0);
    EXPECT_EQ(started, 3);
    // Three volleys of four shots make 12 bullets. If overlapping volleys shared one shot counter,
    // the total would come out differently.
    EXPECT_EQ(Flying(*Arrows), 4 * started);
}

TEST_F(GunTest, WithoutSpreadABulletFliesAlongTheMuzzleTurnedAtThePlayer) {
    Build(Fixed(0.1f, 1, 0.3f));
    // Seen from the turret at the origin, (3, 3) lies at 45 degrees and about 4.24 units away,
    // still within the sensor's range of 5.
    Player->GetTransform().SetPosition({3, 3});
    RunSeconds(0.3f);
    EXPECT_NEAR(Pivot->GetTransform().LocalEulerAngles().z, 45, 1e-3f);
    // More than one bullet may be out by now; the loop keeps the last active one in pool order.
    // The player stands still, so the same direction is expected of whichever is picked.
    game::Bullet* shot = nullptr;
    for (auto* bullet : Arrows->Pool())
        if (bullet->GetGameObject().ActiveSelf()) shot = bullet;
    ASSERT_NE(shot, nullptr);
    EXPECT_NEAR(shot->GetTransform().LocalEulerAngles().z, 45, 1e-3f);
    // A bullet speed of 6 at 45 degrees splits into 6 / sqrt(2), about 4.24, on both axes.
    const eng::Vector2 v = shot->Body()->Velocity();
    EXPECT_NEAR(v.x, 6 / std::sqrt(2.0f), 1e-2f);
    EXPECT_NEAR(v.y, 6 / std::sqrt(2.0f), 1e-2f);
}

TEST_F(GunTest, EveryShotFiresItsBulletsPerShot) {
    for (int perShot : {1, 3, 4}) {
        SCOPED_TRACE(std::to_string(perShot) + " bullets per shot");
        // A volley of two shots 0.2 s apart half a second in, the next one half a second later.
        game::EnemyGun::Settings gun = Fixed(0.5f, 2, 0.2f);
        gun.BulletsPerShoot = perShot;
        Build(gun);
        RunSeconds(0.6f);
        EXPECT_EQ(Flying(*Arrows), perShot) << "the volley's first shot";
        RunSeconds(0.3f);
        EXPECT_EQ(Flying(*Arrows), 2 * perShot) << "its second";
        Player->GetTransform().SetPosition({30, 0});
        RunSeconds(1);
        EXPECT_EQ(Flying(*Arrows), 2 * perShot) << "nothing more out of range";
    }
}

TEST_F(GunTest, ASwitchedOffGunStopsMidVolley) {
    Build(Fixed(0.2f, 5, 0.3f));
    // The first volley starts at about 0.2 s and needs another 4 x 0.3 = 1.2 s, so at 0.5 s it is
    // still under way.
    RunSeconds(0.5f);
    ASSERT_GE(Gun->VolleysFiring(), 1);
    // The count is taken before the switch, so a shot fired afterwards shows up as a difference.
    // The player stays in range, which leaves the disabled gun as the sole reason for silence.
    const int fired = Flying(*Arrows);
    Gun->SetEnabled(false);
    RunSeconds(2);
    EXPECT_EQ(Flying(*Arrows), fired);
    EXPECT_EQ(Gun->VolleysFiring(), 0);
}

// The shipped archer, mirrored as it faces the player, shoots at the player on either side of it.
class ShippedGunTest : public EnemyScene {};

TEST_F(ShippedGunTest, TheArchersFirstArrowFliesAtThePlayerOnEitherSide) {
    const eng::Vector2 players[] = {{3, 0}, {-3, 0}, {-2, 2}, {2, -2}, {-2, -2.5f}, {2.5f, 2}};
    for (eng::Vector2 at : players) {
        SCOPED_TRACE("player at " + std::to_string(at.x) + "," + std::to_string(at.y));
        PlayerStart = at;
        Load();
        Player->GetComponent<eng::CircleCollider2D>()->SetIsTrigger(true);
        Spawn(eng::Prefabs::Get("CaveArcher"), {0, 0});
        game::Bullet* arrow = nullptr;
        for (int frame = 0; frame < 300 && !arrow; ++frame) {
            RunFrames(1);
            for (auto* bullet : Arrows->Pool())
                if (bullet->GetGameObject().ActiveSelf()) arrow = bullet;
        }
        ASSERT_NE(arrow, nullptr) << "no arrow within 6 s";
        RunFrames(1);  // its impulse has moved it
        const eng::Vector2 v = arrow->Body()->Velocity();
        const eng::Vector2 to = Player->GetTransform().Position() - arrow->GetTransform().Position();
        ASSERT_GT(v.Magnitude(), 0);
        const float cosine = eng::Vector2::Dot(v, to) / (v.Magnitude() * to.Magnitude());
        EXPECT_GT(cosine, 0.98f) << "the arrow flies " << v.x << "," << v.y;
    }
}

class MeleeTest : public EnemyScene {};

TEST_F(MeleeTest, TheHolderSwingsOnlyWithinTheSlowDownDistanceAndItsSwingHurtsThePlayer) {
    PlayerStart = {0, 0};
    Load();
    game::Enemy& brute = Spawn(eng::Prefabs::Get("CaveBrute"), {1.0f, 0});  // reach 0.9: just out of it
    auto* holder = brute.GetGameObject().GetComponentInChildren<game::EnemyWeaponsHolder>();
    ASSERT_NE(holder, nullptr);
    brute.GetComponent<eng::PathFollower>()->CanMove = false;  // it stays where it is put
    EXPECT_EQ(holder->ArrowsPool, Arrows);
    RunSeconds(0.5f);
    auto* movement = brute.GetComponent<game::EnemyMovement>();
    // The brute must have noticed the player already; otherwise the missing attack below could
    // come from not seeing him rather than from the distance.
    ASSERT_NE(movement->ChaseTarget(), nullptr);
    EXPECT_FALSE(movement->CanAttack());
    RunSeconds(2);
    // A timer still at zero shows that waiting out of reach does not build up towards a swing.
    EXPECT_EQ(holder->AttackTimer(), 0);
    EXPECT_EQ(Player->HP(), 10);

    // Within reach the timer runs, the club swings and lands.
    brute.GetTransform().SetPosition({0.7f, 0});
    RunSeconds(2.5f);
    EXPECT_TRUE(movement->CanAttack());
    EXPECT_LT(Player->HP(), 10);
}

class DeadEnemies : public EnemyScene {};

TEST_F(DeadEnemies, StopShootingSwingingAndHurtingByContact) {
    PlayerStart = {0, 0};
    Load();
    // As a trigger the player lets arrows pass through, so a hit does not change the number of
    // arrows in the air.
    Player->GetComponent<eng::CircleCollider2D>()->SetIsTrigger(true);
    game::Enemy& archer = Spawn(eng::Prefabs::Get("FrostArcher"), {3, 0});  // volleys of three shots
    game::Enemy& brute = Spawn(eng::Prefabs::Get("CaveBrute"), {-0.6f, 0});
    game::Enemy& slime = Spawn(eng::Prefabs::Get("CaveSlime"), {0, 3});
    auto* gun = archer.GetGameObject().GetComponentInChildren<game::EnemyGun>();
    auto* club = brute.GetGameObject().GetComponentInChildren<game::Weapon>();
    ASSERT_NE(gun, nullptr);
    ASSERT_NE(club, nullptr);
    // The archer has to die in the middle of a volley, because that is when shots are still owed.
    // The frame limit turns an archer that never fires into a failed assertion instead of an
    // endless loop.
    for (int frame = 0; frame < 400 && gun->VolleysFiring() == 0; ++frame) RunFrames(1);
    ASSERT_EQ(gun->VolleysFiring(), 1);
    archer.TakeDamage(100);
    brute.TakeDamage(100);
    slime.TakeDamage(100);
    const int fired = Flying(*Arrows);
    EXPECT_FALSE(gun->Enabled());
    EXPECT_FALSE(club->HitCollider()->Enabled());
    EXPECT_FALSE(brute.GetGameObject().GetComponentInChildren<game::EnemyWeaponsHolder>()->Enabled());
    EXPECT_FALSE(slime.GetComponent<game::DamageCollider>()->Enabled());
    EXPECT_FALSE(slime.GetComponent<game::EnemyAI>()->Enabled());

    // HP is read after the deaths, since the brute stood close enough to have landed a blow during
    // the wait. Only later damage counts against the test.
    const int hp = Player->HP();
    // The player walks right into the bodies: nothing fires, swings or bites any more.
    Player->GetTransform().SetPosition({0, 2.8f});
    RunSeconds(3);
    Player->GetTransform().SetPosition({-0.6f, 0});
    RunSeconds(2);
    EXPECT_EQ(Flying(*Arrows), fired);
    EXPECT_EQ(Player->HP(), hp);
    // The steering chaser slid back where it died and rests there.
    EXPECT_EQ(slime.GetComponent<eng::Rigidbody2D>()->Velocity(), eng::Vector2{});
}

class ContactTest : public EnemyScene {};

TEST_F(ContactTest, HurtsOnlyThePlayerAndNothingOnceSwitchedOff) {
    PlayerStart = {0, 0};
    Load();
    auto& biter = Active().CreateObject("Biter");
    biter.SetLayer(Layer("Enemy"));
    biter.GetTransform().SetPosition({0.5f, 0});
    biter.AddComponent<eng::Rigidbody2D>();
    biter.AddComponent<eng::CircleCollider2D>(0.3f);
    auto& damage = biter.AddComponent<game::DamageCollider>(1);
    // Another enemy in the way takes nothing.
    game::Enemy& other = SpawnTest({}, {1.1f, 0});
    Settle();
    EXPECT_EQ(Player->HP(), 9);
    EXPECT_EQ(other.Hp(), 3);

    // Switched off it still hears the contacts, but hurts nothing.
    damage.SetEnabled(false);
    // Moving away and back makes a new contact begin. Without it, unchanged HP could simply mean
    // that no contact was reported after the switch.
    biter.GetTransform().SetPosition({5, 5});
    RunSeconds(1.2f);
    biter.GetTransform().SetPosition({0.5f, 0});
    RunSeconds(0.5f);
    EXPECT_EQ(Player->HP(), 9);
}

class MovementTest : public EnemyScene {};

TEST_F(MovementTest, SwitchedOffAndOnItListensToItsSensorAgain) {
    Load();
    game::Enemy& enemy = SpawnTest({}, {3, 0});
    auto* movement = enemy.GetComponent<game::EnemyMovement>();
    auto* detector = enemy.GetComponent<game::TargetDetector>();
    RunSeconds(0.3f);
    ASSERT_EQ(movement->ChaseTarget(), &Player->GetTransform());

    // Switching off the movement takes the sensor and the path follower with it, and switching it
    // on brings both back.
    movement->SetEnabled(false);
    EXPECT_FALSE(detector->Enabled());
    EXPECT_FALSE(enemy.GetComponent<eng::PathFollower>()->Enabled());
    EXPECT_EQ(movement->ChaseTarget(), &Player->GetTransform());  // kept while off

    movement->SetEnabled(true);
    EXPECT_TRUE(detector->Enabled());
    EXPECT_TRUE(enemy.GetComponent<eng::PathFollower>()->Enabled());
    // The target was kept while the movement was off, so it can become null here only if the
    // movement is again told what its sensor finds.
    Player->GetTransform().SetPosition({40, 0});
    RunSeconds(0.3f);
    EXPECT_EQ(movement->ChaseTarget(), nullptr);  // it heard the player leave
    EXPECT_FALSE(movement->CanAttack());
    Player->GetTransform().SetPosition({3.5f, 0});
    RunSeconds(0.3f);
    EXPECT_EQ(movement->ChaseTarget(), &Player->GetTransform());
}

TEST_F(MovementTest, FacesItsTargetOnlyWhileChasingAndTheDirectionIsAUnitVector) {
    Load();
    game::Enemy& enemy = SpawnTest({}, {3, 0});
    auto* movement = enemy.GetComponent<game::EnemyMovement>();
    // No frame has run since the spawn, so there is no target yet and the direction is the zero
    // vector, the one exception to unit length.
    EXPECT_EQ(movement->MovementDirection(), eng::Vector2{});
    RunSeconds(0.3f);
    EXPECT_NEAR(movement->MovementDirection().Magnitude(), 1, 1e-4f);
    EXPECT_EQ(enemy.GetTransform().EulerAngles().y, 180);  // the player is to its left

    // Out of range it stops turning: the player passes to its right unseen.
    Player->GetTransform().SetPosition({-40, 0});
    // The player is first lost on the left, while the enemy still faces that way. He crosses to
    // the right only after the sensor has had time to drop him, so a turn would mean that the
    // enemy follows a target it no longer has.
    RunSeconds(0.3f);
    Player->GetTransform().SetPosition({40, 0});
    RunSeconds(0.3f);
    EXPECT_EQ(movement->ChaseTarget(), nullptr);
    EXPECT_EQ(enemy.GetTransform().EulerAngles().y, 180);
}

}  // namespace
