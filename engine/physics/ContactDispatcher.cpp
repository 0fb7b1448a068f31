/*
 * Turns Box2D's contact callbacks into begin and end calls on components. A callback calls no
 * component: it records a shared Pair under its two fixtures and queues it, and a pair that stops
 * touching leaves the record and is put either behind the step's events or on the immediate list.
 * The world later drains both lists, and since the component code run then can itself break pairs,
 * the flags on the Pair decide which call sends its end. Pairs moved to a new fixture wait in a
 * separate list until the next step has shown whether they still touch.
 */
#include "engine/physics/ContactDispatcher.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {
namespace {
// The world puts the collider's address into the user data when it builds the fixture. GetUserData
// is not const in Box2D, hence the cast.
Collider2D* ColliderOf(const b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

Vector2 ToVec(b2Vec2 v) { return {v.x, v.y}; }

// Each side has to accept the other. With a of category 2 and mask 4, and b of category 4 and mask
// 2, both tests are nonzero; take the 2 out of b's mask and the pair is refused.
bool FiltersAllow(const b2Fixture& a, const b2Fixture& b) {
    const b2Filter& fa = a.GetFilterData();
    const b2Filter& fb = b.GetFilterData();
    return (fa.maskBits & fb.categoryBits) != 0 && (fa.categoryBits & fb.maskBits) != 0;
}
}  // namespace

std::shared_ptr<ContactDispatcher::Pair> ContactDispatcher::MakePair(b2Contact& contact) const {
    b2Fixture* fa = contact.GetFixtureA();
    b2Fixture* fb = contact.GetFixtureB();
    Collider2D* a = ColliderOf(fa);
    Collider2D* b = ColliderOf(fb);
    if (!a || !b) return nullptr;

    auto p = std::make_shared<Pair>();
    p->Trigger = fa->IsSensor() || fb->IsSensor();

    b2WorldManifold wm;
    contact.GetWorldManifold(&wm);
    // Only the first pointCount entries of the manifold hold points. Sensor contacts have none, so
    // the centre of A's bounding box stands in; with two points the middle is used.
    int count = contact.GetManifold()->pointCount;
    b2Vec2 point = fa->GetAABB(0).GetCenter();
    if (count > 0) {
        point = wm.points[0];
        if (count > 1) point = 0.5f * (wm.points[0] + wm.points[1]);
    }
    b2Vec2 va = fa->GetBody()->GetLinearVelocityFromWorldPoint(point);
    b2Vec2 vb = fb->GetBody()->GetLinearVelocityFromWorldPoint(point);

    Collider2D* self[2] = {a, b};
    for (int s = 0; s < 2; ++s) {
        Collider2D* me = self[s];
        Collider2D* other = self[1 - s];
        Side& side = p->Sides[s];
        side.Self = me;
        side.OtherCollider = other;
        side.Data.Collider = other;
        side.Data.OtherCollider = me;
        side.Data.Other = &other->BodyObject();
        side.Data.Point = ToVec(point);
        // Box2D's normal points from A to B; each side is told the one from the other towards itself.
        side.Data.Normal = ToVec(s == 0 ? -wm.normal : wm.normal);
        // Velocity of the other side as seen from this one: with A at rest and B moving at (-3,
        // 0), side 0 gets (-3, 0) and side 1 gets (3, 0).
        side.Data.RelativeVelocity = ToVec(s == 0 ? vb - va : va - vb);
    }
    return p;
}

void ContactDispatcher::BeginContact(b2Contact* contact) {
    if (_closed) return;
    Key key = KeyOf(contact->GetFixtureA(), contact->GetFixtureB());
    // A pair carried over to a new fixture is already known when Box2D finds it again, so it gets
    // no second begin.
    if (_touching.contains(key)) return;
    auto p = MakePair(*contact);
    if (!p) return;
    // The map and the queue share one Pair, so an end recorded before delivery is seen by the
    // begin still waiting in the queue.
    _touching.emplace(key, p);
    _queue.push_back({p, true});
}

void ContactDispatcher::EndContact(b2Contact* contact) {
    if (_closed) return;
    // Box2D also reports ends when a fixture or body is destroyed outside the step; _stepping
    // tells the two cases apart.
    EndPair(KeyOf(contact->GetFixtureA(), contact->GetFixtureB()), _stepping);
}

void ContactDispatcher::EndPair(const Key& key, bool inStep) {
    auto it = _touching.find(key);
    if (it == _touching.end()) return;
    // This copy keeps the Pair alive once the map entry is erased.
    auto p = it->second;
    _touching.erase(it);
    p->Ended = true;
    if (inStep) {
        // Tells DeliverBegin that an end follows in the queue, so it neither drops the begin nor
        // sends the end itself.
        p->EndedInStep = true;
        _queue.push_back({p, false});
    } else {
        _immediate.push_back(p);
    }
}

void ContactDispatcher::CarryOver(const b2Fixture& from, const b2Fixture& to) {
    if (_closed) return;
    for (auto it = _touching.begin(); it != _touching.end();) {
        const Key key = it->first;
        if (key.first != &from && key.second != &from) {
            ++it;
            continue;
        }
        const b2Fixture* other = key.first == &from ? key.second : key.first;
        auto pair = it->second;
        // Erased before the new key goes in. That key may sort further on and be visited by this
        // loop, but it no longer names `from` and is passed over.
        it = _touching.erase(it);
        Key carried = KeyOf(&to, other);
        _touching.emplace(carried, std::move(pair));
        _carried.push_back(carried);
    }
}

void ContactDispatcher::SettleCarried() {
    auto carried = std::move(_carried);
    _carried.clear();
    if (_closed) return;
    for (const Key& key : carried) {
        // The pair may have ended since it was carried, in which case nothing is left to settle.
        if (!_touching.contains(key)) continue;
        bool touching = false;
        auto* a = const_cast<b2Fixture*>(key.first);
        for (b2ContactEdge* e = a->GetBody()->GetContactList(); e; e = e->next) {
            b2Contact* c = e->contact;
            if (KeyOf(c->GetFixtureA(), c->GetFixtureB()) == key) {
                touching = c->IsTouching();
                break;
            }
        }
        // Finding no contact at all counts as not touching. The end is queued as a step event,
        // behind those already reported.
        if (!touching) EndPair(key, true);
    }
}

// Other touching pairs need no help here: destroying the fixture makes Box2D report their ends
// through EndContact.
void ContactDispatcher::FixtureGone(const b2Fixture& fixture) {
    std::erase_if(_carried, [&](const Key& key) {
        if (key.first != &fixture && key.second != &fixture) return false;
        EndPair(key, false);
        return true;
    });
}

void ContactDispatcher::Reconcile(b2Fixture& fixture) {
    if (_closed) return;
    // Carried pairs have no Box2D contact yet to look at.
    std::erase_if(_carried, [&](const Key& key) {
        if (key.first != &fixture && key.second != &fixture) return false;
        if (FiltersAllow(*key.first, *key.second)) return false;
        EndPair(key, false);
        return true;
    });
    for (b2ContactEdge* e = fixture.GetBody()->GetContactList(); e; e = e->next) {
        b2Contact* c = e->contact;
        // The list belongs to the body, so contacts of its other fixtures turn up too.
        if (c->GetFixtureA() != &fixture && c->GetFixtureB() != &fixture) continue;
        if (!c->IsTouching()) continue;
        Key key = KeyOf(c->GetFixtureA(), c->GetFixtureB());
        bool allowed = FiltersAllow(*c->GetFixtureA(), *c->GetFixtureB());
        bool known = _touching.contains(key);
        if (!allowed && known) {
            EndPair(key, false);
        } else if (allowed && !known) {
            // Box2D still has this contact from before the filter broke it off.
            if (auto p = MakePair(*c)) {
                _touching.emplace(key, p);
                _queue.push_back({p, true});
            }
        }
    }
}

void ContactDispatcher::DeliverStepEvents() {
    if (_closed) return;
    // What the deliveries themselves cause waits for the next step's round.
    auto events = std::move(_queue);
    _queue.clear();
    for (auto& e : events) {
        if (_closed) return;
        if (e.Begin) {
            DeliverBegin(*e.P);
        } else {
            DeliverEnd(*e.P);
        }
    }
}

void ContactDispatcher::DeliverImmediate() {
    if (_closed || _deliveringImmediate) return;  // the running loop picks new ends up
    _deliveringImmediate = true;
    // Indexed, with the size read again on each turn, because a delivery can append to _immediate.
    // The Pair is copied out since that growth may move the elements.
    for (size_t i = 0; i < _immediate.size() && !_closed; ++i) {
        std::shared_ptr<Pair> p = _immediate[i];
        DeliverEnd(*p);
    }
    _immediate.clear();
    _deliveringImmediate = false;
}

void ContactDispatcher::DeliverBegin(Pair& p) {
    // Broken off before anyone heard of it.
    if (p.Ended && !p.EndedInStep) return;
    // While this is set DeliverEnd turns back. If side 0's component switches its collider off,
    // side 1 is still offered the begin, and the end then goes out below to the sides that
    // entered.
    p.Delivering = true;
    DeliverSide(p, 0, true);
    DeliverSide(p, 1, true);
    p.Delivering = false;
    if (p.Ended && !p.EndedInStep) DeliverEnd(p);
}

void ContactDispatcher::DeliverEnd(Pair& p) {
    if (p.Delivering) return;  // the begin still going out sends the end after it
    for (int s = 0; s < 2; ++s) {
        Side& side = p.Sides[s];
        // Makes a repeated end harmless. Exited is set before the call, so a nested delivery
        // cannot send it again.
        if (!side.Entered || side.Exited) continue;
        side.Exited = true;
        DeliverSide(p, s, false);
    }
}

void ContactDispatcher::DeliverSide(Pair& p, int s, bool begin) {
    Side& side = p.Sides[s];
    Collider2D* self = side.Self.Get();
    Collider2D* other = side.OtherCollider.Get();
    if (!self || !other) return;

    GameObject* targets[2] = {&self->GetGameObject(), nullptr};
    if (!p.Trigger) {
        GameObject* bodyObject = &self->BodyObject();
        // Without this comparison, components on an object holding both collider and body would be
        // called twice.
        if (bodyObject != targets[0]) targets[1] = bodyObject;
    }
    // A side with no active target at the begin is not marked, so it gets no end later.
    if (begin) side.Entered = targets[0]->ActiveInHierarchy() || (targets[1] && targets[1]->ActiveInHierarchy());

    // Point, normal and velocity stay those of the begin; the colliders and the body's object are
    // looked up afresh.
    Collision2D data = side.Data;
    data.Collider = other;
    data.OtherCollider = self;
    data.Other = &other->BodyObject();
    for (GameObject* target : targets) {
        if (!target || !target->ActiveInHierarchy()) continue;
        std::vector<Ref<Component>> snapshot;
        for (Component* c : target->GetComponents<Component>()) snapshot.emplace_back(c);
        for (auto& ref : snapshot) {
            Component* c = ref.Get();
            // Asked again before each call, because the component called before may have destroyed
            // the other collider.
            Collider2D* otherNow = side.OtherCollider.Get();
            if (!c || !otherNow) continue;
            if (p.Trigger) {
                if (begin) {
                    ComponentCalls::TriggerEnter(*c, *otherNow);
                } else {
                    ComponentCalls::TriggerExit(*c, *otherNow);
                }
            } else if (begin) {
                ComponentCalls::CollisionEnter(*c, data);
            } else {
                ComponentCalls::CollisionExit(*c, data);
            }
        }
    }
}

}  // namespace eng
