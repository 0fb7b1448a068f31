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

Vector3 Transform::EulerAngles() const { return EulerOf(LocalToWorld()); }

void Transform::SetEulerAngles(Vector3 euler) {
    if (!_parent) {
        _localEuler = euler;
        return;
    }
    // Local rotation = parent's rotation undone, then the wanted one.
    Affine2 parentRot = RotationMatrix(_parent->EulerAngles());
    Affine2 local = parentRot.Inverse() * RotationMatrix(euler);
    _localEuler = EulerOf(local);
}

Vector2 Transform::LossyScale() const {
    auto m = LocalToWorld();
    return {std::sqrt(m.a * m.a + m.b * m.b), std::sqrt(m.c * m.c + m.d * m.d)};
}

Vector2 Transform::Right() const {
    auto m = LocalToWorld();
    return Vector2{m.a, m.b}.Normalized();
}

Vector2 Transform::Up() const {
    auto m = LocalToWorld();
    return Vector2{m.c, m.d}.Normalized();
}

Vector2 Transform::TransformDirection(Vector2 local) const {
    Affine2 r = RotationMatrix(EulerAngles());
    return r.ApplyVector(local);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent || parent == this) return;
    if (parent && parent->IsChildOf(*this)) return;  // no cycles
    Vector2 worldPos = Position();
    Vector3 worldEuler = EulerAngles();
    Vector2 worldScale = LossyScale();
    if (_parent) std::erase(_parent->_children, this);
    _parent = parent;
    if (_parent) _parent->_children.push_back(this);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetEulerAngles(worldEuler);
        Vector2 ps = _parent ? _parent->LossyScale() : Vector2{1, 1};
        float sx = ps.x > 1e-6f ? worldScale.x / ps.x : worldScale.x;
        float sy = ps.y > 1e-6f ? worldScale.y / ps.y : worldScale.y;
        _localScale = {std::copysign(sx, _localScale.x), std::copysign(sy, _localScale.y), _localScale.z};
    }
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* p = this; p; p = p->_parent)
        if (p == &other) return true;
    return false;
}

}  // namespace eng
