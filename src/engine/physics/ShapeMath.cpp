/*
 * Carries collider pieces from a local frame to Box2D shapes. A Pose is read from a transform,
 * transformPieces maps points, circles and straight axes through it, and toB2Piece converts the
 * result, marking what Box2D cannot take as not valid. boundsOf works on the same pieces.
 */
#include "engine/physics/ShapeMath.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsUnits.h"

namespace engine::physics {

namespace {
Vec2 rotate(Vec2 v, float degrees) {
    if (degrees == 0) return v;
    float r = degrees * kDegToRad;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

Pose Pose::of(const Transform& t) {
    Vec3 p = t.position();
    Vec3 s = t.lossyScale();
    // A turned transform is folded into the sign of x, so later code sees one kind of mirroring.
    return {{p.x, p.y}, t.rotation(), {t.turned() ? -s.x : s.x, s.y}};
}

Vec2 Pose::apply(Vec2 p) const {
    // Scale comes before rotation: point (1, 0) with scale (2, 1) and rotation 90 lands at about
    // (0, 2) from the origin.
    Vec2 turned = rotate({p.x * scale.x, p.y * scale.y}, rotation);
    return {origin.x + turned.x, origin.y + turned.y};
}

void transformPieces(const std::vector<ShapePiece>& in, const Pose& from, std::vector<ShapePiece>& out) {
    // Written over what `out` held, so its point lists are reused.
    out.resize(in.size());
    // A circle cannot become an ellipse, so the larger scale wins: scale (2, -3) triples the
    // radius.
    float radiusScale = std::max(std::fabs(from.scale.x), std::fabs(from.scale.y));
    for (size_t i = 0; i < in.size(); ++i) {
        const ShapePiece& piece = in[i];
        ShapePiece& o = out[i];
        o.circle = piece.circle;
        o.center = {};
        o.radius = 0;
        o.straightAxis = {};
        o.points.clear();
        if (piece.straightAxis != Vec2{}) {
            // Subtracting the mapped zero point cancels the origin and leaves a pure direction.
            const Vec2 along = from.apply(piece.straightAxis) - from.apply({});
            const float length = along.length();
            // An axis that scales to nothing stays zero, which avoids dividing by zero.
            if (length > 0) o.straightAxis = {along.x / length, along.y / length};
        }
        if (piece.circle) {
            o.center = from.apply(piece.center);
            o.radius = piece.radius * radiusScale;
        } else {
            for (Vec2 p : piece.points) o.points.push_back(from.apply(p));
            // A mirrored frame reverses the winding; keep pieces counter-clockwise.
            if (from.scale.x * from.scale.y < 0) std::reverse(o.points.begin(), o.points.end());
        }
    }
}

B2Piece toB2Piece(const ShapePiece& piece, bool exact) {
    B2Piece out;
    if (piece.circle) {
        out.isCircle = true;
        out.circle.m_p = toB2(piece.center);
        out.circle.m_radius = toB2(piece.radius);
        out.valid = piece.radius > 0;
        return out;
    }
    size_t n = piece.points.size();
    // Returns with valid still false, so callers must check it before using the shape.
    if (n < 3 || n > b2_maxPolygonVertices) return out;
    b2Vec2 pts[b2_maxPolygonVertices];
    for (size_t i = 0; i < n; ++i) pts[i] = toB2(piece.points[i]);
    // Box2D welds points closer than half a slop and cannot take a sliver.
    float area2 = 0;
    for (size_t i = 0; i < n; ++i) {
        const b2Vec2& a = pts[i];
        const b2Vec2& b = pts[(i + 1) % n];
        if (b2DistanceSquared(a, b) < b2_linearSlop * b2_linearSlop) return out;
        area2 += b2Cross(a, b);
    }
    // area2 is twice the signed area, so clockwise points give a negative sum and are refused
    // together with slivers.
    if (area2 <= 4 * b2_linearSlop * b2_linearSlop) return out;
    out.polygon.Set(pts, static_cast<int32>(n));
    if (exact) out.polygon.m_radius = 0;
    out.valid = true;
    return out;
}

Bounds2D boundsOf(const std::vector<ShapePiece>& pieces) {
    if (pieces.empty()) return {};
    // Just below the largest float, so the first point replaces all four limits.
    constexpr float inf = 3.4e38f;
    Bounds2D b{{inf, inf}, {-inf, -inf}};
    auto grow = [&](Vec2 lo, Vec2 hi) {
        b.min = {std::min(b.min.x, lo.x), std::min(b.min.y, lo.y)};
        b.max = {std::max(b.max.x, hi.x), std::max(b.max.y, hi.y)};
    };
    for (const ShapePiece& p : pieces) {
        if (p.circle) {
            grow({p.center.x - p.radius, p.center.y - p.radius},
                 {p.center.x + p.radius, p.center.y + p.radius});
        } else {
            for (Vec2 v : p.points) grow(v, v);
        }
    }
    return b;
}

}  // namespace engine::physics
