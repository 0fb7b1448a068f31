#include <cmath>

#include "AbilityFixture.h"
#include "engine/tween/TweenSystem.h"

using namespace abilities_test;
using game::ActiveAbility;

namespace {

constexpr float Dt = 0.02f;

// The dynamite thrown from a character at the origin facing right, on a fixed clock.
class ThrowTest : public AbilityTest {
protected:
    ActiveAbility dynamite{"MinerAbility", 10};
    Thrower thrower;

    void Build(std::function<void(eng::Scene&)> more = {}) {
        runData.Ability = &dynamite;
        LoadScene([&](eng::Scene& s) {
            thrower = BuildThrower(s, &runData);
            if (more) more(s);
        });
        RunFrames(1, Dt);
    }
    game::Molotov& Dynamit() const { return *thrower.Parts.Dynamit; }
    eng::GameObject& DynamitObject() const { return Dynamit().GetGameObject(); }
    eng::GameObject& Field() const { return thrower.Parts.FireField->GetGameObject(); }
    // Casts, then runs frames until the dynamite is back or `seconds` pass; returns the time taken.
    float ThrowAndWait(float seconds = 5) {
        thrower.Abilities->UseAbility();
        float t = 0;
        RunFrames(1, Dt);  // the call by name runs after the cast
        while (DynamitObject().ActiveSelf() && t < seconds) {
            RunFrames(1, Dt);
            t += Dt;
        }
        return t;
    }
};

TEST_F(ThrowTest, WithNothingInTheWayItExplodesAtThreeSecondsAndLeavesItsFieldThere) {
    Build();
    const eng::Vector2 home = DynamitObject().GetTransform().LocalPosition();
    eng::Transform* homeParent = DynamitObject().GetTransform().Parent();
    ASSERT_EQ(homeParent, &thrower.AbilityObject->GetTransform());
    const eng::Vector2 start = DynamitObject().GetTransform().Position();

    thrower.Abilities->UseAbility();
    RunFrames(1, Dt);
    ASSERT_TRUE(DynamitObject().ActiveSelf());
    EXPECT_EQ(DynamitObject().GetTransform().Parent(), nullptr) << "thrown free of the character";
    RunSeconds(1, Dt);
    const eng::Vector2 at1 = DynamitObject().GetTransform().Position();
    EXPECT_NEAR(at1.x - start.x, 2, 0.1f) << "an impulse of 2 on a body of mass 1: 2 units a second";
    EXPECT_NEAR(at1.y, start.y, 1e-3f);
    // The spin: a full turn a second, clockwise.
    const float z1 = DynamitObject().GetTransform().EulerAngles().z;
    RunSeconds(0.25f, Dt);
    const float turned = std::fmod(DynamitObject().GetTransform().EulerAngles().z - z1 + 720, 360);
    EXPECT_NEAR(turned, 270, 8) << "a quarter turn clockwise";

    RunSeconds(1.7f, Dt);  // 2.98 s
    EXPECT_TRUE(DynamitObject().ActiveSelf());
    EXPECT_FALSE(Field().ActiveSelf());
    const eng::Vector2 last = DynamitObject().GetTransform().Position();
    RunSeconds(0.1f, Dt);  // 3.08 s
    ASSERT_FALSE(DynamitObject().ActiveSelf()) << "exploded at 3 s";
    ASSERT_TRUE(Field().ActiveSelf());
    EXPECT_EQ(Field().GetTransform().Parent(), nullptr) << "the field stays in the world";
    EXPECT_LT(eng::Vector2::Distance(Field().GetTransform().Position(), last), 0.2f);
    EXPECT_EQ(Field().GetTransform().EulerAngles(), (eng::Vector3{})) << "the field lies flat whatever the spin";

    // Back on the character where it was, however it was thrown.
    EXPECT_EQ(DynamitObject().GetTransform().Parent(), homeParent);
    EXPECT_EQ(DynamitObject().GetTransform().LocalPosition(), home);
    EXPECT_EQ(DynamitObject().GetTransform().LocalEulerAngles(), (eng::Vector3{}));
    // Its spin ended with the flight: the resting dynamite does not turn.
    RunSeconds(0.5f, Dt);
    EXPECT_EQ(DynamitObject().GetTransform().LocalEulerAngles(), (eng::Vector3{}));

    // The field burns 2 s, fades 1.5 s and goes back under the dynamite.
    RunSeconds(2.8f, Dt);  // 6.4 s
    EXPECT_TRUE(Field().ActiveSelf());
    RunSeconds(0.2f, Dt);  // 6.6 s
    EXPECT_FALSE(Field().ActiveSelf());
    EXPECT_EQ(Field().GetTransform().Parent(), &DynamitObject().GetTransform());
    EXPECT_EQ(Field().GetTransform().LocalPosition(), (eng::Vector2{}));
}

TEST_F(ThrowTest, ItExplodesAtTheFirstWallItMeets) {
    Build([&](eng::Scene& s) { WallBlock(s, {2.5f, 0.4f}); });
    const float took = ThrowAndWait();
    EXPECT_FALSE(DynamitObject().ActiveSelf());
    EXPECT_NEAR(took, 0.8f, 0.1f) << "at the wall, well before 3 s";
    EXPECT_TRUE(Field().ActiveSelf());
    EXPECT_NEAR(Field().GetTransform().Position().x, 1.9f, 0.1f) << "where it met the wall";
}

TEST_F(ThrowTest, TouchingItsThrowerNeverSetsItOff) {
    // A part of the character on a layer the dynamite meets lies right in its way.
    Build([&](eng::Scene&) {
        auto& part = thrower.Root->CreateChild("Shield");
        part.SetLayer(Layer("Walls"));
        part.GetTransform().SetLocalPosition({0.9f, 0.4f});
        part.AddComponent<eng::BoxCollider2D>(eng::Vector2{0.3f, 1});
    });
    const float took = ThrowAndWait();
    EXPECT_NEAR(took, 3, 0.05f) << "only its timer set it off";
    EXPECT_TRUE(Field().ActiveSelf());
}

TEST_F(ThrowTest, TheNextThrowStartsFromTheCharacterWithOneSpin) {
    Build();
    ThrowAndWait();
    RunSeconds(4, Dt);  // the field is out too
    thrower.Abilities->SetReloadProgress(10);
    // The character has walked on: the dynamite goes with it and starts from its new place.
    thrower.Root->GetTransform().SetPosition({0, 5});
    thrower.Abilities->UseAbility();
    RunFrames(1, Dt);
    ASSERT_TRUE(DynamitObject().ActiveSelf());
    EXPECT_NEAR(DynamitObject().GetTransform().Position().y, 5.4f, 0.05f);
    const float z0 = DynamitObject().GetTransform().EulerAngles().z;
    RunSeconds(0.25f, Dt);
    const float turned = std::fmod(DynamitObject().GetTransform().EulerAngles().z - z0 + 720, 360);
    EXPECT_NEAR(turned, 270, 8) << "one spin, not two stacked";
}

// The second dynamite goes off while the first one's field still burns: the field stays where it
// is and ends when it would have, and the second blast leaves nothing of its own.
TEST_F(ThrowTest, ASecondBlastWhileTheFieldBurnsLeavesTheFieldWhereItIs) {
    Build([&](eng::Scene& s) {
        WallBlock(s, {2.5f, 0.4f});
        WallBlock(s, {2.5f, 5.4f});
    });
    ThrowAndWait();
    ASSERT_TRUE(Field().ActiveSelf()) << "lit in the last frame";
    const eng::Vector2 burning = Field().GetTransform().Position();
    thrower.Abilities->SetReloadProgress(10);
    thrower.Root->GetTransform().SetPosition({0, 5});  // before the other wall
    const float burnt = ThrowAndWait() + Dt;  // the cast's own frame and the flight
    ASSERT_FALSE(DynamitObject().ActiveSelf()) << "the second one went off";
    ASSERT_LT(burnt, 3.4f) << "while the first field still burned";
    EXPECT_TRUE(Field().ActiveSelf());
    EXPECT_EQ(Field().GetTransform().Position(), burning);
    // The field's 3.5 s run from the first blast.
    RunSeconds(3.5f - burnt - 0.1f, Dt);
    EXPECT_TRUE(Field().ActiveSelf());
    EXPECT_EQ(Field().GetTransform().Position(), burning);
    RunSeconds(0.2f, Dt);
    EXPECT_FALSE(Field().ActiveSelf());
}

TEST_F(ThrowTest, TheWhipKeepsTheDirectionItStartedInForHalfASecond) {
    ActiveAbility whip{"CowboyAbility", 10};
    runData.Ability = &whip;
    LoadScene([&](eng::Scene& s) { thrower = BuildThrower(s, &runData); });
    RunFrames(1, Dt);
    thrower.Abilities->UseAbility();
    RunFrames(1, Dt);
    eng::GameObject& lash = thrower.Parts.Whip->GetGameObject();
    ASSERT_TRUE(lash.ActiveSelf());
    // The character turns round mid-swing.
    thrower.AbilityObject->GetTransform().SetLocalEulerAngles({0, 180, 0});
    RunSeconds(0.2f, Dt);
    EXPECT_EQ(lash.GetTransform().EulerAngles(), (eng::Vector3{})) << "still lashing to the right";
    EXPECT_GT(lash.GetTransform().Right().x, 0.99f);
    RunSeconds(0.26f, Dt);
    EXPECT_TRUE(lash.ActiveSelf());
    RunSeconds(0.06f, Dt);
    EXPECT_FALSE(lash.ActiveSelf()) << "the swing lasts 0.5 s";

    // The next swing starts the way the character faces now.
    thrower.Abilities->SetReloadProgress(10);
    thrower.Abilities->UseAbility();
    RunFrames(2, Dt);
    EXPECT_LT(lash.GetTransform().Right().x, -0.99f);
}

}  // namespace
