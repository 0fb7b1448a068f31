/*
 * Ties a component to its Box2D fixture through PhysicsWorld2D. Awake registers it, enabling and
 * disabling attach and detach it, and the destructor unregisters it. Setters store their value and
 * notify the world only if one is set. Queries read the fixture and fall back to fixed answers
 * without one.
 */
#include "engine/physics/Collider2D.h"

#include <atomic>
#include <limits>

#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/FixtureGeometry.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {
namespace {
// Atomic, so colliders created on different threads still get distinct numbers.
std::atomic<uint64_t> nextSerial{1};
}

Collider2D::Collider2D() : _serial(nextSerial++) {}

Collider2D::~Collider2D() {
    if (_world) _world->Unregister(*this);
}

void Collider2D::Awake() { GetScene().System<PhysicsWorld2D>().Register(*this); }

void Collider2D::OnEnable() {
    if (_world) _world->Attach(*this);
}

void Collider2D::OnDisable() {
    if (_world) _world->Detach(*this);
}

void Collider2D::SetIsTrigger(bool trigger) {
    if (trigger == _isTrigger) return;
    _isTrigger = trigger;
    if (_world) _world->TriggerChanged(*this);
}

void Collider2D::SetOffset(Vector2 offset) {
    if (offset == _offset) return;
    _offset = offset;
    // The box and circle constructors come through here before a world is set, when this does
    // nothing.
    ShapeChanged();
}

void Collider2D::SetFriction(float friction) {
    _friction = friction;
    if (_world) _world->FrictionChanged(*this);
}

void Collider2D::ShapeChanged() {
    if (_world) _world->ShapeChanged(*this);
}

GameObject& Collider2D::BodyObject() const {
    if (_body) return _body->GetGameObject();
    // Out of the world (just switched off): the body it belongs with, as it was.
    if (auto* rb = GetGameObject().GetComponentInParent<Rigidbody2D>()) return rb->GetGameObject();
    return GetGameObject();
}

bool Collider2D::OverlapPoint(Vector2 point) const { return _fixture && _fixture->TestPoint({point.x, point.y}); }

float Collider2D::Distance(Vector2 point) const {
    // Infinity makes an absent collider lose any search for the nearest.
    if (!_fixture) return std::numeric_limits<float>::infinity();
    return FixtureGeometry::DistanceToPoint(*_fixture, {point.x, point.y});
}

Vector2 Collider2D::ClosestPoint(Vector2 point) const {
    if (!_fixture) return point;
    b2Vec2 closest;
    FixtureGeometry::DistanceToPoint(*_fixture, {point.x, point.y}, &closest);
    return {closest.x, closest.y};
}

bool Collider2D::OverlapsBox(Vector2 center, Vector2 size) const {
    if (!_fixture) return false;
    float hx = std::fabs(size.x) * 0.5f, hy = std::fabs(size.y) * 0.5f;
    b2Vec2 pts[4] = {{center.x - hx, center.y - hy},
                     {center.x + hx, center.y - hy},
                     {center.x + hx, center.y + hy},
                     {center.x - hx, center.y + hy}};
    // Touching counts as overlap, which is why grid scans shrink their squares: at fill 0.9 a unit
    // cell's square ends 0.45 from its centre, 0.05 short of a wall on the cell's edge.
    return FixtureGeometry::DistanceToPolygon(*_fixture, pts, 4) <= 0;
}

Rect Collider2D::Bounds() const {
    if (!_fixture) return {};
    b2AABB box;
    // Boxes and circles have a single child, index 0. A turned box gets bounds larger than itself,
    // so they suit a first filter, not an exact test.
    _fixture->GetShape()->ComputeAABB(&box, _fixture->GetBody()->GetTransform(), 0);
    return {box.lowerBound.x, box.lowerBound.y, box.upperBound.x - box.lowerBound.x,
            box.upperBound.y - box.lowerBound.y};
}

}  // namespace eng
