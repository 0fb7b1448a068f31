#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "game/steering/EnemyAnimator.h"
#include "support/GameTestSupport.h"

using namespace game;

namespace {

// An enemy's controller: idle and run on the flag, attack and death on their triggers.
eng::AnimatorController EnemyController() {
    using P = eng::AnimatorParameter;
    eng::AnimatorController c;
    c.Name = "TestEnemy";
    // Transitions name parameters and states by position in these two lists, so reordering either
    // one means changing the numbers passed to `on`.
    c.Parameters = {{"Run", P::Kind::Bool}, {"Attack", P::Kind::Trigger}, {"Dead", P::Kind::Trigger}};
    c.States = {{"idle"}, {"run"}, {"attack"}, {"dead"}};
    auto on = [](int from, int to, int parameter, bool value = true) {
        eng::AnimatorTransition t;
        t.From = from;
        t.To = to;
        t.Conditions = {{parameter, value}};
        return t;
    };
    // Death can start from any state. Run being true leads from idle to run and false leads back;
    // attack starts from either and is left only by death.
    c.Transitions = {on(eng::AnimatorTransition::AnyState, 3, 2), on(0, 1, 0), on(1, 0, 0, false), on(0, 2, 1),
                     on(1, 2, 1)};
    c.Index();
    return c;
}

class EnemyAnimatorTest : public testsupport::SceneTest {
protected:
    // The animator is given this object's address, so it is a member and not a local of Build.
    eng::AnimatorController controller = EnemyController();
    eng::GameObject* enemy = nullptr;
    eng::Animator* animator = nullptr;
    EnemyAnimator* wrapper = nullptr;

    void Build(bool withController) {
        LoadScene([&](eng::Scene& s) {
            enemy = &s.CreateObject("Enemy");
            enemy->SetLayer(eng::LayerMask::NameToLayer("Enemy"));
            enemy->AddComponent<eng::CircleCollider2D>(0.4f);
            if (withController) animator = &enemy->AddComponent<eng::Animator>(&controller);
            wrapper = &enemy->AddComponent<EnemyAnimator>();
        });
    }
    // The enemy stands at the origin, inside its own 0.4 circle, so a null result means that its
    // layer no longer matches the mask.
    bool FoundOnEnemyLayer() const {
        return enemy->GetScene().System<eng::PhysicsWorld2D>().OverlapPoint(
                   {0, 0}, eng::LayerMask::GetMask({"Enemy"})) != nullptr;
    }
};

TEST_F(EnemyAnimatorTest, RunAttackAndDeathDriveTheController) {
    Build(true);
    EXPECT_EQ(wrapper->Aniamator(), animator);
    wrapper->Run(eng::Vector2{0.01f, 0});
    EXPECT_TRUE(animator->GetBool("Run"));
    RunFrames(1);
    EXPECT_EQ(animator->CurrentState(), "run");
    wrapper->Run(eng::Vector2{0, 0});
    EXPECT_FALSE(animator->GetBool("Run")) << "a zero velocity is standing";
    wrapper->Run(true);
    EXPECT_TRUE(animator->GetBool("Run"));

    wrapper->MeleeAttack();
    EXPECT_TRUE(animator->IsTriggerSet("Attack"));
    // No frame ran while Run was false, so the state is still run and the attack starts from
    // there.
    RunFrames(1);
    EXPECT_EQ(animator->CurrentState(), "attack");

    ASSERT_TRUE(FoundOnEnemyLayer());
    wrapper->Dead();
    EXPECT_EQ(enemy->Layer(), eng::LayerMask::NameToLayer("TransparentObjects"));
    EXPECT_FALSE(FoundOnEnemyLayer()) << "the body leaves the enemy layer at once";
    EXPECT_TRUE(animator->IsTriggerSet("Dead"));
    RunFrames(1);
    EXPECT_EQ(animator->CurrentState(), "dead");
}

TEST_F(EnemyAnimatorTest, WithoutAControllerOnlyTheDeathsLayerChangeHappens) {
    testsupport::LogCapture logs;
    Build(false);
    EXPECT_EQ(wrapper->Aniamator(), nullptr);
    wrapper->Run(true);
    wrapper->MeleeAttack();
    wrapper->Dead();
    EXPECT_EQ(enemy->Layer(), eng::LayerMask::NameToLayer("TransparentObjects"));
    EXPECT_TRUE(logs.Errors().empty());
}

}  // namespace
