/*
 * Resolves a target type to a layer mask, then runs one overlap query in the current scene's
 * physics world for the area shape. Boxes and capsules hand back the query's answer as it is.
 * Every other shape value becomes a circle query, and the half and quarter circles then drop
 * colliders by comparing their bounds with the centre.
 */
#include "enemies/Hitter.h"

#include "core/UNIT.h"
#include "engine/Scene.h"
#include "engine/physics/PhysicsWorld.h"

using SkillSystem::SKILL_TARGET_TYPE;
using AREA = ActiveSkill::SKILL_AREA_TYPE;
using DIRECTION = ObjectBody::DIRECTION;

namespace {

// The extra tests of the circle shapes, in the order they are applied.
enum class Filter { Upper, Lower, Front, Back };

// Only the first count entries mean anything: unused ones are zero and would read as Upper, so a
// loop must stop at count.
struct CircleFilters {
    int count = 0;
    Filter filters[2]{};
};

// A shape without a case gets count 0, which GetHitColliders reads as a full circle, so a new
// partial shape needs its own case here.
CircleFilters FiltersOf(AREA shape) {
    switch (shape) {
        case AREA::CIRCLE_UPPER:
            return {1, {Filter::Upper}};
        case AREA::CIRCLE_LOWER:
            return {1, {Filter::Lower}};
        case AREA::CIRCLE_FRONT:
            return {1, {Filter::Front}};
        case AREA::CIRCLE_BACK:
            return {1, {Filter::Back}};
        case AREA::CIRCLE_UPPER_FRONT:
            return {2, {Filter::Upper, Filter::Front}};
        case AREA::CIRCLE_UPPER_BACK:
            return {2, {Filter::Upper, Filter::Back}};
        case AREA::CIRCLE_LOWER_FRONT:
            return {2, {Filter::Lower, Filter::Front}};
        case AREA::CIRCLE_LOWER_BACK:
            return {2, {Filter::Lower, Filter::Back}};
        default:
            return {};
    }
}

// A collider stays when any part of its bounds reaches the centre line or lies
// on the filter's side of it.
bool Keeps(Filter filter, const engine::Bounds2D& b, engine::Vec2 position, DIRECTION direction) {
    const bool right = direction == DIRECTION::RIGHT;
    switch (filter) {
        case Filter::Upper:
            return b.max.y >= position.y;
        case Filter::Lower:
            return b.min.y <= position.y;
        case Filter::Front:
            // Facing left at x 5, bounds from 4 to 6 pass both Front and Back, while bounds from 6
            // to 7 fail Front because 6 > 5.
            return right ? b.max.x >= position.x : b.min.x <= position.x;
        case Filter::Back:
            return right ? b.min.x <= position.x : b.max.x >= position.x;
    }
    return true;
}

}  // namespace

int32_t Hitter::GetLayerMask(SKILL_TARGET_TYPE type) {
    switch (type) {
        case SKILL_TARGET_TYPE::TARGETING_ALLY:
        case SKILL_TARGET_TYPE::TARGETING_ALL_ALLY:
            return UNIT::LAYER_MASK_PLAYER_HIT;
        case SKILL_TARGET_TYPE::TARGETING_ENEMY:
        case SKILL_TARGET_TYPE::TARGETING_ALL_ENEMY:
            return UNIT::LAYER_MASK_ENEMY_HIT;
        case SKILL_TARGET_TYPE::TARGETING_ALL:
            return UNIT::LAYER_MASK_PLAYER_AND_ENEMY_HIT;
        default:  // NONE_TARGET, TARGETING_ALLY_HERO, TARGETING_ALLY_PET and unknown values
            return 0;
    }
}

bool Hitter::IsSingleLayerOf(SKILL_TARGET_TYPE type, int layer) {
    // Shifting a 32-bit value by a negative count or by 32 and more is undefined, so such layers
    // are refused first.
    if (layer < 0 || layer > 31) return false;
    // Compared unsigned because bit 31 makes the int32_t mask negative. A mask of 0 matches no
    // layer, since the shifted bit is never 0.
    return static_cast<uint32_t>(GetLayerMask(type)) == 1u << layer;
}

std::vector<engine::Collider2D*> Hitter::GetHitColliders(SKILL_TARGET_TYPE type, AREA shape,
                                                         engine::Vec2 position, engine::Vec2 size,
                                                         DIRECTION direction) {
    const auto mask = static_cast<engine::LayerMask>(GetLayerMask(type));
    if (mask == 0) return {};
    engine::PhysicsWorld& world = engine::PhysicsWorld::of(engine::Scene::current());
    switch (shape) {
        case AREA::RECTANGLE_VERTICAL:
        case AREA::RECTANGLE_HORIZONTAL:
            return world.overlapBox(position, size, 0, mask);
        case AREA::CAPSULE_VERTICAL:
            return world.overlapCapsule(position, size, engine::CapsuleDirection2D::Vertical, 0, mask);
        case AREA::CAPSULE_HORIZONTAL:
            return world.overlapCapsule(position, size, engine::CapsuleDirection2D::Horizontal, 0, mask);
        default:
            break;
    }
    // size.y plays no part here: a size of 4 by 1 gives radius 2.
    std::vector<engine::Collider2D*> found = world.overlapCircle(position, size.x / 2, mask);
    const CircleFilters filters = FiltersOf(shape);
    if (filters.count == 0) return found;
    // From the last to the first, as the filters were always walked; the
    // survivors keep their query order.
    for (size_t i = found.size(); i-- > 0;) {
        const engine::Bounds2D b = found[i]->bounds();
        for (int f = 0; f < filters.count; ++f) {
            if (!Keeps(filters.filters[f], b, position, direction)) {
                // Erasing shifts only the entries after i, which have already been tested, so the
                // walk skips none.
                found.erase(found.begin() + static_cast<std::ptrdiff_t>(i));
                // After the erase, index i holds another collider or none, so a second failing
                // filter must not erase again.
                break;
            }
        }
    }
    return found;
}
