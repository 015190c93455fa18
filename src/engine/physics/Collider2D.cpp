/*
 * Turns collider settings into convex pieces and answers point queries on them. Each collider kind
 * supplies localPieces(), its shape in the object's frame, and settingsHash(), a digest of the
 * same settings; worldShape() uses both to keep a cached world-space copy. OverlapPoint() and
 * ClosestPoint() test those pieces one by one through Box2D shapes. Capsules and polygons are
 * split up first, because a Box2D polygon must be convex and has a limited number of points.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/b2_collision.h>
#include <box2d/b2_distance.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/physics/PhysicsUnits.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeMath.h"

namespace engine {

using physics::ShapePiece;

GameObject& Collision2D::gameObject() const {
    return collider->gameObject();
}
Transform& Collision2D::transform() const {
    return collider->transform();
}

void Collider2D::OnEnable() {
    scene().system<PhysicsWorld>().addCollider(*this);
}

void Collider2D::OnDisable() {
    if (world_) world_->removeCollider(*this, true);
}

// Local pieces are remade when the settings digest changes, world pieces when that happens or a
// transform has changed since w.at, so a collider that only moved re-transforms its kept local
// pieces. The reference points into shape_, and a later call may change what it shows.
const Collider2D::WorldShape& Collider2D::worldShape() {
    WorldShape& w = shape_;
    const uint64_t hash = settingsHash();
    const bool newShape = !w.made || hash != w.hash;
    if (newShape) {
        w.local.clear();
        localPieces(w.local);
        w.hash = hash;
        w.made = true;
    }
    if (newShape || transform().changedSince(w.at)) {
        physics::transformPieces(w.local, physics::Pose::of(transform()), w.world);
        w.bounds = physics::boundsOf(w.world);
        w.at = Transform::changeClock();
    }
    return w;
}

bool Collider2D::OverlapPoint(Vec2 p) {
    // The pieces are already in world space, so Box2D gets an identity transform; the object's own
    // would apply the pose twice.
    b2Transform id;
    id.SetIdentity();
    for (const ShapePiece& piece : worldShape().world) {
        physics::B2Piece s = physics::toB2Piece(piece, true);
        if (s.valid && s.shape()->TestPoint(id, physics::toB2(p))) return true;
    }
    return false;
}

// The point becomes a circle of radius zero, measured against each piece in turn. With radii
// counted, a point 3 units from the centre of a circle of radius 1 is 2 away. When no piece is
// valid, p itself comes back.
Vec2 Collider2D::ClosestPoint(Vec2 p) {
    b2Transform id;
    id.SetIdentity();
    b2CircleShape point;
    point.m_radius = 0;
    point.m_p = physics::toB2(p);
    float best = -1;
    Vec2 bestPoint = p;
    for (const ShapePiece& piece : worldShape().world) {
        physics::B2Piece s = physics::toB2Piece(piece, true);
        if (!s.valid) continue;
        b2DistanceInput in;
        in.proxyA.Set(&point, 0);
        in.proxyB.Set(s.shape(), 0);
        in.transformA = id;
        in.transformB = id;
        in.useRadii = true;
        b2SimplexCache cache;
        cache.count = 0;
        b2DistanceOutput out;
        b2Distance(&out, &cache, &in);
        if (out.distance <= 0) return p;  // inside
        if (best < 0 || out.distance < best) {
            best = out.distance;
            bestPoint = physics::fromB2(out.pointB);
        }
    }
    return bestPoint;
}

namespace {
// Taken at every sync of every collider, so it mixes whole words, not bytes.
struct Digest {
    uint64_t h = 1469598103934665603ull;
    Digest& add(float f) {
        uint32_t bits = 0;
        std::memcpy(&bits, &f, sizeof bits);
        h = (h ^ bits) * 1099511628211ull;
        return *this;
    }
    Digest& add(Vec2 v) { return add(v.x).add(v.y); }
};
}  // namespace

// The leading number tells the collider kinds apart. Every setting that localPieces() reads must
// go into the digest, or worldShape() would keep the old shape after a change.
uint64_t BoxCollider2D::settingsHash() const {
    return Digest{}.add(1.0f).add(offset).add(size).h;
}
uint64_t CircleCollider2D::settingsHash() const {
    return Digest{}.add(2.0f).add(offset).add(radius).h;
}
uint64_t PolygonCollider2D::settingsHash() const {
    Digest d;
    d.add(3.0f).add(offset);
    for (Vec2 p : points) d.add(p);
    return d.h;
}
uint64_t CapsuleCollider2D::settingsHash() const {
    return Digest{}
        .add(4.0f)
        .add(offset)
        .add(size)
        .add(direction == CapsuleDirection2D::Vertical ? 0.0f : 1.0f)
        .h;
}

void BoxCollider2D::localPieces(std::vector<ShapePiece>& out) const {
    float hx = size.x * 0.5f, hy = size.y * 0.5f;
    ShapePiece p;
    p.points = {{offset.x - hx, offset.y - hy},
                {offset.x + hx, offset.y - hy},
                {offset.x + hx, offset.y + hy},
                {offset.x - hx, offset.y + hy}};
    out.push_back(std::move(p));
}

void CircleCollider2D::localPieces(std::vector<ShapePiece>& out) const {
    ShapePiece p;
    p.circle = true;
    p.center = offset;
    p.radius = radius;
    out.push_back(std::move(p));
}

void PolygonCollider2D::localPieces(std::vector<ShapePiece>& out) const {
    std::vector<Vec2> moved;
    moved.reserve(points.size());
    for (Vec2 v : points) moved.push_back(v + offset);
    physics::polygonPieces(moved, out);
}

void CapsuleCollider2D::localPieces(std::vector<ShapePiece>& out) const {
    physics::capsulePieces(offset, size, direction, out);
}

namespace physics {

void capsulePieces(Vec2 center, Vec2 size, CapsuleDirection2D direction, std::vector<ShapePiece>& out) {
    bool vertical = direction == CapsuleDirection2D::Vertical;
    float across = std::fabs(vertical ? size.x : size.y);
    float along = std::fabs(vertical ? size.y : size.x);
    float r = across * 0.5f;
    // For a vertical size of (0.5, 1), r and half are both 0.25: a 0.5 by 0.5 box with circles
    // 0.25 above and below its centre, 1 tall in all. For (2, 1), r is 1 and half would be -0.5;
    // clamped to 0, it leaves one circle of radius 1.
    float half = std::max(0.0f, along * 0.5f - r);  // half the straight part
    Vec2 axis = vertical ? Vec2{0, 1} : Vec2{1, 0};
    Vec2 side = vertical ? Vec2{1, 0} : Vec2{0, 1};
    auto circle = [&](Vec2 c) {
        ShapePiece p;
        p.circle = true;
        p.center = c;
        p.radius = r;
        out.push_back(std::move(p));
    };
    if (half <= 0) {
        circle(center);
        return;
    }
    ShapePiece box;
    Vec2 a = axis * half, s = side * r;
    if (vertical)
        box.points = {center - a + s, center + a + s, center + a - s, center - a - s};
    else
        box.points = {center - a - s, center + a - s, center + a + s, center - a + s};
    // keep counter-clockwise
    float area2 = 0;
    for (size_t i = 0; i < 4; ++i) {
        Vec2 p = box.points[i], q = box.points[(i + 1) % 4];
        area2 += p.x * q.y - p.y * q.x;
    }
    if (area2 < 0) std::reverse(box.points.begin(), box.points.end());
    box.straightAxis = axis;
    out.push_back(std::move(box));
    circle(center + a);
    circle(center - a);
}

namespace {
// Twice the signed area of the triangle: positive for a left turn, zero on a straight line. From
// (0, 0) over (1, 0) to (0, 1) it is 1.
float cross(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}
// Expects a, b, c counter-clockwise. Points on an edge count as inside.
bool inTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}
}  // namespace

bool polygonPieces(const std::vector<Vec2>& input, std::vector<ShapePiece>& out) {
    std::vector<Vec2> pts;
    for (Vec2 p : input)
        if (pts.empty() || !(pts.back() == p)) pts.push_back(p);
    while (pts.size() > 1 && pts.front() == pts.back()) pts.pop_back();
    size_t n = pts.size();
    if (n < 3) return false;
    float area2 = 0;
    for (size_t i = 0; i < n; ++i) area2 += pts[i].x * pts[(i + 1) % n].y - pts[i].y * pts[(i + 1) % n].x;
    if (area2 == 0) return false;
    // A negative sum means clockwise. The tests below read a positive cross product as a convex
    // corner, so the order is reversed.
    if (area2 < 0) std::reverse(pts.begin(), pts.end());

    bool convex = true;
    for (size_t i = 0; i < n && convex; ++i)
        if (cross(pts[i], pts[(i + 1) % n], pts[(i + 2) % n]) < 0) convex = false;
    // A convex outline with too many points for one Box2D polygon is cut into triangles as well.
    if (convex && n <= b2_maxPolygonVertices) {
        ShapePiece p;
        p.points = pts;
        out.push_back(std::move(p));
        return true;
    }
    // Ear clipping: cut off convex corners that hold no other point.
    std::vector<Vec2> ring = pts;
    size_t guard = 0;
    while (ring.size() > 3 && guard++ < 10 * n) {
        size_t m = ring.size();
        bool cut = false;
        for (size_t i = 0; i < m; ++i) {
            Vec2 a = ring[(i + m - 1) % m], b = ring[i], c = ring[(i + 1) % m];
            if (cross(a, b, c) <= 0) continue;
            bool empty = true;
            for (size_t j = 0; j < m && empty; ++j) {
                if (j == i || j == (i + 1) % m || j == (i + m - 1) % m) continue;
                if (inTriangle(ring[j], a, b, c)) empty = false;
            }
            if (!empty) continue;
            ShapePiece t;
            t.points = {a, b, c};
            out.push_back(std::move(t));
            ring.erase(ring.begin() + static_cast<long>(i));
            cut = true;
            // The erase shifts the indices and makes m stale, so the scan starts over. Each cut
            // takes one point: an L of six points gives three cuts and a last triangle, four
            // pieces in all.
            break;
        }
        if (!cut) return false;  // not a simple polygon
    }
    // Three remaining points on one line have no area and add no piece.
    if (ring.size() == 3 && cross(ring[0], ring[1], ring[2]) > 0) {
        ShapePiece t;
        t.points = ring;
        out.push_back(std::move(t));
    }
    return true;
}

}  // namespace physics
}  // namespace engine
