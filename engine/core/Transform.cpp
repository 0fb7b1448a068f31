#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/GameObject.h"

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
    Moved();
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
        Moved();
        return;
    }
    // Local rotation = the parent's whole map undone (its mirrors included), then the wanted one.
    Affine2 local = _parent->LocalToWorld().Inverse() * RotationMatrix(euler);
    local.tx = local.ty = 0;
    _localEuler = EulerOf(local);
    Moved();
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
    // The watches below this transform now cover the new parents instead of the old.
    for (TransformFeed* feed : TransformFeed::_feeds)
        if (feed && _watchCount[feed->_slot] && _parent) feed->Remove(*_parent, _watchCount[feed->_slot]);
    if (_parent) std::erase(_parent->_children, this);
    _parent = parent;
    if (_parent) _parent->_children.push_back(this);
    for (TransformFeed* feed : TransformFeed::_feeds)
        if (feed && _watchCount[feed->_slot] && _parent) feed->Add(*_parent, _watchCount[feed->_slot]);
    Moved();
    // Under a new parent the objects below may have switched on or off.
    _owner->ListBusyTree();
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

Transform::~Transform() {
    for (TransformFeed* feed : TransformFeed::_feeds)
        if (feed && (_reportedFeeds & (1u << feed->_slot))) std::erase(feed->_moved, this);
}

void Transform::Report() {
    for (TransformFeed* feed : TransformFeed::_feeds) {
        if (!feed) continue;
        uint8_t bit = static_cast<uint8_t>(1u << feed->_slot);
        if ((_watchedFeeds & bit) && !(_reportedFeeds & bit)) {
            _reportedFeeds |= bit;
            feed->_moved.push_back(this);
        }
    }
}

// ---- TransformFeed ----

TransformFeed::TransformFeed() {
    for (int i = 0; i < MaxFeeds; ++i)
        if (!_feeds[i]) {
            _slot = i;
            _feeds[i] = this;
            return;
        }
    throw std::logic_error("every transform feed slot is taken");
}

TransformFeed::~TransformFeed() {
    uint8_t bit = static_cast<uint8_t>(1u << _slot);
    for (Transform* t : _moved) t->_reportedFeeds &= static_cast<uint8_t>(~bit);
    _feeds[_slot] = nullptr;
}

void TransformFeed::Add(Transform& t, uint32_t count) {
    uint8_t bit = static_cast<uint8_t>(1u << _slot);
    for (Transform* p = &t; p; p = p->_parent) {
        p->_watchCount[_slot] += count;
        p->_watchedFeeds |= bit;
    }
}

void TransformFeed::Remove(Transform& t, uint32_t count) {
    uint8_t bit = static_cast<uint8_t>(1u << _slot);
    for (Transform* p = &t; p; p = p->_parent) {
        uint32_t& n = p->_watchCount[_slot];
        n = n > count ? n - count : 0;
        if (!n) p->_watchedFeeds &= static_cast<uint8_t>(~bit);
    }
}

void TransformFeed::Watch(Transform& t) { Add(t, 1); }

void TransformFeed::Unwatch(Transform& t) { Remove(t, 1); }

bool TransformFeed::Covers(const Transform& t) const { return t._watchCount[_slot] != 0; }

std::vector<Transform*> TransformFeed::TakeMoved() {
    std::vector<Transform*> moved;
    moved.swap(_moved);
    uint8_t bit = static_cast<uint8_t>(1u << _slot);
    for (Transform* t : moved) t->_reportedFeeds &= static_cast<uint8_t>(~bit);
    return moved;
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* p = this; p; p = p->_parent)
        if (p == &other) return true;
    return false;
}

}  // namespace eng
