// Given a broken tree file, when it is loaded, then the error names the file,
// the JSON path and the field, and nothing of the tree is left in the scene.
#include <gtest/gtest.h>

#include <map>

#include "DataFixture.h"
#include "engine/data/ResourcePath.h"
#include "support/LogCapture.h"

using namespace engine;
using namespace data_test;

namespace {

// Wraps one root object in a version 1 template file. The body is pasted in as it stands, so it
// must be a complete JSON object, braces included. Cases about the version or the top-level keys
// write their whole text out instead.
std::string tree(const std::string& rootBody) {
    return R"({"version": 1, "root": )" + rootBody + "}";
}
// Builds a tree whose root T carries a single Probe, which is why the cases made with it expect
// paths starting with /root/components/0. The fields come without a leading comma, since it is
// added here, and only when there are fields: "iCount": 1 gives {"class": "Probe", "iCount": 1},
// while an empty text gives {"class": "Probe"}.
std::string probe(const std::string& fields) {
    return tree(R"({"name": "T", "components": [{"class": "Probe")" + (fields.empty() ? "" : ", " + fields) +
                "}]}");
}

// One broken set of files and the error it must give. The file, JSON path and field are compared
// whole, the message only as a part of the error's message, so a row can leave out wording it does
// not care about.
struct BrokenCase {
    const char* kind;
    // The keys are paths below the asset root, extension included. All of them are written before
    // the library is made, so their order has no effect.
    std::map<std::string, std::string> files;  // templates/T.json is loaded
    // The file blamed is the one that holds the mistake, not always the one loaded: a bad field in
    // ui/Bad.json is reported there although templates/T.json pulled it in.
    const char* file;
    // Slash-separated, with list positions counted from 0: /root/components/0/rewards/1/iItemCode
    // is the second reward of the first component. A key that is absent has no place of its own,
    // so the path stops at the object that lacks it: a null target is reported at
    // /root/components/0/target, a target left out at /root/components/0. An empty path means the
    // whole file.
    const char* jsonPath;
    // Not always the last step of the path. A bad flag at bits/1 still belongs to the field bits,
    // and a bad handler argument at onClick/arg to onClick, but inside a record it is the record's
    // own field, such as iItemCode. Malformed JSON has no field at all.
    const char* field;
    const char* message;
};

// The numeric rows lie just past the type and not past JSON: 3000000000 is above the 32-bit
// maximum 2147483647, and 1e39 fits a double but not a float, which ends near 3.4e38. In the
// cycle, T includes ui/B and B asks for template T, so the error sits in ui/B.json, where the loop
// closes. In the include that makes a duplicate, the path ends in /name although that entry of
// T.json holds only an include: the name comes from the included root.
const BrokenCase kCases[] = {
    {"unknown component class",
     {{"templates/T.json", tree(R"({"name": "T", "components": [{"class": "Nope"}]})")}},
     "templates/T.json",
     "/root/components/0/class",
     "class",
     "unknown component class \"Nope\""},
    {"field of a type nobody registered",
     {{"templates/T.json",
       tree(R"({"name": "T", "components": [{"class": "Needy", "target": "", "odd": {"a": 1}}]})")}},
     "templates/T.json",
     "/root/components/0/odd",
     "odd",
     "is not registered"},
    {"unknown field",
     {{"templates/T.json", probe(R"("iCuont": 1)")}},
     "templates/T.json",
     "/root/components/0/iCuont",
     "iCuont",
     "unknown field of Probe"},
    {"unknown handler class",
     {{"templates/T.json", probe(R"("onClick": "Nobody.Do")")}},
     "templates/T.json",
     "/root/components/0/onClick",
     "onClick",
     "unknown class \"Nobody\""},
    {"unknown handler",
     {{"templates/T.json", probe(R"("onClick": "Probe.OnTap")")}},
     "templates/T.json",
     "/root/components/0/onClick",
     "onClick",
     "unknown handler \"Probe.OnTap\""},
    {"argument to a handler without one",
     {{"templates/T.json", probe(R"("onClick": {"handler": "Probe.OnClick", "arg": 1})")}},
     "templates/T.json",
     "/root/components/0/onClick/arg",
     "onClick",
     "takes no argument"},
    {"handler class absent from the tree",
     {{"templates/T.json",
       tree(R"({"name": "T", "components": [{"class": "Probe", "onClick": {"handler": "Probe.OnClick",
            "target": "Child"}}], "children": [{"name": "Child"}]})")}},
     "templates/T.json",
     "/root/components/0/onClick",
     "onClick",
     "no Probe component on \"Child\""},
    {"unbound required reference",
     {{"templates/T.json", tree(R"({"name": "T", "components": [{"class": "Needy", "target": null}]})")}},
     "templates/T.json",
     "/root/components/0/target",
     "target",
     "unbound required reference"},
    {"required reference left out",
     {{"templates/T.json", tree(R"({"name": "T", "components": [{"class": "Needy"}]})")}},
     "templates/T.json",
     "/root/components/0",
     "target",
     "unbound required reference"},
    {"wrong value type",
     {{"templates/T.json", probe(R"("iCount": "7")")}},
     "templates/T.json",
     "/root/components/0/iCount",
     "iCount",
     "expected an integer, got string"},
    {"integer out of range",
     {{"templates/T.json", probe(R"("iCount": 3000000000)")}},
     "templates/T.json",
     "/root/components/0/iCount",
     "iCount",
     "out of range"},
    {"number past the float range",
     {{"templates/T.json", probe(R"("fSpeed": 1e39)")}},
     "templates/T.json",
     "/root/components/0/fSpeed",
     "fSpeed",
     "number out of range"},
    {"vector number past the float range",
     {{"templates/T.json", probe(R"("v2": [0, -1e39])")}},
     "templates/T.json",
     "/root/components/0/v2",
     "v2",
     "number out of range"},
    {"malformed colour",
     {{"templates/T.json", probe(R"("color": "#ff00")")}},
     "templates/T.json",
     "/root/components/0/color",
     "color",
     "malformed colour"},
    {"colour without its '#'",
     {{"templates/T.json", probe(R"("color": "ff0000")")}},
     "templates/T.json",
     "/root/components/0/color",
     "color",
     "malformed colour"},
    {"wrong type inside a list of records",
     {{"templates/T.json", probe(R"("rewards": [{"iItemCode": 1}, {"iItemCode": "x"}])")}},
     "templates/T.json",
     "/root/components/0/rewards/1/iItemCode",
     "iItemCode",
     "expected an integer"},
    {"record without a required field",
     {{"templates/T.json", probe(R"("reward": {"iAmount": 2})")}},
     "templates/T.json",
     "/root/components/0/reward",
     "iItemCode",
     "required field is missing"},
    {"unknown enum name",
     {{"templates/T.json", probe(R"("mood": "Happy")")}},
     "templates/T.json",
     "/root/components/0/mood",
     "mood",
     "unknown enum name \"Happy\" of Mood (one of Calm, Angry)"},
    {"sprite missing from its atlas",
     {{"templates/T.json", probe(R"("icon": {"atlas": "Common", "sprite": "btn_nope"})")}},
     "templates/T.json",
     "/root/components/0/icon",
     "icon",
     "the atlas \"Common\" has no sprite \"btn_nope\""},
    {"sprite kept as two texts missing from its atlas",
     {{"templates/T.json", probe(R"("frame": {"atlas": "Common", "sprite": "btn_gone"})")}},
     "templates/T.json",
     "/root/components/0/frame",
     "frame",
     "has no sprite \"btn_gone\""},
    {"unknown flag name",
     {{"templates/T.json", probe(R"("bits": ["A", "D"])")}},
     "templates/T.json",
     "/root/components/0/bits/1",
     "bits",
     "unknown flag name \"D\" (one of A, B, C)"},
    {"duplicate sibling names",
     {{"templates/T.json", tree(R"({"name": "T", "children": [{"name": "A"}, {"name": "A"}]})")}},
     "templates/T.json",
     "/root/children/1/name",
     "name",
     "duplicate sibling name \"A\""},
    {"object path that names nothing",
     {{"templates/T.json", probe(R"("target": "Body/Hand")")}},
     "templates/T.json",
     "/root/components/0/target",
     "target",
     "names no object"},
    {"object path above the root",
     {{"templates/T.json", probe(R"("target": "..")")}},
     "templates/T.json",
     "/root/components/0/target",
     "target",
     "climbs above the root"},
    {"component reference to an object without it",
     {{"templates/T.json",
       tree(
           R"({"name": "T", "components": [{"class": "Probe", "peer": "C"}], "children": [{"name": "C"}]})")}},
     "templates/T.json",
     "/root/components/0/peer",
     "peer",
     "has no Probe component"},
    {"template reference to nothing",
     {{"templates/T.json", probe(R"("effect": "Prefabs/None")")}},
     "templates/T.json",
     "/root/components/0/effect",
     "effect",
     "no template at \"Prefabs/None\""},
    {"unsafe template reference",
     {{"templates/T.json", probe(R"("effect": "../T")")}},
     "templates/T.json",
     "/root/components/0/effect",
     "effect",
     "unsafe template path"},
    {"missing version",
     {{"templates/T.json", R"({"root": {"name": "T"}})"}},
     "templates/T.json",
     "",
     "version",
     "format version is missing"},
    {"unsupported version",
     {{"templates/T.json", R"({"version": 2, "root": {"name": "T"}})"}},
     "templates/T.json",
     "/version",
     "version",
     "unsupported format version 2"},
    {"malformed JSON",
     {{"templates/T.json", R"({"version": 1, "root": {"name": "T",}})"}},
     "templates/T.json",
     "",
     "",
     "malformed JSON"},
    {"a key written twice",
     {{"templates/T.json",
       tree(
           R"({"name": "T", "children": [{"name": "A"}, {"name": "B", "components": [], "components": []}]})")}},
     "templates/T.json",
     "/root/children/1/components",
     "components",
     "the key is written twice"},
    {"unknown object key",
     {{"templates/T.json", tree(R"({"name": "T", "colour": 1})")}},
     "templates/T.json",
     "/root/colour",
     "colour",
     "unknown key of an object"},
    {"object without a name",
     {{"templates/T.json", tree(R"({"tag": "X"})")}},
     "templates/T.json",
     "/root",
     "name",
     "an object needs a name"},
    {"include of a missing file",
     {{"templates/T.json", tree(R"({"name": "T", "children": [{"include": "ui/Nope"}]})")}},
     "templates/T.json",
     "/root/children/0/include",
     "include",
     "no file ui/Nope.json"},
    {"unsafe include",
     {{"templates/T.json", tree(R"({"name": "T", "children": [{"include": "ui/../x"}]})")}},
     "templates/T.json",
     "/root/children/0/include",
     "include",
     "unsafe path"},
    {"include cycle",
     {{"templates/T.json", tree(R"({"name": "T", "children": [{"include": "ui/B"}]})")},
      {"ui/B.json", tree(R"({"name": "B", "children": [{"template": "T"}]})")}},
     "ui/B.json",
     "/root/children/0/template",
     "template",
     "include cycle through templates/T.json"},
    {"error inside an included file",
     {{"templates/T.json", tree(R"({"name": "T", "children": [{"include": "ui/Bad"}]})")},
      {"ui/Bad.json", tree(R"({"name": "Bad", "components": [{"class": "Probe", "isOn": 1}]})")}},
     "ui/Bad.json",
     "/root/components/0/isOn",
     "isOn",
     "expected a boolean, got number"},
    {"duplicate names made by an include",
     {{"templates/T.json", tree(R"({"name": "T", "children": [{"name": "Slot"}, {"include": "ui/Slot"}]})")},
      {"ui/Slot.json", tree(R"({"name": "Slot"})")}},
     "templates/T.json",
     "/root/children/1/name",
     "name",
     "duplicate sibling name \"Slot\""},
    {"a scene file used as a template",
     {{"templates/T.json", R"({"version": 1, "roots": [{"name": "A"}]})"}},
     "templates/T.json",
     "/roots",
     "roots",
     "a template has one \"root\""},
};

// Takes the scene and the fixture's own library from DataTest. Tests that need broken files make a
// second library over a temporary folder, and it serves the scene's Instantiate calls only once it
// is installed in place of the first.
class BrokenFilesTest : public DataTest {};

// Tries each case in both ways a template can be loaded: directly through the library, where the
// error is thrown and can be inspected, and through the scene, where it is only logged and the
// caller gets null.
TEST_F(BrokenFilesTest, EachErrorNamesFilePathAndField) {
    for (const BrokenCase& c : kCases) {
        SCOPED_TRACE(c.kind);
        // A new folder for each case, removed at the end of the iteration, so that a ui/ file left
        // by one row cannot satisfy an include that another row expects to fail.
        TempAssets assets;
        for (auto& [file, text] : c.files) assets.write(file, text);
        data::DataLibrary library(assets.root());
        // Replaces the lookup in atlas files, so no row has to supply an atlas. An empty answer
        // means the sprite is there. The atlas name is ignored and Common is always named in the
        // text, so sprite rows must use the atlas Common.
        library.setSpriteCheck([](std::string_view, std::string_view sprite) -> std::string {
            return sprite == "btn_ok" ? ""
                                      : "the atlas \"Common\" has no sprite \"" + std::string(sprite) + "\"";
        });
        try {
            library.instantiate("T", scene());
            // Reached only when the broken file was accepted. The failure does not stop the loop,
            // so the remaining rows still run.
            ADD_FAILURE() << "loaded without an error";
        } catch (const data::DataError& e) {
            // The location is compared exactly, so an error that is noticed but blamed on the
            // parent object or on the including file fails the row.
            EXPECT_EQ(e.file(), c.file);
            EXPECT_EQ(e.jsonPath(), c.jsonPath);
            EXPECT_EQ(e.field(), c.field);
            EXPECT_NE(e.message().find(c.message), std::string::npos) << e.what();
        }
        // The scene is shared by all rows. An object left by one failed load would make this fail
        // for the later rows too, so look at the first failing row first.
        EXPECT_TRUE(scene().roots().empty()) << "a failed load leaves nothing behind";
        // At run time the same template is logged and yields none.
        library.install(scene());
        {
            // The capture has a block of its own, so the lines it holds come from this one call
            // and not from another row.
            testing_support::LogCapture log;
            EXPECT_EQ(scene().Instantiate("T"), nullptr);
            EXPECT_FALSE(log.lines.empty());
        }
        // The library dies at the end of this iteration while the scene lives on, so the resolver
        // is taken out before the scene could ask a destroyed library for a template.
        scene().setTemplateResolver(nullptr);
    }
}

// Managers is valid and stands before the broken include, so a loader that added roots one after
// another would leave it behind. The empty scene shows that nothing is added until every part has
// been accepted.
TEST_F(BrokenFilesTest, ASceneWithOneBrokenPartIsNotStarted) {
    TempAssets assets;
    assets.write("ui/Scene.json",
                 R"({"version": 1, "roots": [{"name": "Managers"}, {"include": "ui/Shop"}]})");
    // Sad is not among the registered names of Mood, which are Calm and Angry.
    assets.write("ui/Shop.json",
                 tree(R"({"name": "Shop", "components": [{"class": "Probe", "mood": "Sad"}]})"));
    data::DataLibrary library(assets.root());
    // loadScene takes the file's path below the asset root, extension included, while instantiate
    // takes a template name without templates/ and .json.
    EXPECT_THROW(library.loadScene(scene(), "ui/Scene.json"), data::DataError);
    EXPECT_TRUE(scene().roots().empty());
}

// Runs loadGameScene through three states of one folder: no scene file, a scene with a broken
// include, and a mended scene. It reports failure by returning false and logging, where loadScene
// throws.
TEST_F(BrokenFilesTest, TheGameSceneStartsWholeOrNotAtAll) {
    TempAssets assets;
    // The folder is still empty here. The same library later finds ui/Scene.json, so having
    // reported a file missing does not stop it from reading the file once it exists.
    data::DataLibrary library(assets.root());
    {
        testing_support::LogCapture log;
        EXPECT_FALSE(data::loadGameScene(scene(), library)) << "the game has no screens without its scene";
        // In the log the place inside the file follows the file name, and a lone / stands for the
        // file as a whole.
        EXPECT_TRUE(log.contains("ui/Scene.json: /: the game's scene is missing"));
    }
    // Written after the failed load and into this folder, so getting T below shows that the scene
    // now asks this library, and that a failed start still leaves the resolver in place.
    assets.write("templates/T.json", tree(R"({"name": "T"})"));
    EXPECT_NE(scene().Instantiate("T"), nullptr) << "the resolver is installed";
    // T has to go at once, or the check for an empty scene further down would find it and fail for
    // the wrong reason.
    scene().DestroyImmediate(scene().FindByPath("T"));

    // Root A is valid and comes first, so it is the part that would remain if the scene were built
    // piece by piece.
    assets.write("ui/Scene.json", R"({"version": 1, "roots": [{"name": "A"}, {"include": "ui/B"}]})");
    assets.write("ui/B.json", tree(R"({"name": "B", "components": [{"class": "Probe", "mood": "Sad"}]})"));
    {
        testing_support::LogCapture log;
        EXPECT_FALSE(data::loadGameScene(scene(), library));
        EXPECT_TRUE(log.contains("ui/B.json: /root/components/0/mood"));
    }
    EXPECT_TRUE(scene().roots().empty());

    assets.write("ui/B.json", tree(R"({"name": "B", "components": [{"class": "Probe", "mood": "Calm"}]})"));
    // The first library has already read ui/B.json with the bad mood. A new one starts from the
    // mended file without depending on what the old one may have kept.
    data::DataLibrary fixed(assets.root());
    EXPECT_TRUE(data::loadGameScene(scene(), fixed));
    // The root of an included file becomes a root of the scene under its own name, so B is found
    // without any prefix.
    EXPECT_NE(scene().FindByPath("B"), nullptr);
}

// A resource path is relative, uses forward slashes and consists of non-empty steps. The refused
// list covers the empty text, absolute and drive paths, the steps . and .. in every position,
// doubled or trailing slashes, backslashes and control characters.
TEST(ResourcePathTest, UnsafeFormsAreRefused) {
    const char* refused[] = {"",   "/etc/passwd", "C:/x", "..", "a/../b", "../a",  "a/..", "a//b",
                             "a/", "/",           "a\\b", ".",  "./a",    "a/./b", "a\tb", "a\nb"};
    for (const char* p : refused) EXPECT_FALSE(data::isSafeResourcePath(p)) << "\"" << p << "\"";
    // Dots are refused only as a whole step: a..b/c.d passes because neither a..b nor c.d is a
    // step of its own kind. Spaces inside a name are allowed as well.
    const char* accepted[] = {"Prefabs/UI/Inventory_Slot", "Prefabs/Effect/Effect_Hit",
                              "Bramblekeep/Prefabs/InGame/Chapter/Chapter001/Chapter_01_Stage_11_A",
                              "a..b/c.d", "UI Root"};
    for (const char* p : accepted) EXPECT_TRUE(data::isSafeResourcePath(p)) << p;
}

// Uses the fixture's library, already installed by SetUp. The last line loads Test/Slot by its
// proper name, which proves that the earlier nulls come from the form of the path and not from a
// missing template.
TEST_F(BrokenFilesTest, TheResolverNeverLeavesTheTemplateFolder) {
    // templates/../templates/Test/Slot.json exists on disk, but the path is refused.
    {
        testing_support::LogCapture log;
        EXPECT_EQ(scene().Instantiate("../templates/Test/Slot"), nullptr);
        EXPECT_EQ(scene().Instantiate("/Test/Slot"), nullptr);
        EXPECT_EQ(scene().Instantiate("Test//Slot"), nullptr);
        EXPECT_EQ(scene().Instantiate("Test\\Slot"), nullptr);
        // Four calls, so at least one line for each. More are accepted, because one refusal may
        // log several lines.
        EXPECT_GE(log.lines.size(), 4u) << "each refusal is in the log";
    }
    // The same path given straight to the library throws instead of returning null, as with any
    // other broken template.
    EXPECT_THROW(lib->instantiate("../templates/Test/Slot", scene()), data::DataError);
    EXPECT_TRUE(scene().roots().empty());
    EXPECT_NE(scene().Instantiate("Test/Slot"), nullptr);
}

}  // namespace
