// Transforms: Euler angles, the y-180 mirror, negative scale and re-parenting in place.
#include "CoreTestSupport.h"

namespace coretest {
namespace {

void ExpectNear(Vector2 actual, Vector2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}
// The z angles are compared through DeltaAngle, so values a full turn apart count as equal: -45
// matches 315. The y angle is compared as a plain number, so -180 would not pass for 180. Pitch
// has to be zero in both cases.
void ExpectAngles(Vector3 actual, float y, float z, const char* what) {
    EXPECT_NEAR(actual.x, 0, 1e-3f) << what;
    EXPECT_NEAR(actual.y, y, 1e-3f) << what;
    EXPECT_NEAR(Mathf::DeltaAngle(actual.z, z), 0, 1e-3f) << what;
}

class Transforms : public CoreTest {
protected:
    // Uses the active scene and loads an empty one when there is none, so the objects of one test
    // share a scene. The returned reference belongs to the scene's object, not to the test.
    Transform& Make(const std::string& name, Transform* parent = nullptr) {
        Scene* s = SceneManager::Instance().ActiveScene();
        if (!s) s = &LoadEmpty();
        return s->CreateObject(name, parent).GetTransform();
    }
};

TEST_F(Transforms, EulerZRotatesAndComposesWithTheParent) {
    Transform& parent = Make("P");
    Transform& child = Make("C", &parent);
    parent.SetLocalPosition({1, 2});
    parent.SetLocalEulerAngles({0, 0, 90});
    child.SetLocalPosition({1, 0});
    child.SetLocalEulerAngles({0, 0, 30});
    // The parent's 90 degree turn takes (1, 0) to (0, 1), and its position (1, 2) is added after
    // the turn, which gives (1, 3).
    ExpectNear(child.Position(), {1, 3}, "child position turns with the parent");
    ExpectAngles(child.EulerAngles(), 0, 120, "angles add");
    ExpectNear(child.Right(), {std::cos(120 * Deg2Rad), std::sin(120 * Deg2Rad)}, "right");
    // Up is right turned by another 90 degrees: 90 + 30 + 90 = 210.
    ExpectNear(child.Up(), {std::cos(210 * Deg2Rad), std::sin(210 * Deg2Rad)}, "up");
    ExpectAngles(parent.EulerAngles(), 0, 90, "root");
    child.SetEulerAngles({0, 0, -45});
    ExpectAngles(child.EulerAngles(), 0, 315, "world set, wrapped into [0, 360)");
    // The world angle is the parent's plus the local one, so a world -45 under a parent at 90
    // needs -135 locally, which is 225.
    ExpectAngles(child.LocalEulerAngles(), 0, 225, "local follows");
    ExpectNear(child.InverseTransformPoint(child.TransformPoint({2, 3})), {2, 3}, "round trip");
}

TEST_F(Transforms, AYRotationOf180MirrorsTheChildsXAndTheSenseOfItsZAngle) {
    Transform& body = Make("Body");
    Transform& gun = Make("Gun", &body);
    body.SetLocalPosition({5, 0});
    body.SetLocalEulerAngles({0, 180, 0});
    gun.SetLocalPosition({1, 0.5f});
    // The half turn about y makes the local x of 1 count backwards from the body: 5 - 1 = 4. The
    // height is untouched by a turn about y.
    ExpectNear(gun.Position(), {4, 0.5f}, "local x flips, y stays");
    ExpectNear(body.Right(), {-1, 0}, "right follows the mirror");
    ExpectNear(body.Up(), {0, 1}, "up stays");

    gun.SetLocalEulerAngles({0, 0, 30});  // aim up 30 degrees
    // The gun's own z turn applies first and the parent's mirror after it: (cos 30, sin 30)
    // becomes (-cos 30, sin 30). The other order would point the barrel down-left.
    ExpectNear(gun.Right(), {-std::cos(30 * Deg2Rad), std::sin(30 * Deg2Rad)}, "up-left, not down-left");
    ExpectAngles(gun.EulerAngles(), 180, 30, "world angles carry the mirror");
    ExpectNear(gun.TransformDirection({1, 0}), gun.Right(), "directions too");

    // Setting world angles on a mirrored parent gives the mirrored local angle back.
    gun.SetEulerAngles({0, 0, 0});
    ExpectNear(gun.Right(), {1, 0}, "world right");
    // Two half turns about y make a full one, so the gun needs a local 180 to face right in the
    // world while its body is still mirrored.
    ExpectAngles(gun.LocalEulerAngles(), 180, 0, "local mirror undoes the parent's");

    // Facing back right restores everything.
    body.SetEulerAngles({0, 0, 0});
    // The local angles are written again because the gun still holds the local 180 from the step
    // above. With the body back at 0, that alone would leave the gun mirrored.
    gun.SetLocalEulerAngles({0, 0, 30});
    ExpectNear(gun.Right(), {std::cos(30 * Deg2Rad), std::sin(30 * Deg2Rad)}, "unmirrored");
}

TEST_F(Transforms, NegativeScaleFlipsPointsButNotTheObjectsOwnAxes) {
    Transform& root = Make("R");
    Transform& child = Make("C", &root);
    root.SetLocalScale({-2, 1, 1});
    child.SetLocalPosition({1, 1});
    // The parent's scale multiplies the local point per axis: 1 * -2 and 1 * 1.
    ExpectNear(child.Position(), {-2, 1}, "scaled and flipped");
    ExpectNear(root.Right(), {1, 0}, "own negative scale flips the sprite, not the axis");
    ExpectAngles(root.EulerAngles(), 0, 0, "and not the angles");
    // Right on the root leaves out its own scale, but a child's axes include the flip of its
    // ancestors. Code that takes a facing from Right gets different answers on the two objects.
    ExpectNear(child.Right(), {-1, 0}, "a child sees the parent's flip");
    ExpectNear(root.LossyScale(), {2, 1}, "magnitudes");
    // The flip lives in the scale and the angles read back as zero. If it were reported as a y
    // angle of 180 as well, writing that back would mirror twice and move the child to (2, 1).
    root.SetEulerAngles(root.EulerAngles());
    ExpectNear(child.Position(), {-2, 1}, "setting the angles read back changes nothing");
    ExpectNear(root.InverseTransformPoint(child.Position()), {1, 1}, "inverse");
}

// The parent values describe the new parent. The old parent is the same in all cases: at (-1, 2),
// turned by 20 degrees.
struct ReparentCase {
    const char* name;
    Vector2 parentPos;
    Vector3 parentEuler;
    Vector3 parentScale;
    Vector3 childEuler;
    Vector3 childScale;
};
// Takes Make from the fixture and its row of the table from the parameter interface.
class ReparentKeepsPlacement : public Transforms, public ::testing::WithParamInterface<ReparentCase> {};

TEST_P(ReparentKeepsPlacement, WorldPointsAxesAndAnglesStay) {
    const ReparentCase c = GetParam();
    Transform& oldParent = Make("Old");
    Transform& newParent = Make("New");
    Transform& child = Make("C", &oldParent);
    oldParent.SetLocalPosition({-1, 2});
    oldParent.SetLocalEulerAngles({0, 0, 20});
    newParent.SetLocalPosition(c.parentPos);
    newParent.SetLocalEulerAngles(c.parentEuler);
    newParent.SetLocalScale(c.parentScale);
    child.SetLocalPosition({1.5f, -0.5f});
    child.SetLocalEulerAngles(c.childEuler);
    child.SetLocalScale(c.childScale);

    // The first three points fix a flat affine transform completely, so if they stay, position,
    // turn, scale and flip as seen in the world stay too. The fourth lies off the axes as a
    // cross-check.
    auto probes = std::vector<Vector2>{{0, 0}, {1, 0}, {0, 1}, {2, -3}};
    std::vector<Vector2> before;
    for (auto p : probes) before.push_back(child.TransformPoint(p));
    Vector2 right = child.Right(), up = child.Up();
    Vector3 euler = child.EulerAngles();
    float scaleSign = child.LocalScale().x;

    // The child goes to the new parent, to no parent and back home, and is compared with the
    // values taken before the first move, so errors that build up over several moves show as well.
    // The cast is needed because a braced list in a range-for must have one element type.
    for (Transform* target : {&newParent, static_cast<Transform*>(nullptr), &oldParent}) {
        child.SetParent(target);
        EXPECT_EQ(child.Parent(), target);
        for (size_t i = 0; i < probes.size(); ++i) ExpectNear(child.TransformPoint(probes[i]), before[i], c.name);
        ExpectNear(child.Right(), right, c.name);
        ExpectNear(child.Up(), up, c.name);
        ExpectAngles(child.EulerAngles(), euler.y, euler.z, c.name);
        // A mirror can be stored as a negative scale or as a y angle of 180, and both look alike
        // in the world. Under the flipped parent the child's x scale must stay positive, so the
        // parent's -1 has to be made up for elsewhere in the child's local values.
        EXPECT_EQ(child.LocalScale().x < 0, scaleSign < 0) << c.name << ": a flip by scale stays a flip by scale";
    }
}

// Parent scales have the same magnitude on x and y, because uneven scale under a turned child
// gives a shear that position, angle and scale cannot express. In the uniform row the child's
// world scale is 0.5, so under a parent scaled by 2 its local scale has to become 0.25.
INSTANTIATE_TEST_SUITE_P(
    Table, ReparentKeepsPlacement,
    ::testing::Values(ReparentCase{"plain", {3, 4}, {0, 0, 45}, {1, 1, 1}, {0, 0, 10}, {1, 1, 1}},
                      ReparentCase{"uniform scale", {3, 4}, {0, 0, -30}, {2, 2, 1}, {0, 0, 10}, {0.5f, 0.5f, 1}},
                      ReparentCase{"mirrored parent", {0, 1}, {0, 180, 0}, {1, 1, 1}, {0, 0, 30}, {1, 1, 1}},
                      ReparentCase{"mirrored child", {0, 1}, {0, 0, 90}, {1, 1, 1}, {0, 180, 30}, {1, 1, 1}},
                      ReparentCase{"flipped child", {2, 0}, {0, 0, 15}, {1, 1, 1}, {0, 0, 40}, {-1, 1, 1}},
                      ReparentCase{"flipped parent", {2, 0}, {0, 0, 15}, {-1, 1, 1}, {0, 0, 40}, {1, 1, 1}},
                      ReparentCase{"both flipped", {2, 0}, {0, 180, 15}, {-1, 1, 1}, {0, 0, 40}, {-1, 1, 1}}),
    [](const auto& info) {
        // GoogleTest accepts letters, digits and underscores in parameter names, so "uniform
        // scale" becomes "uniform_scale".
        std::string n = info.param.name;
        for (auto& ch : n)
            if (ch == ' ') ch = '_';
        return n;
    });

TEST_F(Transforms, ReparentingWithoutKeepingTheWorldKeepsTheLocalValuesAndCyclesAreRefused) {
    Transform& a = Make("A");
    Transform& b = Make("B");
    a.SetLocalPosition({5, 5});
    b.SetLocalPosition({1, 0});
    // With false the local position is left as it is, so (1, 0) is now read from a's origin: (5,
    // 5) + (1, 0) = (6, 5).
    b.SetParent(&a, false);
    ExpectNear(b.LocalPosition(), {1, 0}, "local kept");
    ExpectNear(b.Position(), {6, 5}, "so the world moves");
    a.SetParent(&b);  // b is below a: refused
    EXPECT_EQ(a.Parent(), nullptr);
    EXPECT_TRUE(b.IsChildOf(a));
    // The refused call has to leave both ends of the link alone: a stays a root and still counts b
    // as its one child.
    EXPECT_EQ(a.ChildCount(), 1);
}

}  // namespace
}  // namespace coretest
