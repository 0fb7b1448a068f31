#include "engine/physics/PhysicsWorld2D.h"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

#include "engine/core/FastPaths.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactDispatcher.h"
#include "engine/physics/FixtureGeometry.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {
namespace {
constexpr float PlaceEpsilon = 1e-5f;

b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
Vector2 ToVec(b2Vec2 v) { return {v.x, v.y}; }

// A body's placement is a position and a turn; mirroring and scale stay in the fixtures' shapes.
// The turn is read from the object's up axis, so a mirrored object (y rotation 180) keeps its angle.
struct Frame {
    Vector2 Position;
    float Angle;  // radians
};

Frame FrameOf(const Transform& t) {
    Affine2 m = t.LocalToWorld();
    // For a turn by r the up axis is (-sin r, cos r), so atan2(-c, d) gives r back; at 90 degrees
    // that is atan2(1, 0). When the y scale is zero the up axis vanishes and the right axis is
    // read instead.
    float angle = (m.c * m.c + m.d * m.d) > 1e-12f ? std::atan2(-m.c, m.d) : std::atan2(m.b, m.a);
    return {{m.tx, m.ty}, angle};
}

Affine2 MatrixOf(b2Vec2 p, float angle) {
    float c = std::cos(angle), s = std::sin(angle);
    Affine2 m;
    m.a = c;
    m.b = s;
    m.c = -s;
    m.d = c;
    m.tx = p.x;
    m.ty = p.y;
    return m;
}

// The remainder folds whole turns away, so 0 and 2 Pi count as the same angle.
bool SameAngle(float a, float b) { return std::fabs(std::remainder(a - b, 2.0f * Pi)) <= PlaceEpsilon; }

bool SamePlace(Vector2 a, Vector2 b) {
    // Floats grow coarser away from the origin, so the tolerance grows too: 0.00001 up to a
    // coordinate of 1, and 0.01 at 1000.
    float scale = std::max({1.0f, std::fabs(a.x), std::fabs(a.y)});
    return std::fabs(a.x - b.x) <= PlaceEpsilon * scale && std::fabs(a.y - b.y) <= PlaceEpsilon * scale;
}

bool SameMatrix(const Affine2& a, const Affine2& b) {
    auto near = [](float x, float y) { return std::fabs(x - y) <= PlaceEpsilon; };
    return near(a.a, b.a) && near(a.b, b.b) && near(a.c, b.c) && near(a.d, b.d) &&
           SamePlace({a.tx, a.ty}, {b.tx, b.ty});
}

b2Filter FilterFor(int layer) {
    b2Filter f;
    bool valid = layer >= 0 && layer < PhysicsLayers::MaxLayers;
    // A layer outside 0..15 gets no category, and CollisionMask gives it no mask either, so it
    // touches nothing and no query finds it.
    f.categoryBits = valid ? static_cast<uint16>(1u << layer) : 0;
    f.maskBits = PhysicsLayers::Current().CollisionMask(layer);
    f.groupIndex = 0;
    return f;
}

b2BodyType ToB2(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
        default: return b2_dynamicBody;
    }
}

template <class Link>
void RecordChain(const Transform& t, std::vector<Link>& out) {
    // Stores the link of each transform from t up to the root, for ChainUnchanged to compare with
    // later.
    out.clear();
    for (const Transform* p = &t; p; p = p->Parent())
        out.push_back({p->Parent(), p->LocalPosition(), p->LocalEulerAngles(), p->LocalScale()});
}

template <class Link>
bool ChainUnchanged(const Transform& t, const std::vector<Link>& placed) {
    // A new parent, a changed local value or a chain of another length counts as a change. The
    // length test at the end catches a chain that has become shorter.
    size_t i = 0;
    for (const Transform* p = &t; p; p = p->Parent(), ++i) {
        if (i >= placed.size()) return false;
        const Link& l = placed[i];
        if (l.Parent != p->Parent() || !(l.Position == p->LocalPosition()) || !(l.Euler == p->LocalEulerAngles()) ||
            !(l.Scale == p->LocalScale()))
            return false;
    }
    return i == placed.size();
}

Collider2D* ColliderOf(const b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}
}  // namespace

PhysicsWorld2D::DeliveryHold::~DeliveryHold() {
    // Holds nest, and the outermost one to go lets the waiting ends out.
    if (--_w._hold == 0) _w.DeliverImmediateIfFree();
}

PhysicsWorld2D::PhysicsWorld2D(Scene& scene)
    : _scene(&scene), _contacts(std::make_unique<ContactDispatcher>()), _b2(std::make_unique<b2World>(b2Vec2(0, 0))) {
    // Resting bodies are not put to sleep: a trigger switched on under a still player must be felt.
    _b2->SetAllowSleeping(false);
    _b2->SetContactListener(_contacts.get());
    GameObject::LayerChangedHook = &PhysicsWorld2D::OnLayerChanged;
    // Starting from the present count keeps the first sync from searching for strays when no root
    // has moved since.
    _seenRootMoves = Scene::RootMoves();
}

TransformFeed& PhysicsWorld2D::Moves() {
    // Never destroyed: transforms still alive at exit leave it as they go.
    static auto* feed = new TransformFeed();
    return *feed;
}

void PhysicsWorld2D::Watch(Collider2D& c) {
    Moves().Watch(c.GetTransform());
    c._watched = true;
    c.SetWatchesFeed(Moves(), true);
}

void PhysicsWorld2D::Unwatch(Collider2D& c) {
    // The flag keeps the feed from getting an Unwatch that had no Watch before it.
    if (c._watched) Moves().Unwatch(c.GetTransform());
    c._watched = false;
    c.SetWatchesFeed(Moves(), false);
}

// Clears the collider's own state without destroying anything in Box2D. It serves the teardown
// paths, where the whole b2World goes afterwards; Detach is the way out of a living world.
void PhysicsWorld2D::Forget(Collider2D& c) {
    Unwatch(c);
    c._syncQueued = false;
    c._onGround = false;
    c._fixture = nullptr;
    c._staticBody = nullptr;
    c._body = nullptr;
}

PhysicsWorld2D::~PhysicsWorld2D() {
    _closing = true;
    // Closed first, so that no component is called during the teardown.
    _contacts->Close();
    for (Collider2D* c : _colliders) {
        Forget(*c);
        c->_world = nullptr;
    }
    for (Rigidbody2D* rb : _bodies) {
        rb->_world = nullptr;
        rb->_b2 = nullptr;
        rb->_colliders.clear();
    }
    // Box2D holds a bare pointer to the contact listener, so its world goes while the dispatcher
    // is still there.
    _b2.reset();
}

size_t PhysicsWorld2D::TouchingPairs() const { return _contacts->TouchingPairs(); }

void PhysicsWorld2D::OnSceneClosing() {
    if (_closing) return;
    // Objects already moved to another scene are handed over while this world still works; once
    // _closing is set they would lose their physics with it.
    MigrateStrays();
    _closing = true;
    _contacts->Close();
    // Colliders and bodies stay registered after this. Later calls on them turn back at the null
    // pointers or at _closing.
    for (Collider2D* c : _colliders) Forget(*c);
    _toSync.clear();
    _grounds.clear();
    _groundFill = 0;
    _offGround.clear();
    _groundLayerCounts.fill(0);
    _groundLayers = 0;
    for (Rigidbody2D* rb : _bodies) {
        rb->_b2 = nullptr;
        rb->_colliders.clear();
    }
    _b2.reset();
}

void PhysicsWorld2D::OnFixedStep() { Step(Time::FixedDeltaTime); }

void PhysicsWorld2D::Step(float dt) {
    if (_closing || !_b2 || dt <= 0) return;
    SyncTransforms();
    for (Rigidbody2D* rb : _bodies) {
        // A move target is reached by velocity: going from x = 2 to x = 3 in a step of 0.02 needs
        // 50 units per second. WriteBack restores the velocity saved here and drops the target.
        if (!rb->_b2 || !rb->_moveTarget) continue;
        rb->_velocityBeforeMove = ToVec(rb->_b2->GetLinearVelocity());
        rb->_b2->SetLinearVelocity(ToB2((*rb->_moveTarget - ToVec(rb->_b2->GetPosition())) / dt));
    }
    _contacts->SetStepping(true);
    _b2->Step(dt, 8, 3);
    // Box2D weighs contacts at the start of a step; a pass without time brings them up to where the
    // step left the bodies, so what is reported after a step is what touches after it.
    _b2->Step(0, 8, 3);
    // Has to follow the solver passes, in which Box2D finds the contacts of new fixtures, and come
    // before delivery, so that its ends go out in this round.
    _contacts->SettleCarried();
    _contacts->SetStepping(false);
    WriteBack();
    // Comes after WriteBack, so components that read transforms see where the step left them.
    _contacts->DeliverStepEvents();
}

void PhysicsWorld2D::SyncTransforms() {
    if (_closing || !_b2) return;
    DeliveryHold hold(*this);
    // Only a root moved between scenes can leave a stray behind.
    if (_seenRootMoves != Scene::RootMoves()) {
        _seenRootMoves = Scene::RootMoves();
        MigrateStrays();
    }
    for (Rigidbody2D* rb : _bodies) {
        if (!rb->_b2) continue;
        Frame f = FrameOf(rb->GetTransform());
        // Compared with the pose last synced, so a body that nobody moved keeps Box2D's own values
        // and is not set again.
        if (SamePlace(f.Position, rb->_syncedPosition) && SameAngle(f.Angle, rb->_syncedAngle)) continue;
        rb->_b2->SetTransform(ToB2(f.Position), f.Angle);
        rb->_syncedPosition = f.Position;
        rb->_syncedAngle = f.Angle;
    }
    // Bodies come first because a collider's shape is worked out relative to its body's pose.
    SyncMoved();
}

void PhysicsWorld2D::QueueBelow(Transform& t) {
    // Components marked for removal are still in the world until the end of the frame.
    for (auto& component : t.GetGameObject().Components()) {
        if (!component->WatchesFeed(Moves())) continue;
        auto* c = static_cast<Collider2D*>(component.get());  // only colliders watch this feed
        // The feed is shared by the worlds, so a moved collider goes to the queue of the world it
        // belongs to, which may not be the one now syncing.
        if (c->_fixture && c->_world && !c->_syncQueued) {
            c->_syncQueued = true;
            c->_world->_toSync.push_back(c);
        }
    }
    for (Transform* child : t.Children())
        if (Moves().Covers(*child)) QueueBelow(*child);
}

// Must run before a collider leaves the world, or the next sync would work on a pointer to
// something gone.
void PhysicsWorld2D::Unqueue(Collider2D& c) {
    if (!c._syncQueued) return;
    c._syncQueued = false;
    std::erase(_toSync, &c);
}

void PhysicsWorld2D::SyncMoved() {
    TransformFeed& moves = Moves();
    if (moves.AnyMoved())
        for (Transform* t : moves.TakeMoved()) QueueBelow(*t);
    // Without the fast paths each attached collider is queued, moved or not; SyncCollider then
    // skips those whose chain is unchanged.
    if (!FastPaths::On())
        for (Collider2D* c : _colliders)
            if (c->_fixture && !c->_syncQueued) {
                c->_syncQueued = true;
                _toSync.push_back(c);
            }
    if (_toSync.empty()) return;
    // In collider-list order, as a pass over every collider would go: Box2D finds new pairs in the
    // order bodies moved, and the solver's results follow that order.
    std::vector<Collider2D*> batch = std::move(_toSync);
    _toSync.clear();
    std::sort(batch.begin(), batch.end(),
              [](const Collider2D* a, const Collider2D* b) { return a->_worldIndex < b->_worldIndex; });
    // Cleared for the whole batch up front: _toSync no longer holds these colliders, so a move
    // during the loop has to be able to queue them again.
    for (Collider2D* c : batch) c->_syncQueued = false;
    for (Collider2D* c : batch) SyncCollider(*c);
}

// Shared bodies stand unrotated at the origin, so a fixture's transform relative to one is simply
// the collider's world matrix. _groundFill counts the fixtures placed on the newest body and does
// not go down when one leaves.
b2Body& PhysicsWorld2D::Ground() {
    constexpr int FixturesPerGround = 64;
    if (_grounds.empty() || _groundFill >= FixturesPerGround) {
        b2BodyDef def;
        def.type = b2_staticBody;
        _grounds.push_back(_b2->CreateBody(&def));
        _groundFill = 0;
    }
    ++_groundFill;
    return *_grounds.back();
}

void PhysicsWorld2D::MoveOffGround(Collider2D& c) {
    // Box2D cannot move one fixture of a body, so the collider gets a body of its own; the pairs it
    // touches carry over to the new fixture unheard.
    DeliveryHold hold(*this);
    // Old and new fixture must exist together, since CarryOver re-keys the pairs from one to the
    // other. The old one is destroyed last: by then no pair is recorded under it, so the end Box2D
    // reports finds nothing and no component hears it.
    b2Fixture* old = c._fixture;
    Unplace(c);
    c._staticBody = CreateFixedBody(c);
    BuildFixture(c, *c._staticBody);
    Place(c, false);
    _contacts->CarryOver(*old, *c._fixture);
    old->GetBody()->DestroyFixture(old);
}

void PhysicsWorld2D::SyncCollider(Collider2D& c) {
    if (!c._fixture) return;
    // Bodies coming and going re-home their colliders themselves; only a moved chain needs a look.
    if (ChainUnchanged(c.GetTransform(), c._placed)) return;
    // Checked before any geometry, because everything below assumes that the collider stays on its
    // present body.
    if (FindBodyFor(c) != c._body) {
        // Moved under another body, or out from under one.
        Reattach(c);
        return;
    }
    if (c._onGround) {
        // The links can change while the world placement does not, as when an object gets a new
        // parent but stays put. Recording the new chain is then enough, and the collider keeps its
        // shared body.
        if (SameMatrix(c.GetTransform().LocalToWorld(), c._baked)) {
            RecordChain(c.GetTransform(), c._placed);
        } else {
            MoveOffGround(c);
        }
        return;
    }
    b2Body* body = c._fixture->GetBody();
    if (c._staticBody) {
        Frame f = FrameOf(c.GetTransform());
        // The collider's own body takes up position and turn, so a plain move leaves the relative
        // matrix the same and the shape is not rebuilt.
        if (!SamePlace(f.Position, ToVec(body->GetPosition())) || !SameAngle(f.Angle, body->GetAngle()))
            body->SetTransform(ToB2(f.Position), f.Angle);
    }
    RecordChain(c.GetTransform(), c._placed);
    // The collider as seen from its body: with the body at (5, 0) and the collider at (7, 0), both
    // unrotated, the offset is (2, 0). Scale and mirroring stay in this matrix and end up in the
    // shape.
    Affine2 rel = MatrixOf(body->GetPosition(), body->GetAngle()).Inverse() * c.GetTransform().LocalToWorld();
    if (SameMatrix(rel, c._baked)) return;
    FixtureGeometry::Apply(*c._fixture, FixtureGeometry::Bake(c.LocalShape(), rel));
    c._baked = rel;
    body->SetTransform(body->GetPosition(), body->GetAngle());  // refreshes the broad-phase bounds
    if (c._body) UpdateMass(*c._body);
}

void PhysicsWorld2D::WriteBack() {
    for (Rigidbody2D* rb : _bodies) {
        b2Body* body = rb->_b2;
        if (!body) continue;
        // Comes before the static check, so the target is dropped for static bodies as well.
        if (rb->_moveTarget) {
            body->SetLinearVelocity(ToB2(rb->_velocityBeforeMove));
            rb->_moveTarget.reset();
        }
        if (rb->_type == RigidbodyType2D::Static) continue;
        Vector2 p = ToVec(body->GetPosition());
        float a = body->GetAngle();
        Transform& t = rb->GetTransform();
        if (!SamePlace(p, rb->_syncedPosition)) t.SetPosition(p);
        if (!SameAngle(a, rb->_syncedAngle)) {
            Vector3 e = t.EulerAngles();
            // Turned about y by 180 degrees, an object shows its z rotation the other way round. A
            // body angle of 30 degrees is therefore written as z = -30, which FrameOf reads back
            // as 30.
            bool mirrored = e.y > 90;
            float deg = a * Rad2Deg;
            t.SetEulerAngles({0, e.y, mirrored ? -deg : deg});
        }
        // Remembered so that the next SyncTransforms does not take this write for a move made by a
        // script.
        rb->_syncedPosition = p;
        rb->_syncedAngle = a;
    }
}

// ---- colliders ----

void PhysicsWorld2D::Register(Collider2D& c) {
    c._world = this;
    c._worldIndex = _colliders.size();
    _colliders.push_back(&c);
}

void PhysicsWorld2D::Unregister(Collider2D& c) {
    Detach(c);
    // Detach returns early for a collider without a fixture, so the queue is cleared here in any
    // case.
    Unqueue(c);
    size_t i = c._worldIndex;
    if (i < _colliders.size() && _colliders[i] == &c) {
        // The last entry fills the gap and takes over its index, so removal needs no search. The
        // order of the list changes with it.
        _colliders[i] = _colliders.back();
        _colliders[i]->_worldIndex = i;
        _colliders.pop_back();
    }
    c._world = nullptr;
}

Rigidbody2D* PhysicsWorld2D::FindBodyFor(const Collider2D& c) const {
    for (const Transform* t = &c.GetTransform(); t; t = t->Parent()) {
        auto* rb = t->GetGameObject().GetComponent<Rigidbody2D>();
        if (rb && rb->_world == this && rb->IsActiveAndEnabled() && rb != _leavingBody) return rb;
    }
    return nullptr;
}

b2Body* PhysicsWorld2D::CreateFixedBody(const Collider2D& c) {
    Frame f = FrameOf(c.GetTransform());
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = ToB2(f.Position);
    def.angle = f.Angle;
    return _b2->CreateBody(&def);
}

// The body must already stand at its final pose, because the shape is baked relative to it.
void PhysicsWorld2D::BuildFixture(Collider2D& c, b2Body& body) {
    Affine2 rel = MatrixOf(body.GetPosition(), body.GetAngle()).Inverse() * c.GetTransform().LocalToWorld();
    auto baked = FixtureGeometry::Bake(c.LocalShape(), rel);
    b2FixtureDef def;
    // CreateFixture clones the shape, so it may live on the stack here.
    def.shape = &baked.Shape();
    // CreateFixture derives a mass from this density; on a rigidbody, Attach then calls
    // UpdateMass, which puts the configured mass in its place.
    def.density = 1;
    def.friction = c._friction;
    def.restitution = 0;
    def.isSensor = c._isTrigger;
    def.filter = FilterFor(c.GetGameObject().Layer());
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    c._fixture = body.CreateFixture(&def);
    c._baked = rel;
    RecordChain(c.GetTransform(), c._placed);
}

void PhysicsWorld2D::Attach(Collider2D& c) {
    // A collider that already has a fixture is left alone, so a second call does no harm.
    if (_closing || !_b2 || c._fixture) return;
    if (Rigidbody2D* rb = FindBodyFor(c)) {
        // A collider may be attached before its rigidbody has been enabled in this world; the body
        // is then made on demand.
        EnsureBody(*rb);
        if (rb->_b2) {
            BuildFixture(c, *rb->_b2);
            c._body = rb;
            rb->_colliders.push_back(&c);
            UpdateMass(*rb);
            Place(c, false);
            Watch(c);
            return;
        }
    }
    if (FastPaths::On()) {
        BuildFixture(c, Ground());
        Place(c, true);
    } else {
        c._staticBody = CreateFixedBody(c);
        BuildFixture(c, *c._staticBody);
        Place(c, false);
    }
    Watch(c);
}

// An attached collider is either counted by layer as ground or listed in _offGround. Candidates
// relies on this split, since its short path looks at the list alone.
void PhysicsWorld2D::Place(Collider2D& c, bool onGround) {
    c._onGround = onGround;
    if (onGround) {
        // The counted layer is remembered, because the object's layer may have changed by the time
        // the count is taken back.
        c._groundLayer = c.GetGameObject().Layer();
        CountGroundLayer(c._groundLayer, 1);
    } else {
        c._offGroundIndex = _offGround.size();
        _offGround.push_back(&c);
    }
}

void PhysicsWorld2D::Unplace(Collider2D& c) {
    if (c._onGround) {
        CountGroundLayer(c._groundLayer, -1);
        c._onGround = false;
        return;
    }
    size_t i = c._offGroundIndex;
    if (i < _offGround.size() && _offGround[i] == &c) {
        _offGround[i] = _offGround.back();
        _offGround[i]->_offGroundIndex = i;
        _offGround.pop_back();
    }
}

void PhysicsWorld2D::CountGroundLayer(int layer, int change) {
    // Such layers have no category bit, so no query mask can match them and they need no count.
    if (layer < 0 || layer >= PhysicsLayers::MaxLayers) return;
    int& n = _groundLayerCounts[static_cast<size_t>(layer)];
    n += change;
    // The bit stays set as long as one ground collider is on the layer; going from 1 to 0 clears
    // it.
    if (n > 0) {
        _groundLayers |= 1 << layer;
    } else {
        _groundLayers &= ~(1 << layer);
    }
}

void PhysicsWorld2D::Detach(Collider2D& c) {
    if (!c._fixture) return;
    DeliveryHold hold(*this);
    b2Fixture* fixture = c._fixture;
    // Cleared first, so a nested call already sees the collider as detached.
    c._fixture = nullptr;
    Unwatch(c);
    Unqueue(c);
    // Carried pairs must end before the fixture is destroyed, as Box2D has no contact of theirs to
    // report. The ends it does report follow from the destruction below, and the hold delays both
    // until the collider is fully out.
    _contacts->FixtureGone(*fixture);
    Unplace(c);
    if (c._staticBody) {
        // Destroying the body takes its fixture along.
        _b2->DestroyBody(c._staticBody);
        c._staticBody = nullptr;
    } else {
        fixture->GetBody()->DestroyFixture(fixture);
    }
    if (Rigidbody2D* rb = c._body) {
        std::erase(rb->_colliders, &c);
        c._body = nullptr;
        // The remaining colliders now set the body's centre and inertia.
        UpdateMass(*rb);
    }
}

void PhysicsWorld2D::Reattach(Collider2D& c) {
    // Spans both halves, so components hear the ends once the collider is attached again.
    DeliveryHold hold(*this);
    Detach(c);
    if (c.IsActiveAndEnabled()) Attach(c);
}

void PhysicsWorld2D::ShapeChanged(Collider2D& c) {
    if (!c._fixture) return;
    if (c._onGround) {
        // Rebuilt where it stands now, on a body of its own.
        MoveOffGround(c);
        return;
    }
    b2Body* body = c._fixture->GetBody();
    // _placed is not renewed here, so a move that has not been synced yet is still noticed by
    // SyncCollider.
    Affine2 rel = MatrixOf(body->GetPosition(), body->GetAngle()).Inverse() * c.GetTransform().LocalToWorld();
    FixtureGeometry::Apply(*c._fixture, FixtureGeometry::Bake(c.LocalShape(), rel));
    c._baked = rel;
    body->SetTransform(body->GetPosition(), body->GetAngle());
    if (c._body) UpdateMass(*c._body);
}

void PhysicsWorld2D::TriggerChanged(Collider2D& c) {
    if (!c._fixture) return;
    // A pair already touching keeps the kind it began with, since Pair::Trigger is set when the
    // pair is made. The mass is worked out again because sensors do not count towards it.
    c._fixture->SetSensor(c._isTrigger);
    if (c._body) UpdateMass(*c._body);
}

void PhysicsWorld2D::FrictionChanged(Collider2D& c) {
    if (c._fixture) c._fixture->SetFriction(c._friction);
}

void PhysicsWorld2D::Refilter(Collider2D& c) {
    if (!c._fixture) return;
    DeliveryHold hold(*this);
    // The layer counts must follow the filter, or Candidates could take its short path and miss
    // this ground collider.
    if (c._onGround) {
        CountGroundLayer(c._groundLayer, -1);
        c._groundLayer = c.GetGameObject().Layer();
        CountGroundLayer(c._groundLayer, 1);
    }
    c._fixture->SetFilterData(FilterFor(c.GetGameObject().Layer()));
    // Reads the filters from the fixtures, so the new filter has to be set first.
    _contacts->Reconcile(*c._fixture);
}

void PhysicsWorld2D::OnLayerChanged(GameObject& object, int) {
    // An object may carry several colliders, and one not registered with a world has nothing to
    // refilter.
    for (Collider2D* c : object.GetComponents<Collider2D>())
        if (c->_world) c->_world->Refilter(*c);
}

// ---- bodies ----

void PhysicsWorld2D::Register(Rigidbody2D& rb) {
    rb._world = this;
    rb._worldIndex = _bodies.size();
    _bodies.push_back(&rb);
}

void PhysicsWorld2D::Unregister(Rigidbody2D& rb) {
    // No re-homing here: the colliders are left without fixtures and must be attached again by
    // whoever needs them.
    DisableBody(rb, false);
    size_t i = rb._worldIndex;
    if (i < _bodies.size() && _bodies[i] == &rb) {
        _bodies[i] = _bodies.back();
        _bodies[i]->_worldIndex = i;
        _bodies.pop_back();
    }
    rb._world = nullptr;
}

void PhysicsWorld2D::EnsureBody(Rigidbody2D& rb) {
    if (_closing || !_b2 || rb._b2) return;
    Frame f = FrameOf(rb.GetTransform());
    b2BodyDef def;
    def.type = ToB2(rb._type);
    def.position = ToB2(f.Position);
    def.angle = f.Angle;
    def.linearVelocity = ToB2(rb._velocity);
    def.angularVelocity = rb._freezeRotation ? 0.0f : rb._angularVelocity;
    def.linearDamping = rb._drag;
    def.angularDamping = rb._angularDrag;
    def.fixedRotation = rb._freezeRotation;
    def.allowSleep = false;
    // The world's gravity is zero as well, so bodies move by their velocities and contacts alone.
    def.gravityScale = 0;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    rb._b2 = _b2->CreateBody(&def);
    // Recorded as synced, so the next sync does not set the same pose again.
    rb._syncedPosition = f.Position;
    rb._syncedAngle = f.Angle;
    UpdateMass(rb);
}

void PhysicsWorld2D::EnableBody(Rigidbody2D& rb) {
    if (_closing || !_b2) return;
    DeliveryHold hold(*this);
    EnsureBody(rb);
    // Colliders below that were carried by a body further up, or were fixed, move onto this one.
    for (Collider2D* c : rb.GetGameObject().GetComponentsInChildren<Collider2D>())
        if (c->_world == this && c->_fixture && c->_body != &rb && FindBodyFor(*c) == &rb) Reattach(*c);
}

void PhysicsWorld2D::DisableBody(Rigidbody2D& rb, bool rehome) {
    DeliveryHold hold(*this);
    auto carried = rb._colliders;
    for (Collider2D* c : carried) Detach(*c);
    // Colliders still switched on fall to the next body up, or stay on as fixed colliders; never
    // back onto this body, whose Box2D body goes below. Those of an object on its way out follow it.
    if (rehome) {
        const Rigidbody2D* outer = _leavingBody;
        _leavingBody = &rb;
        for (Collider2D* c : carried)
            if (c->IsActiveAndEnabled() && !c->GetGameObject().IsDestroyed()) Attach(*c);
        _leavingBody = outer;
    }
    if (rb._b2 && _b2) _b2->DestroyBody(rb._b2);
    rb._b2 = nullptr;
    rb._velocity = {};
    rb._angularVelocity = 0;
    rb._moveTarget.reset();
}

void PhysicsWorld2D::ApplySettings(Rigidbody2D& rb) {
    if (!rb._b2) return;
    rb._b2->SetLinearDamping(rb._drag);
    rb._b2->SetAngularDamping(rb._angularDrag);
    // Box2D recomputes the mass from the fixtures when this setting changes, so UpdateMass has to
    // come after it.
    if (rb._b2->IsFixedRotation() != rb._freezeRotation) rb._b2->SetFixedRotation(rb._freezeRotation);
    if (rb._freezeRotation) rb._b2->SetAngularVelocity(0);
    UpdateMass(rb);
}

void PhysicsWorld2D::BodyTypeChanged(Rigidbody2D& rb) {
    if (!rb._b2) return;
    DeliveryHold hold(*this);
    // Box2D drops the body's contacts and resets its mass on a change of type. The hold keeps the
    // resulting ends back until the mass is set again.
    rb._b2->SetType(ToB2(rb._type));
    UpdateMass(rb);
}

void PhysicsWorld2D::UpdateMass(Rigidbody2D& rb) {
    b2Body* body = rb._b2;
    if (!body || body->GetType() != b2_dynamicBody) return;
    // The body weighs Mass whatever its colliders' sizes; they only place the centre and the inertia.
    float solidMass = 0, inertia = 0;
    b2Vec2 center(0, 0);
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
        if (f->IsSensor()) continue;
        b2MassData md;
        // With density 1 the mass is the shape's area, and md.I is taken about the body's origin.
        f->GetShape()->ComputeMass(&md, 1.0f);
        solidMass += md.mass;
        center += md.mass * md.center;
        inertia += md.I;
    }
    b2MassData out;
    // A mass of zero or less falls back to 1.
    out.mass = rb._mass > 0 ? rb._mass : 1.0f;
    out.center.SetZero();
    // Box2D lets no torque turn a body with zero inertia, so this default stands for a body that
    // keeps its rotation.
    out.I = 0;
    if (solidMass > 0) {
        center *= 1.0f / solidMass;
        float offset = b2Dot(center, center);
        // Takes the inertia about the origin back to the centre of mass and scales it to the
        // wanted mass. Two unit boxes at (0, 0) and (2, 0) with mass 2 have area 2, centre (1, 0)
        // and inertia 4.33, which leaves 4.33 - 2 = 2.33. Box2D wants it about the origin, so 2 *
        // 1 is added again below.
        float own = (inertia - solidMass * offset) * (out.mass / solidMass);
        out.center = center;
        // A sliver far off the body's origin has next to no inertia of its own: the body keeps its turn.
        if (own > 1e-6f && own > 1e-3f * out.mass * offset) out.I = own + out.mass * offset;
    }
    body->SetMassData(&out);
}

// ---- moving between scenes ----

void PhysicsWorld2D::MigrateStrays() {
    if (!_b2) return;
    DeliveryHold hold(*this);
    // Bodies go over before colliders, so that a collider attached in the target world finds its
    // rigidbody there. The index stays put after a removal, because Unregister moves the last
    // entry into the gap.
    for (size_t i = 0; i < _bodies.size();) {
        Rigidbody2D* rb = _bodies[i];
        if (&rb->GetScene() == _scene) {
            ++i;
            continue;
        }
        Vector2 v = rb->_b2 ? ToVec(rb->_b2->GetLinearVelocity()) : rb->_velocity;
        Unregister(*rb);
        rb->_velocity = v;
        auto& target = rb->GetScene().System<PhysicsWorld2D>();
        target.Register(*rb);
        if (rb->IsActiveAndEnabled()) target.EnableBody(*rb);
    }
    for (size_t i = 0; i < _colliders.size();) {
        Collider2D* c = _colliders[i];
        if (&c->GetScene() == _scene) {
            ++i;
            continue;
        }
        // Detaches it from this world, so its old pairs end here and the target builds a new
        // fixture.
        Unregister(*c);
        auto& target = c->GetScene().System<PhysicsWorld2D>();
        target.Register(*c);
        if (c->IsActiveAndEnabled()) target.Attach(*c);
    }
}

void PhysicsWorld2D::DeliverImmediateIfFree() {
    if (_hold == 0 && !_closing) _contacts->DeliverImmediate();
}

// ---- queries ----

int PhysicsWorld2D::ResolveMask(int mask) const {
    // DefaultLayers is a marker rather than a usable mask, so it has to be replaced before it is
    // compared with category bits.
    return mask == DefaultLayers ? PhysicsLayers::Current().DefaultQueryMask() : mask;
}

// Gives the fixtures on the wanted layers whose bounds meet the box, edges included. The order
// differs between the two paths, so callers that need a fixed order sort the result.
std::vector<b2Fixture*> PhysicsWorld2D::Candidates(Vector2 min, Vector2 max, int mask) const {
    std::vector<b2Fixture*> out;
    if (!_b2) return out;
    const int layers = ResolveMask(mask);
    if (FastPaths::On() && (layers & _groundLayers) == 0) {
        // Nothing on the shared bodies can match (the player's or the enemies' layers, say): the few
        // other colliders are looked at one by one rather than the many stones on the way. Every
        // caller tests the shapes exactly, so any superset of the true hits gives the same answer.
        for (Collider2D* c : _offGround) {
            b2Fixture* f = c->_fixture;
            if (!f || !(f->GetFilterData().categoryBits & layers)) continue;
            const b2AABB& box = f->GetAABB(0);
            if (box.lowerBound.x <= max.x && box.upperBound.x >= min.x && box.lowerBound.y <= max.y &&
                box.upperBound.y >= min.y)
                out.push_back(f);
        }
        return out;
    }
    struct Collect final : b2QueryCallback {
        std::vector<b2Fixture*>* Out;
        int Mask;
        bool ReportFixture(b2Fixture* f) override {
            if (f->GetFilterData().categoryBits & Mask) Out->push_back(f);
            // Returning true lets Box2D go on to the next fixture.
            return true;
        }
    } collect;
    collect.Out = &out;
    collect.Mask = ResolveMask(mask);
    b2AABB box;
    box.lowerBound = ToB2(min);
    box.upperBound = ToB2(max);
    _b2->QueryAABB(&collect, box);
    return out;
}

// Makes results independent of the order in the broad phase. The single-result overlaps take the
// first entry, which is the matching collider created earliest.
void PhysicsWorld2D::SortByCreation(std::vector<Collider2D*>& colliders) {
    std::sort(colliders.begin(), colliders.end(),
              [](const Collider2D* a, const Collider2D* b) { return a->CreationIndex() < b->CreationIndex(); });
}

std::vector<Collider2D*> PhysicsWorld2D::OverlapCircleAll(Vector2 center, float radius, int mask) const {
    std::vector<Collider2D*> out;
    // A radius of zero is allowed and acts as a point; a negative one finds nothing.
    if (radius < 0) return out;
    for (b2Fixture* f : Candidates(center - Vector2{radius, radius}, center + Vector2{radius, radius}, mask))
        if (FixtureGeometry::DistanceToPoint(*f, ToB2(center)) <= radius) out.push_back(ColliderOf(f));
    SortByCreation(out);
    return out;
}

Collider2D* PhysicsWorld2D::OverlapCircle(Vector2 center, float radius, int mask) const {
    auto all = OverlapCircleAll(center, radius, mask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> PhysicsWorld2D::OverlapBoxAll(Vector2 center, Vector2 size, float angle, int mask) const {
    Affine2 m = Transform::RotationMatrix({0, 0, angle});
    Vector2 hx = m.ApplyVector({std::fabs(size.x) * 0.5f, 0});
    Vector2 hy = m.ApplyVector({0, std::fabs(size.y) * 0.5f});
    Vector2 corners[4] = {center - hx - hy, center + hx - hy, center + hx + hy, center - hx + hy};
    b2Vec2 pts[4];
    // The candidates need an upright box around the turned one: a 2 by 2 box at 45 degrees reaches
    // about 1.41 from its centre each way.
    Vector2 lo = corners[0], hi = corners[0];
    for (int i = 0; i < 4; ++i) {
        pts[i] = ToB2(corners[i]);
        lo = {std::min(lo.x, corners[i].x), std::min(lo.y, corners[i].y)};
        hi = {std::max(hi.x, corners[i].x), std::max(hi.y, corners[i].y)};
    }
    std::vector<Collider2D*> out;
    for (b2Fixture* f : Candidates(lo, hi, mask))
        if (FixtureGeometry::DistanceToPolygon(*f, pts, 4) <= 0) out.push_back(ColliderOf(f));
    SortByCreation(out);
    return out;
}

std::vector<Collider2D*> PhysicsWorld2D::OverlapPointAll(Vector2 point, int mask) const {
    std::vector<Collider2D*> out;
    for (b2Fixture* f : Candidates(point, point, mask))
        if (f->TestPoint(ToB2(point))) out.push_back(ColliderOf(f));
    SortByCreation(out);
    return out;
}

Collider2D* PhysicsWorld2D::OverlapPoint(Vector2 point, int mask) const {
    auto all = OverlapPointAll(point, mask);
    return all.empty() ? nullptr : all.front();
}

// Tests bounding boxes without the exact shapes, so a turned or round collider can be listed
// although it lies just outside. The result is not sorted.
std::vector<Collider2D*> PhysicsWorld2D::CollidersInArea(Vector2 min, Vector2 max, int mask) const {
    std::vector<Collider2D*> out;
    for (b2Fixture* f : Candidates(min, max, mask)) out.push_back(ColliderOf(f));
    return out;
}

std::vector<RaycastHit2D> PhysicsWorld2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                     int mask) const {
    std::vector<RaycastHit2D> hits;
    float len = direction.Magnitude();
    // Written as a negated comparison so that a NaN distance is turned away too.
    if (!_b2 || len < 1e-9f || !(distance >= 0)) return hits;
    Vector2 u = direction / len;

    // Box2D's ray does not report a shape it starts in, so those are found here, with distance 0
    // and a normal pointing back along the ray.
    std::vector<b2Fixture*> inside;
    for (b2Fixture* f : Candidates(origin, origin, mask)) {
        if (!f->TestPoint(ToB2(origin))) continue;
        inside.push_back(f);
        hits.push_back({ColliderOf(f), origin, -u, 0});
    }

    float reach = distance;
    if (std::isinf(reach)) {
        // Box2D needs an end point: just past the farthest collider, which keeps its fractions fine.
        reach = 1;
        for (const b2Body* b = _b2->GetBodyList(); b; b = b->GetNext())
            for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
                const b2AABB& box = f->GetAABB(0);
                float dx = std::max(std::fabs(box.lowerBound.x - origin.x), std::fabs(box.upperBound.x - origin.x));
                float dy = std::max(std::fabs(box.lowerBound.y - origin.y), std::fabs(box.upperBound.y - origin.y));
                // A farthest corner 3 across and 4 up is 5 away, which gives a reach of 6.
                reach = std::max(reach, std::sqrt(dx * dx + dy * dy) + 1);
            }
    }
    // At reach zero the hits around the origin are the whole answer; Box2D does not accept a ray
    // without length.
    if (reach > 0) {
        struct Cast final : b2RayCastCallback {
            std::vector<RaycastHit2D>* Hits;
            const std::vector<b2Fixture*>* Inside;
            int Mask;
            float Reach;
            float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fraction) override {
                // In Box2D, -1 ignores this fixture, while the 1 below keeps the ray at full
                // length so that farther hits are reported too.
                if (!(f->GetFilterData().categoryBits & Mask)) return -1;
                if (std::find(Inside->begin(), Inside->end(), f) != Inside->end()) return -1;
                // The fraction is relative to the ray that was cast: 0.25 of a reach of 40 is a
                // distance of 10.
                Hits->push_back({ColliderOf(f), ToVec(p), ToVec(n), fraction * Reach});
                return 1;
            }
        } cast;
        cast.Hits = &hits;
        cast.Inside = &inside;
        cast.Mask = ResolveMask(mask);
        cast.Reach = reach;
        _b2->RayCast(&cast, ToB2(origin), ToB2(origin + u * reach));
    }
    // Box2D reports hits in no fixed order. Sorting by distance puts colliders around the origin
    // first, and creation order settles ties, so Raycast gets the same front entry each time.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        if (a.Distance != b.Distance) return a.Distance < b.Distance;
        return a.Collider->CreationIndex() < b.Collider->CreationIndex();
    });
    return hits;
}

RaycastHit2D PhysicsWorld2D::Raycast(Vector2 origin, Vector2 direction, float distance, int mask) const {
    auto hits = RaycastAll(origin, direction, distance, mask);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

}  // namespace eng
