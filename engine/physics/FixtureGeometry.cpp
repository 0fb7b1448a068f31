/*
 * Converts collider shapes to Box2D shapes and measures exact distances to them. Bake carries a
 * shape into body space and enforces a minimum size, and Apply copies the result into a live
 * fixture. The distance queries share one call to b2Distance, fed with a proxy that drops the
 * polygon skin.
 */
#include "engine/physics/FixtureGeometry.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {
b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }

// A side of the box after the transform, kept long enough for Box2D to accept the polygon.
Vector2 KeepLength(Vector2 edge, Vector2 fallback) {
    // An edge 0.004 long is stretched to 0.01 in its own direction; one of practically no length
    // has no direction to keep and takes the fallback.
    float len = edge.Magnitude();
    if (len >= FixtureGeometry::MinExtent) return edge;
    Vector2 dir = len > 1e-9f ? edge / len : fallback;
    return dir * FixtureGeometry::MinExtent;
}

float Distance(const b2DistanceProxy& a, const b2Transform& xa, const b2DistanceProxy& b, b2Vec2* closestOnA) {
    b2DistanceInput in;
    in.proxyA = a;
    in.proxyB = b;
    in.transformA = xa;
    in.transformB.SetIdentity();
    // A Box2D circle is a point with a radius, so without radii it would be measured from its
    // centre.
    in.useRadii = true;
    b2SimplexCache cache;
    // b2Distance reads the cache as a starting guess; zero marks it empty.
    cache.count = 0;
    b2DistanceOutput out;
    b2Distance(&out, &cache, &in);
    if (closestOnA) *closestOnA = out.pointA;
    return out.distance;
}

b2DistanceProxy ProxyOf(const b2Fixture& f) {
    b2DistanceProxy p;
    p.Set(f.GetShape(), 0);
    if (f.GetType() == b2Shape::e_polygon) p.m_radius = 0;  // no solver skin
    return p;
}
}  // namespace

FixtureGeometry::Baked FixtureGeometry::Bake(const ColliderShape& shape, const Affine2& toBody) {
    Baked out;
    Vector2 center = toBody.Apply(shape.Center);
    if (shape.Type == ColliderShape::Kind::Circle) {
        // A Box2D circle cannot become an ellipse, so the larger axis scale wins: radius 0.5 under
        // a scale of (2, 3) becomes 1.5.
        float scale = std::max(toBody.ApplyVector({1, 0}).Magnitude(), toBody.ApplyVector({0, 1}).Magnitude());
        out.IsCircle = true;
        out.Circle.m_p = ToB2(center);
        out.Circle.m_radius = std::max(shape.Radius * scale, MinExtent * 0.5f);
        return out;
    }
    Vector2 ex = KeepLength(toBody.ApplyVector({shape.HalfSize.x * 2, 0}), {1, 0});
    Vector2 ey = KeepLength(toBody.ApplyVector({0, shape.HalfSize.y * 2}), {0, 1});
    // The area spanned by the two sides, near zero when they are almost parallel. With ex (1, 0)
    // and ey (0.01, 0) it is 0, and ey is replaced by (0, 0.01).
    float cross = ex.x * ey.y - ex.y * ey.x;
    if (std::fabs(cross) < MinExtent * MinExtent * 0.5f) {
        // Squashed flat by a parent's scale: keep a sliver across the long side.
        Vector2 along = ex.Magnitude() >= ey.Magnitude() ? ex : ey;
        Vector2 n = along.Normalized();
        ex = along;
        ey = Vector2{-n.y, n.x} * MinExtent;
    }
    b2Vec2 pts[4] = {ToB2(center - ex * 0.5f - ey * 0.5f), ToB2(center + ex * 0.5f - ey * 0.5f),
                     ToB2(center + ex * 0.5f + ey * 0.5f), ToB2(center - ex * 0.5f + ey * 0.5f)};
    out.Polygon.Set(pts, 4);  // builds the hull, so a mirrored winding is fine
    return out;
}

// The casts are unchecked, so the baked kind must match the one the fixture was created with.
// Bounds and mass do not follow by themselves; the caller refreshes them.
void FixtureGeometry::Apply(b2Fixture& fixture, const Baked& baked) {
    if (baked.IsCircle) {
        auto& circle = static_cast<b2CircleShape&>(*fixture.GetShape());
        circle.m_p = baked.Circle.m_p;
        circle.m_radius = baked.Circle.m_radius;
    } else {
        static_cast<b2PolygonShape&>(*fixture.GetShape()) = baked.Polygon;
    }
}

float FixtureGeometry::DistanceToPoint(const b2Fixture& fixture, b2Vec2 p, b2Vec2* closest) {
    b2DistanceProxy point;
    point.Set(&p, 1, 0.0f);
    b2Vec2 onShape;
    float d = Distance(ProxyOf(fixture), fixture.GetBody()->GetTransform(), point, &onShape);
    // In an overlap the point b2Distance reports need not be p, so p itself is handed back.
    if (closest) *closest = d > 0 ? onShape : p;
    return d;
}

float FixtureGeometry::DistanceToPolygon(const b2Fixture& fixture, const b2Vec2* points, int count) {
    b2DistanceProxy poly;
    poly.Set(points, count, 0.0f);
    return Distance(ProxyOf(fixture), fixture.GetBody()->GetTransform(), poly, nullptr);
}

}  // namespace eng
