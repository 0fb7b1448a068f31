/*
 * Connects a scene object's motion settings to the Box2D body that stands for it. Awake registers
 * the component with the scene's PhysicsWorld2D, and the destructor unregisters it if a world is
 * set. Setting changes are stored here first and then passed on, so the world reads the new value
 * from the component. Velocities live in the body while one exists and in this component's own
 * fields otherwise.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace eng {

Rigidbody2D::Rigidbody2D(RigidbodyType2D type) : _type(type) {}

Rigidbody2D::~Rigidbody2D() {
    if (_world) _world->Unregister(*this);
}

void Rigidbody2D::Awake() { GetScene().System<PhysicsWorld2D>().Register(*this); }

void Rigidbody2D::OnEnable() {
    if (_world) _world->EnableBody(*this);
}

void Rigidbody2D::OnDisable() {
    if (_world) _world->DisableBody(*this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    // Setting the same type again stops here, so the world is not notified for nothing.
    if (type == _type) return;
    _type = type;
    if (_world) _world->BodyTypeChanged(*this);
}

Vector2 Rigidbody2D::Velocity() const {
    if (!_b2) return _velocity;
    b2Vec2 v = _b2->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    if (_b2) {
        _b2->SetLinearVelocity({velocity.x, velocity.y});
    } else {
        _velocity = velocity;
    }
}

// Both sources hold radians per second, so one conversion serves either: a stored pi reads as 180.
float Rigidbody2D::AngularVelocity() const { return (_b2 ? _b2->GetAngularVelocity() : _angularVelocity) * Rad2Deg; }

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    // Box2D would still turn a fixed-rotation body by a velocity set on it.
    float w = _freezeRotation ? 0.0f : degreesPerSecond * Deg2Rad;
    if (_b2) {
        _b2->SetAngularVelocity(w);
    } else {
        _angularVelocity = w;
    }
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (_type != RigidbodyType2D::Dynamic) return;
    if (mode == ForceMode2D::Impulse) {
        if (_b2) {
            _b2->ApplyLinearImpulseToCenter({force.x, force.y}, true);
        } else {
            // The same change a body would get: an impulse of (6, 0) on mass 2 adds (3, 0). A zero
            // or negative mass counts as 1, which avoids dividing by zero.
            _velocity += force / (_mass > 0 ? _mass : 1.0f);
        }
    } else if (_b2) {
        // Without a body there is no step to act over, so a plain force is dropped, not stored.
        // The true wakes a sleeping body.
        _b2->ApplyForceToCenter({force.x, force.y}, true);
    }
}

void Rigidbody2D::MovePosition(Vector2 position) { _moveTarget = position; }

Vector2 Rigidbody2D::Position() const {
    if (!_b2) return GetTransform().Position();
    b2Vec2 p = _b2->GetPosition();
    return {p.x, p.y};
}

float Rigidbody2D::Rotation() const { return _b2 ? _b2->GetAngle() * Rad2Deg : GetTransform().EulerAngles().z; }

void Rigidbody2D::SetMass(float mass) {
    _mass = mass;
    if (_world) _world->UpdateMass(*this);
}

void Rigidbody2D::SetDrag(float drag) {
    _drag = drag;
    if (_world) _world->ApplySettings(*this);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    _angularDrag = drag;
    if (_world) _world->ApplySettings(*this);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    _freezeRotation = freeze;
    if (_world) _world->ApplySettings(*this);
}

}  // namespace eng
