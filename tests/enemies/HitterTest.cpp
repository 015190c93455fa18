// Area hit tests: the layer mask of each target side, every area shape, and
// the circle filters at their boundaries for both facings, on real Box2D.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemies/Hitter.h"
#include "support/PhysicsRoomFixture.h"

using namespace engine;
using AREA = ActiveSkill::SKILL_AREA_TYPE;
using TARGET = SkillSystem::SKILL_TARGET_TYPE;
using DIRECTION = ObjectBody::DIRECTION;

namespace {

// Puts boxes with known bounds into a physics room, asks Hitter for the colliders in an area and
// compares the names of their objects. Expected lists are compared in order, and each follows the
// order in which the boxes were created, so adding or moving a box means keeping the lists in
// step. The first test covers the choice of layers, the second the shapes and facings on one fixed
// set of boxes, the third the exact edge of the circle filters.
class HitterTest : public testing_support::PhysicsRoomTest {
  protected:
    // A small static box on a layer, its bounds min..max.
    BoxCollider2D* Box(const std::string& name, Vec2 min, Vec2 max, int layer = ENEMY_HIT_LAYER,
                       bool trigger = false) {
        GameObject* o = scene().CreateGameObject(name);
        o->setLayer(layer);
        // The collider is centred on its object, so the object sits at the midpoint and the size
        // is the difference: bounds 0.3..0.7 in x give a centre of 0.5 and a width of 0.4.
        o->transform().setLocalPosition({(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f, 0});
        auto* c = o->AddComponent<BoxCollider2D>();
        c->size = {max.x - min.x, max.y - min.y};
        c->isTrigger = trigger;
        return c;
    }
    // Keeps the order Hitter returns, without sorting, so the tests depend on that order as well
    // as on the contents.
    std::vector<std::string> Found(TARGET type, AREA shape, Vec2 position, Vec2 size,
                                   DIRECTION direction = DIRECTION::RIGHT) {
        std::vector<std::string> out;
        for (Collider2D* c : Hitter::GetHitColliders(type, shape, position, size, direction))
            out.push_back(c->gameObject().name());
        return out;
    }
    using Names = std::vector<std::string>;
};

TEST_F(HitterTest, EachTargetSideSelectsItsHitBoxLayers) {
    struct Row {
        TARGET type;
        // Signed, so the enemy bit 0x80000000 needs the casts below and makes the mask negative.
        int32_t mask;
    };
    // Ally is bit 30, enemy bit 31, and TARGETING_ALL is both: 0x40000000 | 0x80000000 =
    // 0xC0000000. The hero and pet targets select no layer at all, and neither does the value 7.
    const Row rows[] = {
        {TARGET::NONE_TARGET, 0},
        {TARGET::TARGETING_ALLY, 0x40000000},
        {TARGET::TARGETING_ALL_ALLY, 0x40000000},
        {TARGET::TARGETING_ALLY_HERO, 0},
        {TARGET::TARGETING_ALLY_PET, 0},
        {TARGET::TARGETING_ENEMY, static_cast<int32_t>(0x80000000u)},
        {TARGET::TARGETING_ALL_ENEMY, static_cast<int32_t>(0x80000000u)},
        {TARGET::TARGETING_ALL, static_cast<int32_t>(0xC0000000u)},
        {static_cast<TARGET>(7), 0},
    };
    for (const Row& r : rows) EXPECT_EQ(Hitter::GetLayerMask(r.type), r.mask) << static_cast<int>(r.type);

    // Hit boxes of both sides (one a trigger) and map geometry, all in the area.
    Box("Hero", {-0.2f, -0.2f}, {0.2f, 0.2f}, ALLY_HIT_LAYER);
    // A trigger must be found like a solid box, since a monster's hit collider can be one, as the
    // flier's is.
    Box("Slime", {0.3f, -0.2f}, {0.7f, 0.2f}, ENEMY_HIT_LAYER, true);
    // Overlaps the area in each query below, so its absence from the results is the work of the
    // mask and not of distance.
    Box("Ground", {-2, -1}, {2, -0.5f}, MAP_LAYER);
    const Vec2 at{0, 0}, size{4, 4};
    EXPECT_EQ(Found(TARGET::TARGETING_ALLY, AREA::CIRCLE_ALL, at, size), Names{"Hero"});
    EXPECT_EQ(Found(TARGET::TARGETING_ALL_ENEMY, AREA::RECTANGLE_VERTICAL, at, size), Names{"Slime"});
    EXPECT_EQ(Found(TARGET::TARGETING_ALL, AREA::CAPSULE_HORIZONTAL, at, size), (Names{"Hero", "Slime"}));
    // Hero lies in the area, yet an empty mask must find nothing rather than fall back to every
    // layer.
    for (TARGET none : {TARGET::NONE_TARGET, TARGET::TARGETING_ALLY_HERO, TARGET::TARGETING_ALLY_PET})
        EXPECT_TRUE(Found(none, AREA::CIRCLE_ALL, at, size).empty());
}

TEST_F(HitterTest, EveryShapeFindsWhatItsAreaAndFiltersKeep) {
    // Around the centre: above, below, in front (right), behind (left), one
    // straddling it, and one high behind.
    Box("Above", {-0.1f, 0.9f}, {0.1f, 1.1f});
    Box("Below", {-0.1f, -1.1f}, {0.1f, -0.9f});
    Box("Right", {0.9f, -0.1f}, {1.1f, 0.1f});
    Box("Left", {-1.1f, -0.1f}, {-0.9f, 0.1f});
    Box("Centre", {-0.1f, -0.1f}, {0.1f, 0.1f});
    // The one box clear of both centre lines, so it tests the combined shapes: it is behind when
    // facing right, but its bottom at 0.7 keeps it out of CIRCLE_LOWER_BACK.
    Box("HighLeft", {-0.9f, 0.7f}, {-0.7f, 0.9f});
    // In creation order, as the results are compared position by position.
    const Names all{"Above", "Below", "Right", "Left", "Centre", "HighLeft"};
    struct Row {
        AREA shape;
        Vec2 size;
        DIRECTION facing;
        Names found;
    };
    const Vec2 circle{4, 0};  // radius 2; y unused
    // The circle filters go by bounds, not centres. Facing right, CIRCLE_FRONT drops Left, whose
    // right edge is at -0.9, but keeps Above, which spans -0.1..0.1 and so counts as front and
    // back alike. Size x is the diameter: 1.6 gives radius 0.8, short of Above's near edge at 0.9.
    // The narrow capsules reach 1.5 along their length and 0.25 across. Both rectangles give the
    // same result for the same size, and the shape value 13 acts as an unfiltered circle.
    const Row rows[] = {
        {AREA::CIRCLE_ALL, circle, DIRECTION::RIGHT, all},
        {AREA::CIRCLE_ALL, {4, 100}, DIRECTION::RIGHT, all},
        {AREA::CIRCLE_ALL, {1.6f, 0}, DIRECTION::RIGHT, {"Centre"}},  // radius 0.8
        {AREA::CIRCLE_UPPER, circle, DIRECTION::RIGHT, {"Above", "Right", "Left", "Centre", "HighLeft"}},
        {AREA::CIRCLE_LOWER, circle, DIRECTION::RIGHT, {"Below", "Right", "Left", "Centre"}},
        {AREA::CIRCLE_FRONT, circle, DIRECTION::RIGHT, {"Above", "Below", "Right", "Centre"}},
        {AREA::CIRCLE_FRONT, circle, DIRECTION::LEFT, {"Above", "Below", "Left", "Centre", "HighLeft"}},
        {AREA::CIRCLE_BACK, circle, DIRECTION::RIGHT, {"Above", "Below", "Left", "Centre", "HighLeft"}},
        {AREA::CIRCLE_BACK, circle, DIRECTION::LEFT, {"Above", "Below", "Right", "Centre"}},
        {AREA::CIRCLE_UPPER_FRONT, circle, DIRECTION::RIGHT, {"Above", "Right", "Centre"}},
        {AREA::CIRCLE_UPPER_BACK, circle, DIRECTION::RIGHT, {"Above", "Left", "Centre", "HighLeft"}},
        {AREA::CIRCLE_LOWER_FRONT, circle, DIRECTION::LEFT, {"Below", "Left", "Centre"}},
        {AREA::CIRCLE_LOWER_BACK, circle, DIRECTION::RIGHT, {"Below", "Left", "Centre"}},  // not HighLeft
        {AREA::CAPSULE_VERTICAL, {0.5f, 3}, DIRECTION::RIGHT, {"Above", "Below", "Centre"}},
        {AREA::CAPSULE_HORIZONTAL, {3, 0.5f}, DIRECTION::RIGHT, {"Right", "Left", "Centre"}},
        {AREA::RECTANGLE_VERTICAL, {2.4f, 0.4f}, DIRECTION::LEFT, {"Right", "Left", "Centre"}},
        {AREA::RECTANGLE_HORIZONTAL, {2.4f, 0.4f}, DIRECTION::LEFT, {"Right", "Left", "Centre"}},
        {static_cast<AREA>(13), circle, DIRECTION::LEFT, all},
    };
    for (const Row& r : rows)
        EXPECT_EQ(Found(TARGET::TARGETING_ENEMY, r.shape, {0, 0}, r.size, r.facing), r.found)
            << "shape " << static_cast<int>(r.shape) << " facing " << static_cast<int>(r.facing);
}

TEST_F(HitterTest, TheFiltersKeepAColliderThatReachesTheCentreLine) {
    // Each row gets its own patch of the world, far from the others; the area
    // is a circle of radius 2 around the patch's centre, and the one collider
    // has the bounds given relative to that centre.
    struct Row {
        AREA shape;
        DIRECTION facing;
        // Relative to the patch's centre, so 0 is the centre line itself.
        Vec2 min, max;
        bool kept;
    };
    // Rows come in pairs: an edge exactly on the line is kept, one 0.01 short of it is dropped.
    // Each box lies well inside the radius of 2, so only the filter can remove it. Turning round
    // swaps the sides: front facing left tests the same edge as back facing right.
    const Row rows[] = {
        {AREA::CIRCLE_UPPER, DIRECTION::RIGHT, {-0.5f, -1}, {0.5f, 0}, true},  // top on the line
        {AREA::CIRCLE_UPPER, DIRECTION::RIGHT, {-0.5f, -1}, {0.5f, -0.01f}, false},
        {AREA::CIRCLE_LOWER, DIRECTION::RIGHT, {-0.5f, 0}, {0.5f, 1}, true},  // bottom on the line
        {AREA::CIRCLE_LOWER, DIRECTION::RIGHT, {-0.5f, 0.01f}, {0.5f, 1}, false},
        {AREA::CIRCLE_FRONT, DIRECTION::RIGHT, {-1, -0.5f}, {0, 0.5f}, true},
        {AREA::CIRCLE_FRONT, DIRECTION::RIGHT, {-1, -0.5f}, {-0.01f, 0.5f}, false},
        {AREA::CIRCLE_FRONT, DIRECTION::LEFT, {0, -0.5f}, {1, 0.5f}, true},
        {AREA::CIRCLE_FRONT, DIRECTION::LEFT, {0.01f, -0.5f}, {1, 0.5f}, false},
        {AREA::CIRCLE_BACK, DIRECTION::RIGHT, {0, -0.5f}, {1, 0.5f}, true},
        {AREA::CIRCLE_BACK, DIRECTION::RIGHT, {0.01f, -0.5f}, {1, 0.5f}, false},
        {AREA::CIRCLE_BACK, DIRECTION::LEFT, {-1, -0.5f}, {0, 0.5f}, true},
        {AREA::CIRCLE_BACK, DIRECTION::LEFT, {-1, -0.5f}, {-0.01f, 0.5f}, false},
    };
    int i = 0;
    for (const Row& r : rows) {
        // Patches are 20 apart, while an area reaches 2 and a box at most 1 from its centre, so
        // boxes left by earlier rows can't be found. The increment comes first for the lines
        // below: the first row sits at x 0 but is named Row1.
        const Vec2 centre{20.0f * static_cast<float>(i++), 0};
        Box("Row" + std::to_string(i), centre + r.min, centre + r.max);
        // The patch holds a single box, so any result at all means that the filter kept it.
        const bool kept = !Found(TARGET::TARGETING_ENEMY, r.shape, centre, {4, 4}, r.facing).empty();
        EXPECT_EQ(kept, r.kept) << "row " << i;
    }
}

}  // namespace
