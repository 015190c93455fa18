#pragma once
// Where an attack that bursts out of the floor under a target comes out: the
// nearest floor piece below the target that holds the whole attack around the
// target's x. Bosses that strike from the ground (a tentacle, a hand) share it.
#include <optional>

#include "engine/Math.h"

namespace engine {
class Collider2D;
class Scene;
namespace data {
class TemplateRef;
}
}  // namespace engine

struct FloorSpot {
    engine::Collider2D* floor = nullptr;  // the floor piece that holds it
    engine::Vec2 point;                   // that piece's point closest to the target
};

// A ray straight down from `target`, of unlimited length, against the map
// layers (UNIT::LAYER_MASK_MAP); its hits nearest first, equal distances in the
// query's order. The first hit whose object carries the tag
// UNIT::TAG_MAP_FIELD_FLOOR and whose bounds reach width / 2 beyond its point
// closest to `target` on both sides wins. None when no hit qualifies.
std::optional<FloorSpot> FindFloorBelow(engine::Scene& scene, engine::Vec2 target, float width);

// The x size of the world bounds of a template's hit collider (its first
// collider), read from the template's data in the library installed on the
// scene, without making a copy. 0 for a template without a collider, which
// any floor holds, and for one with no data (an empty reference, a template
// made in code).
float TemplateColliderWidth(engine::Scene& scene, const engine::data::TemplateRef& ref);
