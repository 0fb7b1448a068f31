#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Assets.h"
#include "engine/di/MonoInstaller.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "game/frame/FollowCamera.h"
#include "game/player/HolePointer.h"
#include "game/level/LevelTransition.h"
#include "game/player/Inventory.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerInput.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerWeaponHolder.h"
#include "game/weapons/BulletModifiers.h"
#include "game/weapons/Crosshair.h"
#include "game/weapons/GunFieldOfView.h"
#include "game/wiring/PlayerInstaller.h"
#include "support/GameTestSupport.h"

using namespace eng;
using game::PlayerInput;
using game::PlayerMovement;

namespace {

// The player's moving parts on a body in a physics world, with a wall to the right.
class MovementTest : public testsupport::SceneTest {
protected:
    GameObject* player = nullptr;
    GameObject* body = nullptr;
    PlayerMovement* movement = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    Animator* animator = nullptr;

    void SetUp() override {
        SceneTest::SetUp();
        Input::Reset();
        LoadScene([&](Scene& s) {
            player = &s.CreateObject("Player");
            player->SetLayer(LayerMask::NameToLayer("Player"));
            rigidbody = &player->AddComponent<Rigidbody2D>();
            // Keeps contact with the wall from spinning the player. Facing is shown by turning the
            // Body child, not this root.
            rigidbody->SetFreezeRotation(true);
            player->AddComponent<CircleCollider2D>(0.3f);
            auto& input = player->AddComponent<PlayerInput>();
            body = &player->CreateChild("Body");
            body->AddComponent<SpriteRenderer>(SpriteLibrary::Find("Miner_idle"));
            animator = &body->AddComponent<Animator>(&Assets::Get<AnimatorController>("animations/Player"));
            // The movement gets its input source and the object to turn as links. The root carries
            // the position, and Body carries the facing.
            PlayerMovement::Settings settings;
            settings.Input = &input;
            settings.Body = body;
            movement = &player->AddComponent<PlayerMovement>(settings);

            auto& wall = s.CreateObject("Wall");
            wall.SetLayer(LayerMask::NameToLayer("Walls"));
            // The box is 1 wide, so centred at 2.5 its near face lies at 2.5 - 0.5 = 2.
            wall.GetTransform().SetPosition({2.5f, 0});
            wall.AddComponent<BoxCollider2D>(Vector2{1, 6});
        });
    }
    void TearDown() override {
        Input::Reset();
        SceneTest::TearDown();
    }
};

TEST_F(MovementTest, ScriptedInputWalksAtTheSpeedTimesTheDirection) {
    // A script entry is a duration followed by the x and y axes: here half a second of full right.
    Input::PlayScript({{0.5f, 1, 0}});
    RunSeconds(0.5f);
    // Half a second at 2 units a second, less the frame the input takes to arrive.
    EXPECT_NEAR(player->GetTransform().Position().x, 1.0f, 0.1f);
    EXPECT_NEAR(player->GetTransform().Position().y, 0.0f, 1e-3f);
    EXPECT_TRUE(animator->GetBool("Move"));
    EXPECT_FALSE(movement->FacingLeft());
    EXPECT_EQ(animator->CurrentState(), "run");

    RunSeconds(0.1f);  // the script is over: the axes fall back to zero
    EXPECT_FLOAT_EQ(rigidbody->Velocity().x, 0);
    EXPECT_FALSE(animator->GetBool("Move"));
    EXPECT_FALSE(movement->FacingLeft());  // facing stays as it was
}

TEST_F(MovementTest, TheDirectionIsNotNormalisedAndTheSpeedCanGrow) {
    // The starting speed is 2, so this makes it 3. A direction of (-1, -1) then gives (-3, -3), a
    // diagonal faster than a straight walk; a normalised direction would give about -2.12 on each
    // axis.
    movement->IncreaseMovementSpeed(1);
    Input::PlayScript({{0.3f, -1, -1}});
    // Shorter than the 0.3 s script, so the axes are still held when the velocity is read.
    RunSeconds(0.2f);
    EXPECT_NEAR(rigidbody->Velocity().x, -3, 1e-4);
    EXPECT_NEAR(rigidbody->Velocity().y, -3, 1e-4);
    EXPECT_TRUE(movement->FacingLeft());
    // Facing left is a half turn of the Body child about y, not a flip of the sprite.
    EXPECT_FLOAT_EQ(body->GetTransform().LocalEulerAngles().y, 180);
}

TEST_F(MovementTest, AWallStopsTheWalk) {
    Input::PlayScript({{2.0f, 1, 0}});
    // Unhindered, 2 s at speed 2 would end at x = 4. The circle should rest near 2 - 0.3 = 1.7,
    // and the bounds leave a little room for the solver on both sides.
    RunSeconds(2.0f);
    float x = player->GetTransform().Position().x;
    EXPECT_LT(x, 1.75f);  // the wall's face is at 2, the body's radius 0.3
    EXPECT_GT(x, 1.5f);
}

TEST_F(MovementTest, SwitchedOffTheBodyStops) {
    Input::PlayScript({{1.0f, 0, 1}});
    RunSeconds(0.2f);
    EXPECT_GT(rigidbody->Velocity().y, 0);
    // Disabling has to clear the velocity itself: the physics world goes on stepping the body,
    // which would otherwise keep drifting with its last speed. This is checked at once, before
    // another frame runs.
    movement->SetEnabled(false);
    EXPECT_EQ(rigidbody->Velocity(), Vector2(0, 0));
    float y = player->GetTransform().Position().y;
    // The script still holds the up axis here (0.4 s of 1 s), so standing still also shows that
    // the disabled component ignores live input.
    RunSeconds(0.2f);
    EXPECT_NEAR(player->GetTransform().Position().y, y, 1e-4);
}

// The same walker with a weapon holder whose enemy sensor holds a target.
class FacingTest : public testsupport::SceneTest {
protected:
    GameObject* player = nullptr;
    PlayerMovement* movement = nullptr;
    game::GunFieldOfView* sensor = nullptr;
    game::PlayerWeaponHolder* holder = nullptr;
    GameObject* enemy = nullptr;

    void SetUp() override {
        SceneTest::SetUp();
        Input::Reset();
        LoadScene([&](Scene& s) {
            player = &s.CreateObject("Player");
            player->AddComponent<Rigidbody2D>();
            auto& input = player->AddComponent<PlayerInput>();
            auto& body = player->CreateChild("Body");
            auto& holderObject = body.CreateChild("WeaponHolder");
            auto& inventory = holderObject.AddComponent<game::Inventory>();
            sensor = &player->CreateChild("EnemySensor").AddComponent<game::GunFieldOfView>();
            holder = &holderObject.AddComponent<game::PlayerWeaponHolder>(
                game::WeaponHolder::Settings{}, game::PlayerWeaponHolder::Links{sensor, nullptr});
            PlayerMovement::Settings settings;
            settings.Input = &input;
            settings.Body = &body;
            movement = &player->AddComponent<PlayerMovement>(settings);
            // The movement's settings name no weapon holder. The installer is what offers the
            // holder and the inventory to the rest of the scene.
            game::PlayerInstaller::Links links;
            links._inventory = &inventory;
            links._weaponHolder = holder;
            s.CreateObject("Installer").AddComponent<game::PlayerInstaller>(links);
            enemy = &s.CreateObject("Enemy");
        });
        // A held target, without the sensor's own search.
        sensor->SetEnabled(false);
        // Sight and target are separate: the flag sits on the sensor, the target on the holder.
        // The end of the test clears only the flag, and that alone hands facing back to the walk.
        sensor->SetIsTargetDetected(true);
        holder->SetTarget(enemy);
    }
    void TearDown() override {
        Input::Reset();
        SceneTest::TearDown();
    }
};

TEST_F(FacingTest, WithATargetInSightTheCharacterFacesItWhateverWayItWalks) {
    // Offsets are from the player. A positive x faces right, and zero or less faces left. In the
    // third case the rightward walk also carries the player past the enemy's x; the fourth has no
    // walk of its own.
    struct Case {
        Vector2 enemy;
        float walk;
        bool left;
    } cases[] = {
        {{3, 0}, -1, false},  // walking away from a target on the right
        {{-3, 1}, 1, true},   // walking away from a target on the left
        {{0, 5}, 1, true},    // straight above faces left
        {{0, -5}, 0, true},   // straight below too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.enemy.x) + " " + std::to_string(c.enemy.y));
        // Placed relative to where the player stands now, because the earlier cases have already
        // moved it.
        enemy->GetTransform().SetPosition(player->GetTransform().Position() + c.enemy);
        // Lasts longer than the run below, so the axis is still held at the checks; the next
        // case's script replaces it.
        Input::PlayScript({{0.2f, c.walk, 0}});
        RunSeconds(0.1f);
        EXPECT_EQ(movement->FacingLeft(), c.left);
        EXPECT_EQ(sensor->RotateLeft(), c.left);
    }
    // Sight lost: the walk decides again.
    sensor->SetIsTargetDetected(false);
    // The last case left the character facing left, so a walk to the right has to change the
    // facing to pass.
    Input::PlayScript({{0.2f, 1, 0}});
    RunSeconds(0.1f);
    EXPECT_FALSE(movement->FacingLeft());
    EXPECT_FALSE(sensor->RotateLeft());
}

// A pointer at the origin with an arrow child and a movable exit. Build must run before the other
// members are used, as they stay null until then.
class HolePointerTest : public testsupport::SceneTest {
protected:
    GameObject* pointer = nullptr;
    GameObject* arrow = nullptr;
    GameObject* exit = nullptr;
    void Build(bool use) {
        LoadScene([&, use](Scene& s) {
            exit = &s.CreateObject("Exit");
            auto& hole = exit->AddComponent<game::LevelTransition>();
            pointer = &s.CreateObject("HolePointer");
            arrow = &pointer->CreateChild("Arrow");
            // One unit along the pointer's own up axis, so turning the pointer alone swings the
            // arrow round to the exit.
            arrow->GetTransform().SetLocalPosition({0, 1});
            // The settings are the switch, the hiding distance of 4 and the object to hide. No
            // installer exists in this scene, so the exit is handed to Construct directly.
            pointer->AddComponent<game::HolePointer>(game::HolePointer::Settings{use, 4, arrow})
                .Construct(&hole);
        });
    }
};

TEST_F(HolePointerTest, TheArrowPointsAtAFarExitAndHidesNearIt) {
    Build(true);
    // The arrow shows only beyond 4 units: (3, 2) is about 3.6 away and hides it, exactly 4 still
    // hides it, and 4.2 shows it. That last case follows two hidden ones, so it also checks that
    // the arrow comes back.
    struct Case {
        Vector2 exit;
        bool shown;
    } cases[] = {{{10, 0}, true}, {{-3, -7}, true}, {{0, -9}, true}, {{3, 2}, false}, {{0, 4}, false}, {{0, 4.2f}, true}};
    for (const Case& c : cases) {
        exit->GetTransform().SetPosition(c.exit);
        RunFrames(1);
        SCOPED_TRACE(std::to_string(c.exit.x) + " " + std::to_string(c.exit.y));
        EXPECT_EQ(arrow->ActiveSelf(), c.shown);
        if (c.shown) {
            Vector2 up = pointer->GetTransform().Up();
            // The pointer stays at the origin, so the exit's position is also the direction to it.
            Vector2 want = c.exit.Normalized();
            EXPECT_NEAR(up.x, want.x, 1e-4);
            EXPECT_NEAR(up.y, want.y, 1e-4);
        }
    }
}

TEST_F(HolePointerTest, SwitchedOffItKnowsNoExit) {
    Build(false);
    // The same spot shows the arrow in the test above, so here only the switch can be hiding it.
    exit->GetTransform().SetPosition({10, 0});
    RunFrames(1);
    EXPECT_FALSE(arrow->ActiveSelf());
}

}  // namespace
