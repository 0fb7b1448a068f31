/*
 * Checks that EnemyRotation turns an object to face left or right by comparing the point's x with
 * the object's own x, and that its children turn with it.
 */
#include "SteeringTestSupport.h"
#include "game/steering/EnemyRotation.h"

using namespace game;

namespace {

class FacingTest : public testsupport::SceneTest {};

TEST_F(FacingTest, TheObjectMirrorsTowardThePointAndKeepsItsFacingStraightAboveIt) {
    struct Case {
        eng::Vector3 Before;
        float TargetX;
        eng::Vector3 After;
    };
    const eng::Vector3 right{0, 0, 0}, left{0, 180, 0};
    // The agent stands at x 1, so a target at x 1 is neither side and the old facing stays. The
    // last case starts tilted by 40 degrees about z and must end at zero, so the whole rotation is
    // replaced, not the y angle alone.
    for (Case c : {Case{right, 3, right}, Case{right, -3, left}, Case{left, 3, right}, Case{left, -3, left},
                   Case{right, 1, right}, Case{left, 1, left}, Case{{0, 0, 40}, 3, right}}) {
        EnemyRotation* rotation = nullptr;
        eng::GameObject* child = nullptr;
        LoadScene([&](eng::Scene& s) {
            auto& o = s.CreateObject("Agent");
            o.GetTransform().SetPosition({1, 2});
            o.GetTransform().SetEulerAngles(c.Before);
            rotation = &o.AddComponent<EnemyRotation>();
            child = &s.CreateObject("Gun", &o.GetTransform());
            child->GetTransform().SetLocalPosition({0.5f, 0});
        });
        rotation->Rotate({c.TargetX, -7});
        EXPECT_EQ(rotation->GetTransform().EulerAngles(), c.After) << c.TargetX;
        // What hangs on the agent turns with it.
        float side = c.After.y == 180 ? -1 : 1;
        EXPECT_NEAR(child->GetTransform().Position().x, 1 + 0.5f * side, 1e-5) << c.TargetX;
    }
}

}  // namespace
