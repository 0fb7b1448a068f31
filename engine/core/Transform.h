#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/TransformFeed.h"

namespace eng {

class GameObject;

// A 2D affine map: columns are the images of the unit x and y axes.
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;  // x' = a*x + c*y + tx, y' = b*x + d*y + ty
    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine2 operator*(const Affine2& o) const;
    Affine2 Inverse() const;
    float Determinant() const { return a * d - b * c; }
};

// Position, Euler rotation in degrees and scale of an object, relative to its parent.
// A y (or x) rotation of 180 mirrors: local x (or y) flips, and so does the sense of z-angles below it.
class Transform {
public:
    explicit Transform(GameObject& owner) : _owner(&owner) {}
    ~Transform();
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& GetGameObject() const { return *_owner; }

    Vector2 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector2 p) {
        _localPosition = p;
        Moved();
    }
    Vector3 LocalEulerAngles() const { return _localEuler; }
    void SetLocalEulerAngles(Vector3 e) {
        _localEuler = e;
        Moved();
    }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 s) {
        _localScale = s;
        Moved();
    }

    Vector2 Position() const;
    void SetPosition(Vector2 p);
    // World rotation as Euler angles: y is 0 or 180 (mirrored), z in [0, 360). Mirrors and negative
    // scales of the parents count; this object's own scale does not (as for Right and Up).
    Vector3 EulerAngles() const;
    void SetEulerAngles(Vector3 euler);
    Vector2 LossyScale() const;

    Vector2 Right() const;
    Vector2 Up() const;
    Vector2 TransformPoint(Vector2 local) const { return LocalToWorld().Apply(local); }
    Vector2 InverseTransformPoint(Vector2 world) const { return LocalToWorld().Inverse().Apply(world); }
    Vector2 TransformDirection(Vector2 local) const;

    Affine2 LocalMatrix() const;
    Affine2 LocalToWorld() const;
    // The world rotation as a map (no scale, no translation), as EulerAngles describes it.
    Affine2 WorldRotationMatrix() const;

    Transform* Parent() const { return _parent; }
    // Keeps the world placement by default, as a re-parented object stays where it was.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int i) const { return _children.at(i); }
    bool IsChildOf(const Transform& other) const;

    // Affine map of a rotation with Euler angles (degrees), no scale.
    static Affine2 RotationMatrix(Vector3 euler);
    // Euler angles (x 0, y 0 or 180, z in [0, 360)) of a map's rotation, ignoring scale.
    static Vector3 EulerOf(const Affine2& m);

private:
    friend class GameObject;
    friend class Scene;
    friend class TransformFeed;

    // Every write goes through here; transforms nobody watches pay one test.
    void Moved() {
        if (_watchedFeeds & ~_reportedFeeds) Report();
    }
    void Report();

    GameObject* _owner;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    Vector2 _localPosition{};
    Vector3 _localEuler{};
    Vector3 _localScale{1, 1, 1};
    uint32_t _watchCount[TransformFeed::MaxFeeds] = {};  // watches on this transform and below it
    uint8_t _watchedFeeds = 0;   // bit f: _watchCount[f] > 0
    uint8_t _reportedFeeds = 0;  // bit f: waiting in feed f's list of moves
};

}  // namespace eng
