// Given a screen whose component leaves its reference fields out, when it is
// built, then each field finds the one object named like it in the
// component's subtree, a list takes that object's children, "bind" names the
// object where the names do not fit, and a name found twice or (for a required
// field) not at all is the loader's error naming the file, the object and the field.
#include <gtest/gtest.h>

#include <map>

#include "DataFixture.h"
#include "engine/data/ComponentClass.h"

using namespace engine;
using namespace data_test;

namespace {

// A screen component as the layouts write them: fields named like the nodes.
struct Screen : Component {
    // These names must match the object names used in the JSON below: a field left out of the
    // component is looked up by the name it was registered under, not by its type.
    Ref<GameObject> Frame;               // required
    Ref<GameObject> Title;               // optional
    Ref<Probe> Counter;                  // a component on the named object
    std::vector<Ref<GameObject>> Slots;  // the named object's children
    // No object in kUsualChildren is named "Cells", so this list fills only when a "bind" names
    // another object, such as "Grid". Without one it stays empty and the load still succeeds.
    std::vector<Ref<Probe>> Cells;       // components on the children
    Ref<GameObject> Spinner = nullptr;   // optional, usually absent
};

// Nothing refers to this constant again. Its initialisation, done before the tests run, makes
// "BindingScreen" known to the loader. Each string serves both as the JSON key and as the object
// name searched for. Only Frame is required, so every tree meant to load must have exactly one
// object called Frame or give the field a value.
const auto kScreenData = data::ComponentClass<Screen>("BindingScreen")
                             .required("Frame", &Screen::Frame)
                             .field("Title", &Screen::Title)
                             .field("Counter", &Screen::Counter)
                             .field("Slots", &Screen::Slots)
                             .field("Cells", &Screen::Cells)
                             .field("Spinner", &Screen::Spinner);

// componentExtra lands inside the component object right after the class, so it must be empty or
// begin with a comma. children is a comma-separated list of objects and may be empty. The
// component is the root's first, which is why the expected error paths start with
// /root/components/0.
std::string screen(const std::string& componentExtra, const std::string& children) {
    return R"({"version": 1, "root": {"name": "Screen", "components": [{"class": "BindingScreen")" +
           componentExtra + "}], \"children\": [" + children + "]}}";
}

// Frame, Header/Title, Counter (a Probe), Slots with three children, and Grid
// with two Probe cells.
const char* kUsualChildren = R"(
    {"name": "Frame"},
    {"name": "Header", "children": [{"name": "Title"}]},
    {"name": "Counter", "components": [{"class": "Probe"}]},
    {"name": "Slots", "children": [{"name": "S0"}, {"name": "S1"}, {"name": "S2"}]},
    {"name": "Grid", "children": [{"name": "C0", "components": [{"class": "Probe"}]},
                                  {"name": "C1", "components": [{"class": "Probe"}]}]})";

class NodeBindingTest : public DataTest {
  protected:
    // Loads through the library rather than through the scene, so that a DataError reaches the
    // calling test.
    GameObject* build(const std::string& text) {
        assets.write("templates/Screen.json", text);
        // A library keeps the trees it has parsed, and every call here rewrites the same
        // Screen.json. Reusing an old library could answer with the text of an earlier case.
        library = std::make_unique<data::DataLibrary>(assets.root());
        return library->instantiate("Screen", scene());
    }
    TempAssets assets;
    // Declared after assets, so it is destroyed before the directory it was given. As a member it
    // also outlives build(), whose caller goes on using the instance.
    std::unique_ptr<data::DataLibrary> library;
};

TEST_F(NodeBindingTest, FieldsLeftOutBindByNameAndListsToTheChildren) {
    GameObject* root = build(screen(R"(, "bind": {"Cells": "Grid"})", kUsualChildren));
    auto* s = root->GetComponent<Screen>();
    EXPECT_EQ(s->Frame.get(), root->Find("Frame"));
    EXPECT_EQ(s->Title.get(), root->Find("Header/Title")) << "found at any depth";
    // For a component reference the name finds the object first, and the field then takes the
    // Probe on it.
    EXPECT_EQ(s->Counter.get(), root->Find("Counter")->GetComponent<Probe>());
    ASSERT_EQ(s->Slots.size(), 3u);
    // The index ties each entry to its object, so the list must keep the order in which the
    // children are written.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(s->Slots[i].get(), root->Find("Slots/S" + std::to_string(i)));
    ASSERT_EQ(s->Cells.size(), 2u) << "a bind names the object whose children fill the list";
    EXPECT_EQ(s->Cells[1].get(), root->Find("Grid/C1")->GetComponent<Probe>());
    EXPECT_FALSE(s->Spinner) << "an optional reference with no object of its name stays unbound";
}

TEST_F(NodeBindingTest, WrittenPathsNullsAndBindsTakeThePlaceOfTheName) {
    // Title gets a null, Frame a written path, Slots and Counter a bind. An object called Title,
    // Frame, Slots and Counter also exists in the tree, so each check fails if the search by name
    // wins.
    GameObject* root =
        build(screen(R"(, "Title": null, "Frame": "Header", "bind": {"Slots": "Grid", "Counter": "Grid/C0"})",
                     kUsualChildren));
    auto* s = root->GetComponent<Screen>();
    EXPECT_FALSE(s->Title) << "null binds to nothing even where a node of the name exists";
    EXPECT_EQ(s->Frame.get(), root->Find("Header"));
    EXPECT_EQ(s->Counter.get(), root->Find("Grid/C0")->GetComponent<Probe>());
    // Grid has two children while the object called Slots has three, so the size alone tells which
    // one filled the list.
    ASSERT_EQ(s->Slots.size(), 2u);
    EXPECT_EQ(s->Slots[0].get(), root->Find("Grid/C0"));
}

TEST_F(NodeBindingTest, NamesReachIntoIncludedFiles) {
    assets.write("ui/Parts.json",
                 R"({"version": 1, "root": {"name": "Parts", "children": [{"name": "Frame"}]}})");
    // The included root arrives as a child under its own name, Parts. Frame therefore lies two
    // levels below the screen, and the search must cover the tree after includes are expanded.
    GameObject* root = build(screen("", R"({"include": "ui/Parts"})"));
    EXPECT_EQ(root->GetComponent<Screen>()->Frame.get(), root->Find("Parts/Frame"));
}

struct BindingErrorCase {
    const char* kind;
    // Owns its text because screen() returns a temporary; a plain pointer would dangle once the
    // table is built. The other members point at string literals.
    std::string text;
    // The path stops at the component when the name search itself fails. When the file wrote
    // something for the field, it goes on to that key, as in /root/components/0/bind/Slots.
    const char* jsonPath;
    const char* field;
    // Only a part of the real message, matched as a substring, so a case may quote just its
    // telling words. The other expected values must match exactly.
    const char* message;
};

TEST_F(NodeBindingTest, ANameFoundTwiceOrARequiredNameNotFoundIsAnError) {
    const BindingErrorCase cases[] = {
        {"required name missing", screen("", R"({"name": "Header"})"), "/root/components/0", "Frame",
         "unbound required reference: no object \"Frame\" in the subtree of \"Screen\""},
        {"required name found twice", screen("", R"({"name": "A", "children": [{"name": "Frame"}]},
                                                    {"name": "B", "children": [{"name": "Frame"}]})"),
         "/root/components/0", "Frame",
         "the name \"Frame\" is doubled in the subtree of \"Screen\" (\"Screen/A/Frame\", "
         "\"Screen/B/Frame\")"},
        {"optional name found twice",
         screen("", R"({"name": "Frame"}, {"name": "A", "children": [{"name": "Title"}]},
                                                    {"name": "Title"})"),
         "/root/components/0", "Title", "the name \"Title\" is doubled"},
        {"required reference written null", screen(R"(, "Frame": null)", R"({"name": "Frame"})"),
         "/root/components/0/Frame", "Frame", "unbound required reference"},
        {"named object without the component", screen("", R"({"name": "Frame"}, {"name": "Counter"})"),
         "/root/components/0", "Counter", "bound to \"Screen/Counter\": the object \"Counter\" has no Probe"},
        {"bind to no object", screen(R"(, "bind": {"Slots": "Nowhere"})", R"({"name": "Frame"})"),
         "/root/components/0/bind/Slots", "Slots", "the path \"Nowhere\" names no object"},
        {"a field given both a value and a bind",
         screen(R"(, "bind": {"Frame": "Frame"}, "Frame": "Frame")", R"({"name": "Frame"})"),
         "/root/components/0/bind/Frame", "Frame", "given both a value and a bind"},
    };
    for (const BindingErrorCase& c : cases) {
        SCOPED_TRACE(c.kind);
        // Caught by hand instead of with EXPECT_THROW, because the file, path, field and message
        // of the error are all checked.
        try {
            build(c.text);
            // This failure is not fatal, so the remaining cases still run.
            ADD_FAILURE() << "loaded without an error";
        } catch (const data::DataError& e) {
            EXPECT_EQ(e.file(), "templates/Screen.json");
            EXPECT_EQ(e.jsonPath(), c.jsonPath);
            EXPECT_EQ(e.field(), c.field);
            EXPECT_NE(e.message().find(c.message), std::string::npos) << e.what();
        }
        // A failed load must leave no half-built objects behind. Leftovers would also show up in
        // the cases that follow, since all of them share one scene.
        EXPECT_TRUE(scene().roots().empty());
    }
}

TEST_F(NodeBindingTest, OnlyReferencesTakeABind) {
    // iCount is a number, and no object named X exists either. The expected message is about the
    // kind of field, so that fault has to be reported rather than the missing object.
    assets.write("templates/T.json", R"({"version": 1, "root": {"name": "T",
        "components": [{"class": "Probe", "bind": {"iCount": "X"}}]}})");
    data::DataLibrary lib(assets.root());
    try {
        lib.instantiate("T", scene());
        ADD_FAILURE() << "loaded without an error";
    } catch (const data::DataError& e) {
        EXPECT_EQ(e.jsonPath(), "/root/components/0/bind/iCount");
        EXPECT_NE(e.message().find("only object references and lists of them take a bind"),
                  std::string::npos);
    }
}

}  // namespace
