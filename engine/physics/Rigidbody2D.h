#pragma once
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;

namespace eng {

class Collider2D;
class PhysicsWorld2D;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

// A body in the scene's physics world, carrying the colliders on its object and its children.
// The object's transform and the body follow each other: a transform written by code moves the body
// (a teleport) before the next step, and after each step the body writes its position, and its
// rotation when that changed, back to the transform. There is no gravity. The mass is Mass whatever
// the colliders' sizes, so an impulse I changes the velocity by I / Mass.
// Switching the body off (object or component) drops its velocities.
class Rigidbody2D final : public Component {
public:
    explicit Rigidbody2D(RigidbodyType2D type = RigidbodyType2D::Dynamic);
    ~Rigidbody2D() override;

    RigidbodyType2D BodyType() const { return _type; }
    void SetBodyType(RigidbodyType2D type);

    Vector2 Velocity() const;
    void SetVelocity(Vector2 velocity);
    // Degrees per second, counter-clockwise.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    // A force acts over the next step; an impulse changes the velocity at once.
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    // Kinematic bodies: reach `position` by the end of the next step, pushing what is in the way.
    void MovePosition(Vector2 position);

    // The body's own placement (the transform's until the body exists).
    Vector2 Position() const;
    float Rotation() const;  // degrees

    float Mass() const { return _mass; }
    void SetMass(float mass);
    float Drag() const { return _drag; }
    void SetDrag(float drag);
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);
    bool FreezeRotation() const { return _freezeRotation; }
    void SetFreezeRotation(bool freeze);

    bool IsSimulated() const { return _b2 != nullptr; }
    const std::vector<Collider2D*>& AttachedColliders() const { return _colliders; }

private:
    friend class PhysicsWorld2D;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    PhysicsWorld2D* _world = nullptr;
    size_t _worldIndex = 0;
    b2Body* _b2 = nullptr;
    RigidbodyType2D _type;
    float _mass = 1;
    float _drag = 0;
    float _angularDrag = 0.05f;
    bool _freezeRotation = false;
    // Held while there is no body, handed to it when it is made.
    Vector2 _velocity{};
    float _angularVelocity = 0;  // radians per second
    std::optional<Vector2> _moveTarget;
    Vector2 _velocityBeforeMove{};
    // The placement last exchanged with the transform; a difference means code moved the object.
    Vector2 _syncedPosition{};
    float _syncedAngle = 0;  // radians
    std::vector<Collider2D*> _colliders;
};

}  // namespace eng
