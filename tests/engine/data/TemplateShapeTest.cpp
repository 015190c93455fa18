// Given templates with colliders in various places, when their collider is
// read from the data alone, then it has the bounds the built copy's hit box
// has, and a template without one has none.
#include "engine/data/TemplateShape.h"

#include <gtest/gtest.h>

#include <string>

#include "DataFixture.h"
#include "engine/physics/Collider2D.h"

using namespace engine;
using namespace data_test;

namespace {

// Uses the plain scene fixture, because the last test needs a scene on which no library has been
// installed yet.
class TemplateShapeTest : public testing_support::SceneTest {};

struct ShapeCase {
    const char* what;
    // A bare JSON object for the root; the test wraps it with the version and the closing brace.
    const char* root;
};

// Each entry stresses one step from local to world. In the second, B at (1, 2) under a root scaled
// by 2 in x lands at (2, 2), with a combined x scale of 2 * 1.5 = 3. In the last, the mirrored
// points span x from -2 to 0 instead of 0 to 2. The fourth has a large circle on an inactive
// child, which would give quite different bounds if it were not passed over.
const ShapeCase kShapes[] = {
    {"a box off centre on the root",
     R"({"name": "A", "components": [{"class": "BoxCollider2D", "size": [3, 1], "offset": [1, 0.5]}]})"},
    {"a circle on a scaled, moved child of a scaled root",
     R"({"name": "A", "transform": {"scale": [2, 1, 1]}, "children": [
         {"name": "B", "transform": {"position": [1, 2, 0], "scale": [1.5, 1, 1]},
          "components": [{"class": "CircleCollider2D", "radius": 0.75}]}]})"},
    {"a capsule under a turned root",
     R"({"name": "A", "transform": {"rotation": 90}, "components": [
         {"class": "CapsuleCollider2D", "size": [1, 3]}]})"},
    {"the default box, past an inactive child to the next one's grandchild",
     R"({"name": "A", "children": [
         {"name": "Off", "active": false, "components": [{"class": "CircleCollider2D", "radius": 9}]},
         {"name": "On", "transform": {"rotation": 45},
          "children": [{"name": "Deep", "components": [{"class": "BoxCollider2D"}]}]}]})"},
    {"a polygon on a mirrored child",
     R"({"name": "A", "children": [{"name": "B", "transform": {"scale": [-1, 1, 1]}, "components": [
         {"class": "PolygonCollider2D", "points": [[0, 0], [2, 0], [0, 1]]}]}]})"},
};

TEST_F(TemplateShapeTest, TheBoundsAreThoseOfTheBuiltCopysHitBox) {
    TempAssets assets;
    for (const ShapeCase& c : kShapes) {
        SCOPED_TRACE(c.what);
        // The same file is rewritten for each shape, so the library is made anew below and cannot
        // answer with the previous tree.
        assets.write("templates/Shape.json", std::string(R"({"version": 1, "root": )") + c.root + "}");
        data::DataLibrary library(assets.root());
        // Read before any object exists, so the result can come only from the parsed data.
        const std::optional<Bounds2D> read = data::FirstColliderBounds(*library.templateTree("Shape"));
        GameObject* copy = library.instantiate("Shape", scene());
        // This search must also pass over the inactive child, or the fourth shape would compare
        // two different colliders.
        const Bounds2D built = copy->GetComponentInChildren<Collider2D>()->bounds();
        // Has to stop the test here, since the lines below dereference the optional.
        ASSERT_TRUE(read);
        // The two sides may round differently, above all under rotation, so a small tolerance is
        // allowed.
        EXPECT_NEAR(read->min.x, built.min.x, 1e-4f);
        EXPECT_NEAR(read->max.x, built.max.x, 1e-4f);
        EXPECT_NEAR(read->min.y, built.min.y, 1e-4f);
        EXPECT_NEAR(read->max.y, built.max.y, 1e-4f);
        scene().DestroyImmediate(copy);
    }
}

TEST_F(TemplateShapeTest, ATemplateWithoutAColliderHasNone) {
    TempAssets assets;
    // The template does contain a collider, but on an inactive child, so the empty result also
    // covers the skipping of inactive objects.
    assets.write("templates/Empty.json", R"({"version": 1, "root": {"name": "A", "children": [
        {"name": "Off", "active": false, "components": [{"class": "BoxCollider2D"}]}]}})");
    data::DataLibrary library(assets.root());
    EXPECT_FALSE(data::FirstColliderBounds(*library.templateTree("Empty")));
}

TEST_F(TemplateShapeTest, ASceneKnowsTheLibraryInstalledOnIt) {
    EXPECT_EQ(data::DataLibrary::installedOn(scene()), nullptr);
    TempAssets assets;
    data::DataLibrary first(assets.root()), second(assets.root());
    first.install(scene());
    second.install(scene());
    // The later install replaces the earlier one. Both libraries read the same directory, so only
    // the address tells them apart.
    EXPECT_EQ(data::DataLibrary::installedOn(scene()), &second);
}

}  // namespace
