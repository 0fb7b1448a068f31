// Looking components up by kind: by their own class, a base, an interface beside the component base,
// and through the scene's searches, which pass objects of no such kind without visiting them.
#include "CoreTestSupport.h"
#include "engine/core/FastPaths.h"

namespace coretest {
namespace {

struct Hittable {
    virtual ~Hittable() = default;
    virtual int Hits() const = 0;
};
class Wall : public Component {};
class Crate : public Component, public Hittable {
public:
    int Hits() const override { return 1; }
};
class BigCrate final : public Crate {
public:
    int Hits() const override { return 3; }
};
class Marker : public Component {};

class ComponentLookup : public CoreTest {};

TEST_F(ComponentLookup, EachKindIsFoundByItsClassItsBasesAndItsInterfacesAndByNothingElse) {
    Scene& scene = LoadEmpty();
    GameObject& wall = scene.CreateObject("Wall");
    wall.AddComponent<Wall>();
    GameObject& crate = scene.CreateObject("Crate");
    Crate& small = crate.AddComponent<Crate>();
    GameObject& big = scene.CreateObject("Big");
    big.AddComponent<Wall>();
    BigCrate& large = big.AddComponent<BigCrate>();
    // Twice over: the second round answers from what the first learnt about each class.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(wall.GetComponent<Crate>(), nullptr);
        EXPECT_EQ(wall.GetComponent<Hittable>(), nullptr);
        EXPECT_EQ(crate.GetComponent<Crate>(), &small);
        EXPECT_EQ(crate.GetComponent<Hittable>(), static_cast<Hittable*>(&small));
        EXPECT_EQ(crate.GetComponent<BigCrate>(), nullptr);
        EXPECT_EQ(big.GetComponent<Crate>(), &large);
        EXPECT_EQ(big.GetComponent<BigCrate>(), &large);
        ASSERT_NE(big.GetComponent<Hittable>(), nullptr);
        EXPECT_EQ(big.GetComponent<Hittable>()->Hits(), 3);
        EXPECT_EQ(big.GetComponents<Component>().size(), 2u);
        EXPECT_EQ(crate.GetComponent<Marker>(), nullptr);
    }
    // A class first seen after the others were learnt.
    Marker& marker = crate.AddComponent<Marker>();
    EXPECT_EQ(crate.GetComponent<Marker>(), &marker);
    EXPECT_EQ(crate.GetComponent<Crate>(), &small);
}

TEST_F(ComponentLookup, SceneSearchesKeepObjectOrderSkipSwitchedOffAndGoneObjectsAndSeeCrowdedObjects) {
    Scene& scene = LoadEmpty();
    for (int i = 0; i < 50; ++i) scene.CreateObject("Stone" + std::to_string(i)).AddComponent<Wall>();
    Crate& first = scene.CreateObject("First").AddComponent<Crate>();
    GameObject& off = scene.CreateObject("Off");
    Crate& hidden = off.AddComponent<Crate>();
    off.SetActive(false);
    GameObject& parentOff = scene.CreateObject("ParentOff");
    Crate& underOff = parentOff.CreateChild("Child").AddComponent<Crate>();
    parentOff.SetActive(false);
    GameObject& gone = scene.CreateObject("Gone");
    gone.AddComponent<Crate>();
    scene.Destroy(gone);
    // More components than an object lists beside itself.
    GameObject& crowded = scene.CreateObject("Crowded");
    for (int i = 0; i < 7; ++i) crowded.AddComponent<Wall>();
    BigCrate& last = crowded.AddComponent<BigCrate>();

    EXPECT_EQ(scene.FindObjectsOfType<Crate>(), (std::vector<Crate*>{&first, &last}));
    EXPECT_EQ(scene.FindObjectsOfType<Crate>(true), (std::vector<Crate*>{&first, &hidden, &underOff, &last}));
    EXPECT_EQ(scene.FindObjectsOfType<Hittable>().size(), 2u);
    EXPECT_EQ(scene.FindObjectOfType<Crate>(), &first);
    EXPECT_EQ(scene.FindObjectOfType<BigCrate>(), &last);
    EXPECT_EQ(scene.FindObjectsOfType<Marker>(), std::vector<Marker*>{});
    EXPECT_EQ(scene.FindObjectsOfType<Wall>().size(), 57u);

    // A removed component is no longer found, though its object still lists its class.
    scene.Destroy(first);
    EXPECT_EQ(scene.FindObjectsOfType<Crate>(), (std::vector<Crate*>{&last}));
}

TEST_F(ComponentLookup, TheScenesListsByClassFindWhatAPassOverEveryObjectFinds) {
    Scene& scene = LoadEmpty();
    GameObject& early = scene.CreateObject("Early");
    early.AddComponent<Wall>();
    for (int i = 0; i < 5; ++i) scene.CreateObject("Crate" + std::to_string(i)).AddComponent<Crate>();
    // Added later to an earlier object: found in object order all the same.
    early.AddComponent<BigCrate>();
    GameObject& twice = scene.CreateObject("Twice");
    twice.AddComponent<Crate>();
    twice.AddComponent<BigCrate>();
    GameObject& doomed = scene.CreateObject("Doomed");
    doomed.AddComponent<Crate>();
    Frames(1);
    scene.Destroy(doomed);
    scene.Destroy(*twice.GetComponent<BigCrate>());
    Frames(1);  // both gone for good at the end of the frame
    // An object moved in from another scene is found in its new one only.
    Scene other(901, "other");
    GameObject& mover = other.CreateObject("Mover");
    mover.AddComponent<BigCrate>();
    other.MoveRootTo(mover, scene);

    auto both = [&](bool includeInactive) {
        std::vector<Crate*> fast = scene.FindObjectsOfType<Crate>(includeInactive);
        FastPaths::Set(false);
        std::vector<Crate*> full = scene.FindObjectsOfType<Crate>(includeInactive);
        Crate* firstFull = scene.FindObjectOfType<Crate>(includeInactive);
        FastPaths::Set(true);
        EXPECT_EQ(fast, full);
        EXPECT_EQ(scene.FindObjectOfType<Crate>(includeInactive), firstFull);
        return fast;
    };
    const auto found = both(false);
    ASSERT_EQ(found.size(), 8u);
    EXPECT_EQ(found.front(), early.GetComponent<BigCrate>());
    EXPECT_EQ(found.back(), mover.GetComponent<BigCrate>());
    EXPECT_TRUE(other.FindObjectsOfType<Crate>().empty());
    scene.Find("Crate2")->SetActive(false);
    EXPECT_EQ(both(false).size(), 7u);
    EXPECT_EQ(both(true).size(), 8u);
}

}  // namespace
}  // namespace coretest
