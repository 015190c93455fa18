/*
 * Checks two functions: FindFloorBelow, run over a table of small physics rooms, and
 * TemplateColliderWidth, run over templates from JSON files and from code. The rooms share one
 * scene, so a room is built, searched from (0, 2) and torn down before the next one. The width
 * test writes its templates to a temporary directory, installs a library on it and compares the
 * number of root objects before and after measuring.
 */
#include "enemies/BossFloorSearch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/DataLibrary.h"
#include "engine/data/TemplateRef.h"
#include "engine/templates/ObjectTemplate.h"
#include "support/PhysicsRoomFixture.h"
#include "support/TempDirectory.h"

namespace {

using engine::Vec2;

class BossFloorSearchTest : public testing_support::PhysicsRoomTest {};

struct Piece {
    const char* name;
    Vec2 center, size;
    bool floor;  // tagged "Map_Field_Floor", else an untagged map box
};

// The point is compared only in rows with a winner, so rows that expect no floor leave it at its
// default.
struct FloorCase {
    const char* what;
    std::vector<Piece> pieces;
    float width;
    const char* winner;  // null: no floor
    Vec2 point{};
};

// The target stands at (0, 2); a piece of height 1 centred at y has its top at y + 0.5.
const Piece kLow{"Low", {0, -2}, {10, 1}, true};
// With width 2 at x 0 a floor must cover -1 to 1, bounds included: Near covers just that. Ledge
// covers -0.5 to 0.5, Edge -9.5 to 0.5 and Aside 4 to 6, so they fail. At width 0 the single point
// x 0 is enough, and Edge wins. Low has its top at -2 + 0.5 = -1.5.
const FloorCase kFloorCases[] = {
    {"an untagged nearest piece is skipped",
     {{"Rock", {0, 0.5f}, {10, 1}, false}, kLow},
     2,
     "Low",
     {0, -1.5f}},
    {"a piece narrower than the attack", {{"Ledge", {0, 0.5f}, {1, 1}, true}, kLow}, 2, "Low", {0, -1.5f}},
    {"the target near an edge", {{"Edge", {-4.5f, 0.5f}, {10, 1}, true}, kLow}, 2, "Low", {0, -1.5f}},
    {"a near piece just wide enough beats a wider one below",
     {{"Near", {0, 0.5f}, {2, 1}, true}, kLow},
     2,
     "Near",
     {0, 1}},
    {"equal distances keep the order the pieces were made in",
     {{"First", {0.5f, 0.5f}, {4, 1}, true}, {"Second", {-0.5f, 0.5f}, {4, 1}, true}},
     2,
     "First",
     {0, 1}},
    {"no width fits the very edge", {{"Edge", {-4.5f, 0.5f}, {10, 1}, true}}, 0, "Edge", {0, 1}},
    {"only pieces too narrow", {{"Ledge", {0, 0.5f}, {1, 1}, true}}, 2, nullptr},
    {"nothing below", {{"Aside", {5, 0.5f}, {2, 1}, true}}, 2, nullptr},
};

TEST_F(BossFloorSearchTest, FindsTheNearestTaggedFloorThatHoldsTheWidth) {
    for (const FloorCase& c : kFloorCases) {
        SCOPED_TRACE(c.what);
        std::vector<engine::GameObject*> made;
        for (const Piece& p : c.pieces)
            made.push_back(p.floor ? Floor(p.name, p.center, p.size) : Wall(p.name, p.center, p.size));
        // Something that is no map geometry right under the target is never floor.
        auto* bystander = Fighter("Bystander", {0, 0.5f}, Side::Ally);

        const std::optional<FloorSpot> spot = FindFloorBelow(scene(), {0, 2}, c.width);
        if (!c.winner) {
            EXPECT_FALSE(spot);
        } else {
            EXPECT_TRUE(spot);
        }
        // The expectations above don't stop the test, so an empty result has to be kept away from
        // the dereferences here.
        if (c.winner && spot) {
            EXPECT_EQ(spot->floor->gameObject().name(), c.winner);
            EXPECT_NEAR(spot->point.x, c.point.x, 1e-4f);
            EXPECT_NEAR(spot->point.y, c.point.y, 1e-4f);
        }
        // Removed at once, since a piece left behind could win the search of the next row.
        for (engine::GameObject* o : made) scene().DestroyImmediate(o);
        scene().DestroyImmediate(&bystander->gameObject());
    }
}

TEST_F(BossFloorSearchTest, ReadsATemplatesColliderWidthFromItsDataAlone) {
    testing_support::TempDirectory assets;
    auto write = [&](const std::string& name, const std::string& root) {
        std::filesystem::create_directories(assets / "templates/Test");
        // The stream is a temporary, so the file is closed at the end of the statement, before the
        // library can read it.
        std::ofstream(assets / ("templates/Test/" + name + ".json"))
            << R"({"version": 1, "root": )" << root << "}";
    };
    // A bullet's collider on a scaled child; the bullet class never wakes.
    write("Tentacle", R"({"name": "Tentacle", "transform": {"scale": [2, 1, 1]}, "components": [
        {"class": "Bullet"}],
        "children": [{"name": "Hit", "transform": {"scale": [1.5, 1, 1]},
                      "components": [{"class": "BoxCollider2D", "size": [1, 3], "isTrigger": true}]}]})");
    write("Bare", R"({"name": "Bare", "components": [{"class": "Bullet"}]})");
    engine::data::DataLibrary library(assets.path().string());
    library.install(scene());
    engine::ObjectTemplate("Coded").add<engine::BoxCollider2D>().registerAt(scene(), "Test/Coded");
    // Counted after both kinds of registration, so a difference at the end can come only from the
    // measuring calls.
    const size_t objects = scene().roots().size();

    // The collider's width times its own scale and its parent's: 1 * 1.5 * 2 = 3.
    EXPECT_FLOAT_EQ(TemplateColliderWidth(scene(), engine::data::TemplateRef("Test/Tentacle")), 3);
    EXPECT_EQ(TemplateColliderWidth(scene(), engine::data::TemplateRef("Test/Bare")), 0);
    // This template does have a box collider, but it was registered in code and has no data to
    // read, so it measures 0 like a template without a collider or an empty reference.
    EXPECT_EQ(TemplateColliderWidth(scene(), engine::data::TemplateRef("Test/Coded")), 0);
    EXPECT_EQ(TemplateColliderWidth(scene(), engine::data::TemplateRef()), 0);
    EXPECT_EQ(scene().roots().size(), objects);  // nothing was built
}

}  // namespace
