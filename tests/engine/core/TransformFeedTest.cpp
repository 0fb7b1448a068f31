// A transform feed reports the watched transforms (and their parents) that were written, once each.
#include "CoreTestSupport.h"

#include "engine/core/TransformFeed.h"

namespace coretest {
namespace {

using Names = std::vector<std::string>;

class TransformFeedTest : public CoreTest {
protected:
    // TakeMoved empties the report, so each call covers just the writes since the one before.
    Names Moved() {
        Names out;
        for (Transform* t : Feed.TakeMoved()) out.push_back(t->GetGameObject().Name);
        return out;
    }
    TransformFeed Feed;
};

// Watching the child covers its parent as well, but not the unrelated object. The feed reacts to
// the write and not to a change of value, so setting the same position again counts.
TEST_F(TransformFeedTest, EveryKindOfWriteToAWatchedTransformOrItsParentsIsReportedOnce) {
    Scene& scene = LoadEmpty();
    auto& root = scene.CreateObject("Root");
    auto& child = scene.CreateObject("Child", &root.GetTransform());
    auto& other = scene.CreateObject("Other");
    Feed.Watch(child.GetTransform());

    const std::vector<std::pair<const char*, std::function<void(Transform&)>>> writes = {
        {"local position", [](Transform& t) { t.SetLocalPosition({1, 2}); }},
        {"position", [](Transform& t) { t.SetPosition({3, 4}); }},
        {"local angles", [](Transform& t) { t.SetLocalEulerAngles({0, 0, 30}); }},
        {"angles", [](Transform& t) { t.SetEulerAngles({0, 180, 0}); }},
        {"scale", [](Transform& t) { t.SetLocalScale({2, 2, 1}); }},
        {"the same value again", [](Transform& t) { t.SetLocalPosition(t.LocalPosition()); }},
    };
    for (auto& [what, write] : writes) {
        // Two writes before the report is taken must give one entry.
        write(child.GetTransform());
        write(child.GetTransform());
        write(other.GetTransform());
        EXPECT_EQ(Moved(), (Names{"Child"})) << what;
        write(root.GetTransform());
        write(child.GetTransform());
        // Each transform keeps the place of its first write, so a parent written first stands
        // ahead of its child.
        EXPECT_EQ(Moved(), (Names{"Root", "Child"})) << what << ": in the order of the first writes";
        EXPECT_EQ(Moved(), Names{}) << what;
    }
    EXPECT_FALSE(Feed.Covers(other.GetTransform()));
}

// Two watches and one unwatch leave a count of one, so the item and its parent stay covered until
// the last Unwatch.
TEST_F(TransformFeedTest, WatchesAreCountedAndFollowTheirTransformToANewParent) {
    Scene& scene = LoadEmpty();
    auto& first = scene.CreateObject("First");
    auto& second = scene.CreateObject("Second");
    auto& item = scene.CreateObject("Item", &first.GetTransform());
    Feed.Watch(item.GetTransform());
    Feed.Watch(item.GetTransform());
    Feed.Unwatch(item.GetTransform());
    EXPECT_TRUE(Feed.Covers(first.GetTransform())) << "one watch is left";

    // Coverage is moved from the old parent to the new one at once. Only the item counts as moved,
    // not the parent it joins.
    item.GetTransform().SetParent(&second.GetTransform());
    EXPECT_EQ(Moved(), (Names{"Item"})) << "a new parent is a move";
    EXPECT_FALSE(Feed.Covers(first.GetTransform()));
    EXPECT_TRUE(Feed.Covers(second.GetTransform()));
    first.GetTransform().SetPosition({5, 5});
    second.GetTransform().SetPosition({5, 5});
    // A write to a parent reports the parent alone. Item moves with it in the world but is not
    // listed, so a reader has to work that out from the parent.
    EXPECT_EQ(Moved(), (Names{"Second"}));

    Feed.Unwatch(item.GetTransform());
    second.GetTransform().SetPosition({6, 6});
    item.GetTransform().SetPosition({6, 6});
    EXPECT_EQ(Moved(), Names{});
    EXPECT_FALSE(Feed.Covers(second.GetTransform()));
}

// Doomed is written before it is destroyed, so it is already waiting in the report. It must be
// taken out when it goes, or Moved would follow a pointer to a dead transform.
TEST_F(TransformFeedTest, ADestroyedTransformLeavesTheReport) {
    Scene& scene = LoadEmpty();
    auto& doomed = scene.CreateObject("Doomed");
    auto& kept = scene.CreateObject("Kept");
    Feed.Watch(doomed.GetTransform());
    Feed.Watch(kept.GetTransform());
    doomed.GetTransform().SetPosition({1, 1});
    kept.GetTransform().SetPosition({1, 1});
    scene.Destroy(doomed);
    // The destroy is carried out at the end of this frame.
    GameLoop::RunFrame(0.02f);
    EXPECT_EQ(Moved(), (Names{"Kept"}));
    // Only Kept is unwatched; the other transform no longer exists to be passed.
    Feed.Unwatch(kept.GetTransform());
}

}  // namespace
}  // namespace coretest
