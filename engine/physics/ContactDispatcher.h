#pragma once
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <box2d/box2d.h>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {

class Collider2D;

// Hears Box2D's contact reports and hands them to the objects' components.
//  - Reports made during a step are queued and delivered after it, in the order they came.
//  - A pair that stops touching because a collider left the world (switched off, its object
//    deactivated or destroyed, its layer changed) is ended at once: the sides that heard it begin
//    hear it end now. A queued begin of such a pair is dropped unheard.
//  - Each delivery goes to every component of the receiving object, disabled ones included, from a
//    list taken before the first call, so a component that switches the object off does not stop the
//    others. An object that is inactive when a delivery starts hears nothing of it.
//  - Both sides of a pair hear its begin; a side that ended meanwhile hears the end right after.
// A trigger contact (either collider a trigger) reaches the collider's own object and names the other
// collider. A solid contact reaches the collider's object and, when another, its body's object; its
// Other is the object owning the other collider's body.
class ContactDispatcher final : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    void SetStepping(bool stepping) { _stepping = stepping; }
    // Delivers what the last step reported.
    void DeliverStepEvents();
    // Delivers the ends of pairs that a change outside the step broke off.
    void DeliverImmediate();
    // After a fixture's filter changed: ends its pairs that may no longer touch, and takes up again
    // touching pairs that may now (their begin goes out with the next step's reports).
    void Reconcile(b2Fixture& fixture);
    // A collider's fixture gives way to `to` (a fixed collider leaving the shared body): the pairs it
    // touches go on under the new fixture, unheard. Box2D only finds them again in the next step;
    // SettleCarried then ends, with that step's reports, those it no longer finds touching.
    void CarryOver(const b2Fixture& from, const b2Fixture& to);
    void SettleCarried();
    // A fixture leaves the world: its carried pairs, which Box2D knows nothing of, end at once.
    void FixtureGone(const b2Fixture& fixture);
    // Nothing more is delivered (the scene is closing).
    void Close() { _closed = true; }

    size_t TouchingPairs() const { return _touching.size(); }

private:
    struct Side {
        Ref<Collider2D> Self;
        Ref<Collider2D> OtherCollider;
        Collision2D Data;  // what this side is told about a solid contact
        bool Entered = false;
        bool Exited = false;
    };
    struct Pair {
        Side Sides[2];
        bool Trigger = false;
        bool Ended = false;
        bool EndedInStep = false;  // its end is queued behind its begin
        bool Delivering = false;
    };
    using Key = std::pair<const b2Fixture*, const b2Fixture*>;
    struct Queued {
        std::shared_ptr<Pair> P;
        bool Begin;
    };

    static Key KeyOf(const b2Fixture* a, const b2Fixture* b) { return a < b ? Key{a, b} : Key{b, a}; }
    std::shared_ptr<Pair> MakePair(b2Contact& contact) const;
    void EndPair(const Key& key, bool inStep);
    void DeliverBegin(Pair& p);
    void DeliverEnd(Pair& p);
    void DeliverSide(Pair& p, int side, bool begin);

    std::map<Key, std::shared_ptr<Pair>> _touching;
    std::vector<Queued> _queue;
    std::vector<std::shared_ptr<Pair>> _immediate;
    std::vector<Key> _carried;
    bool _stepping = false;
    bool _closed = false;
    bool _deliveringImmediate = false;
};

}  // namespace eng
