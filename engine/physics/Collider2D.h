#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

class b2Body;
class b2Fixture;

namespace eng {

class PhysicsWorld2D;
class Rigidbody2D;

// A collider's shape in its own object's space, before that object's transform applies.
struct ColliderShape {
    enum class Kind { Box, Circle };
    Kind Type = Kind::Box;
    Vector2 Center{};
    Vector2 HalfSize{0.5f, 0.5f};  // boxes
    float Radius = 0.5f;           // circles
};

// The base of the 2D colliders. A collider belongs to the nearest enabled Rigidbody2D on its object or
// a parent; without one it is a fixed (static) collider placed by its own transform. The collider's
// layer is its own object's layer. Contacts reach every component of the collider's object (see
// PhysicsWorld2D). Changes made in code (size, offset, trigger flag) apply at once.
class Collider2D : public Component {
public:
    ~Collider2D() override;

    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger);
    Vector2 Offset() const { return _offset; }
    void SetOffset(Vector2 offset);
    float Friction() const { return _friction; }
    void SetFriction(float friction);

    // The body carrying this collider, or null for a static collider.
    Rigidbody2D* AttachedRigidbody() const { return _body; }
    // The object that owns the collider's body: the rigidbody's object, or the collider's own.
    GameObject& BodyObject() const;
    // In the simulation: enabled on an active object in a live scene.
    bool IsInWorld() const { return _fixture != nullptr; }

    // Queries on the current shape. A collider not in the world contains nothing, and its closest
    // point to p is p itself.
    bool OverlapPoint(Vector2 point) const;
    // The point of the collider nearest to `point`; `point` itself when it lies inside.
    Vector2 ClosestPoint(Vector2 point) const;
    // Distance from `point` to the shape, 0 inside.
    float Distance(Vector2 point) const;
    // Whether the shape overlaps a box of `size` centred on `center` (no rotation).
    bool OverlapsBox(Vector2 center, Vector2 size) const;
    // World-space bounds; empty when not in the world.
    Rect Bounds() const;

    // Colliders are listed by creation in queries; this is the order.
    uint64_t CreationIndex() const { return _serial; }

protected:
    Collider2D();
    // The shape in the collider object's own space, offset included.
    virtual ColliderShape LocalShape() const = 0;
    // Subclasses call this after changing their size.
    void ShapeChanged();

private:
    friend class PhysicsWorld2D;
    friend class ContactDispatcher;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // One level of the transform chain as it stood when the fixture was last placed; while the whole
    // chain is unchanged the collider has not moved and each step can pass it by.
    struct PlacedLink {
        const Transform* Parent;
        Vector2 Position;
        Vector3 Euler;
        Vector3 Scale;
    };

    PhysicsWorld2D* _world = nullptr;
    size_t _worldIndex = 0;
    std::vector<PlacedLink> _placed;
    b2Fixture* _fixture = nullptr;
    b2Body* _staticBody = nullptr;  // its own fixed body, once a fixed collider has moved
    Rigidbody2D* _body = nullptr;
    bool _onGround = false;    // a fixed collider on the world's shared body
    bool _watched = false;     // its transform is on the world's move feed
    bool _syncQueued = false;  // waits in its world's list of colliders to sync
    int _groundLayer = 0;       // the layer it is counted under while on a shared body
    size_t _offGroundIndex = 0;  // its place in the world's list of colliders not on a shared body
    Affine2 _baked{};  // collider space to body space, as the fixture was last built
    uint64_t _serial = 0;
    bool _isTrigger = false;
    Vector2 _offset{};
    float _friction = 0.4f;
};

}  // namespace eng
