#pragma once
#include <cstdint>
#include <vector>

namespace eng {

class Transform;

// Tells a subsystem which of the transforms it watches have moved since it last asked, so that each
// frame it looks at those and passes over the many that stand still (the stones of a cave).
// A watch on a transform also covers its parents, since moving a parent moves everything below it:
// the subsystem gets the transform that was written and finds its own items below it (Covers()
// prunes the branches that hold none). Moves are position, rotation and scale writes and parent
// changes, even ones that change nothing.
class TransformFeed {
public:
    // Each feed takes one of a few slots kept on every transform.
    static constexpr int MaxFeeds = 4;

    TransformFeed();
    ~TransformFeed();
    TransformFeed(const TransformFeed&) = delete;
    TransformFeed& operator=(const TransformFeed&) = delete;

    // Counted: a transform watched twice stays watched until it is unwatched twice. The parents at
    // the time of the call are covered; a later SetParent carries the watch along.
    void Watch(Transform& t);
    void Unwatch(Transform& t);
    bool Covers(const Transform& t) const;

    // Every transform written since the last call, once each, in the order of their first write.
    std::vector<Transform*> TakeMoved();
    bool AnyMoved() const { return !_moved.empty(); }
    // This feed's bit among the few (see Component::WatchesFeed).
    uint8_t Bit() const { return static_cast<uint8_t>(1u << _slot); }

private:
    friend class Transform;
    void Add(Transform& t, uint32_t count);
    void Remove(Transform& t, uint32_t count);

    int _slot = -1;
    std::vector<Transform*> _moved;
    static inline TransformFeed* _feeds[MaxFeeds] = {};
};

}  // namespace eng
