#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace eng {

Affine2 Affine2::operator*(const Affine2& o) const {
    Affine2 r;
    r.a = a * o.a + c * o.b;
    r.b = b * o.a + d * o.b;
    r.c = a * o.c + c * o.d;
    r.d = b * o.c + d * o.d;
    r.tx = a * o.tx + c * o.ty + tx;
    r.ty = b * o.tx + d * o.ty + ty;
    return r;
}

Affine2 Affine2::Inverse() const {
    float det = Determinant();
    if (std::fabs(det) < 1e-12f) return {};
    Affine2 r;
    r.a = d / det;
    r.b = -b / det;
    r.c = -c / det;
    r.d = a / det;
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

Affine2 Transform::RotationMatrix(Vector3 euler) {
    // Rotations apply z first, then x, then y; seen from above, x and y turns fold an axis over.
    float z = euler.z * Deg2Rad;
    float cz = std::cos(z), sz = std::sin(z);
    float fx = std::cos(euler.x * Deg2Rad);  // x turn: folds y
    float fy = std::cos(euler.y * Deg2Rad);  // y turn: folds x
    auto snap = [](float v) { return std::fabs(v) < 1e-6f ? 0.0f : v; };
    Affine2 m;
    m.a = snap(fy * cz);
    m.b = snap(fx * sz);
    m.c = snap(-fy * sz);
    m.d = snap(fx * cz);
    return m;
}

Vector3 Transform::EulerOf(const Affine2& m) {
    bool mirrored = m.Determinant() < 0;
    // For a mirror about y, the x axis is (-cos z, sin z).
    float ax = mirrored ? -m.a : m.a;
    float z = std::atan2(m.b, ax) * Rad2Deg;
    return {0, mirrored ? 180.0f : 0.0f, Mathf::WrapAngle(z)};
}

Affine2 Transform::LocalMatrix() const {
    Affine2 r = RotationMatrix(_localEuler);
    r.a *= _localScale.x;
    r.b *= _localScale.x;
    r.c *= _localScale.y;
    r.d *= _localScale.y;
    r.tx = _localPosition.x;
    r.ty = _localPosition.y;
    return r;
}

Affine2 Transform::LocalToWorld() const {
    Affine2 m = LocalMatrix();
    for (Transform* p = _parent; p; p = p->_parent) m = p->LocalMatrix() * m;
    return m;
}

Vector2 Transform::Position() const {
    auto m = LocalToWorld();
    return {m.tx, m.ty};
}

void Transform::SetPosition(Vector2 p) {
    _localPosition = _parent ? _parent->LocalToWorld().Inverse().Apply(p) : p;
}

namespace {
float SignOf(float v) { return v < 0 ? -1.0f : 1.0f; }
}  // namespace

Affine2 Transform::WorldRotationMatrix() const {
    // The world map with this object's own scale taken out; a parent's mirror or negative scale stays in,
    // since it turns what this object shows. Own negative scale flips the sprite, not the axes.
    Affine2 m = LocalToWorld();
    float sx = SignOf(_localScale.x), sy = SignOf(_localScale.y);
    float lx = std::sqrt(m.a * m.a + m.b * m.b), ly = std::sqrt(m.c * m.c + m.d * m.d);
    if (lx > 1e-12f) sx /= lx;
    if (ly > 1e-12f) sy /= ly;
    m.a *= sx;
    m.b *= sx;
    m.c *= sy;
    m.d *= sy;
    m.tx = m.ty = 0;
    return m;
}

Vector3 Transform::EulerAngles() const { return EulerOf(WorldRotationMatrix()); }

void Transform::SetEulerAngles(Vector3 euler) {
    if (!_parent) {
        _localEuler = euler;
        return;
    }
    // Local rotation = the parent's whole map undone (its mirrors included), then the wanted one.
    Affine2 local = _parent->LocalToWorld().Inverse() * RotationMatrix(euler);
    local.tx = local.ty = 0;
    _localEuler = EulerOf(local);
}

Vector2 Transform::LossyScale() const {
    auto m = LocalToWorld();
    return {std::sqrt(m.a * m.a + m.b * m.b), std::sqrt(m.c * m.c + m.d * m.d)};
}

Vector2 Transform::Right() const {
    auto m = WorldRotationMatrix();
    return Vector2{m.a, m.b}.Normalized();
}

Vector2 Transform::Up() const {
    auto m = WorldRotationMatrix();
    return Vector2{m.c, m.d}.Normalized();
}

Vector2 Transform::TransformDirection(Vector2 local) const {
    Affine2 r = RotationMatrix(EulerAngles());
    return r.ApplyVector(local);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent || parent == this) return;
    if (parent && parent->IsChildOf(*this)) return;  // no cycles
    Affine2 world = LocalToWorld();
    if (_parent) std::erase(_parent->_children, this);
    _parent = parent;
    if (_parent) _parent->_children.push_back(this);
    if (!worldPositionStays) return;
    // The new local map is the old world map seen from the new parent. It is split into position,
    // rotation and scale keeping the signs of the old local scale, so a flipped object stays flipped
    // by its scale rather than turning into a mirror rotation.
    Affine2 local = _parent ? _parent->LocalToWorld().Inverse() * world : world;
    _localPosition = {local.tx, local.ty};
    float sx = std::sqrt(local.a * local.a + local.b * local.b) * SignOf(_localScale.x);
    float sy = std::sqrt(local.c * local.c + local.d * local.d) * SignOf(_localScale.y);
    Affine2 rot = local;
    rot.tx = rot.ty = 0;
    if (std::fabs(sx) > 1e-12f) {
        rot.a /= sx;
        rot.b /= sx;
    }
    if (std::fabs(sy) > 1e-12f) {
        rot.c /= sy;
        rot.d /= sy;
    }
    _localEuler = EulerOf(rot);
    _localScale = {sx, sy, _localScale.z};
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* p = this; p; p = p->_parent)
        if (p == &other) return true;
    return false;
}

}  // namespace eng
