#pragma once
// Geometry shared by the colliders and the world: poses and piece transforms.
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <vector>

#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace engine::physics {

// Where a frame sits in the world: origin, rotation in degrees, scale. A
// turned transform is a pose whose x scale has the opposite sign.
struct Pose {
    Vec2 origin;
    float rotation = 0;
    Vec2 scale{1, 1};

    static Pose of(const Transform& t);
    Vec2 apply(Vec2 p) const;
};

// Pieces given in `from`'s frame, moved into the frame `from` sits in; `out`
// is written over (its lists reused) and must not be `in`.
void transformPieces(const std::vector<ShapePiece>& in, const Pose& from, std::vector<ShapePiece>& out);

// Box2D shapes for a piece; polygons get no collision skin when `exact`.
struct B2Piece {
    B2Piece() {
        for (auto& v : polygon.m_vertices) v.SetZero();  // copies read every slot
        for (auto& n : polygon.m_normals) n.SetZero();
    }
    b2CircleShape circle;
    b2PolygonShape polygon;
    bool isCircle = false;
    bool valid = false;
    const b2Shape* shape() const { return isCircle ? static_cast<const b2Shape*>(&circle) : &polygon; }
};
B2Piece toB2Piece(const ShapePiece& piece, bool exact);

Bounds2D boundsOf(const std::vector<ShapePiece>& pieces);

}  // namespace engine::physics
