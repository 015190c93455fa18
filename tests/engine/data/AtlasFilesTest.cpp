// Given an atlas file the data check has parsed, when the file changes in the
// same process, then the next check answers from the file as it is now.
#include <gtest/gtest.h>

#include <filesystem>

#include "DataFixture.h"
#include "engine/data/DataLibrary.h"
#include "engine/data/EngineParts.h"
#include "support/SceneFixture.h"

using namespace engine;
using namespace data_test;

namespace {

std::string atlasWith(const std::string& sprites) {
    return R"({"version": 1, "name": "TestSheet", "sprites": [)" + sprites + "]}";
}
std::string sprite(const std::string& name) {
    return R"({"name": ")" + name + R"(", "width": 8, "height": 8})";
}

TEST(AtlasFilesTest, AKeptParseFollowsEveryChangeOfTheFile) {
    TempAssets assets;
    const std::string noBtnOk = "the atlas \"TestSheet\" has no sprite \"btn_ok\"";
    struct Step {
        const char* change;
        std::optional<std::string> text;  // none: the file is removed
        const char* problem;              // of the sprite btn_ok; "" when it is there
    } steps[] = {
        {"first read", atlasWith(sprite("btn_ok")), ""},
        {"the sprite removed", atlasWith(sprite("btn_no")), noBtnOk.c_str()},
        {"the same size, another sprite", atlasWith(sprite("btn_ok")), ""},
        {"the file broken", std::string(R"({"version": 1, "sprites": 3})"),
         "the atlas is broken: atlas/TestSheet.json: sprites: missing or not an array"},
        {"mended again", atlasWith(sprite("btn_ok") + ", " + sprite("btn_no")), ""},
        {"the file removed", std::nullopt, "no atlas \"TestSheet\" (looked for atlas/TestSheet.json)"},
        {"the file made again without it", atlasWith(sprite("btn_no")), noBtnOk.c_str()},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.change);
        if (s.text)
            assets.write("atlas/TestSheet.json", *s.text);
        else
            std::filesystem::remove(assets.root() + "/atlas/TestSheet.json");
        EXPECT_EQ(data::atlasSpriteProblem(assets.root(), "TestSheet", "btn_ok"), s.problem);
        // An atlas file named as a data file is checked from the same parse.
        const std::string fileProblem = data::checkOtherDataFile(assets.root(), "atlas/TestSheet.json");
        if (!s.text)
            EXPECT_EQ(fileProblem, "no file atlas/TestSheet.json");
        else if (std::string(s.problem).starts_with("the atlas is broken: "))
            EXPECT_EQ(fileProblem, std::string(s.problem).substr(21));
        else
            EXPECT_EQ(fileProblem, "");
    }
}

class AtlasFilesLoadTest : public testing_support::SceneTest {};

// A library told its files changed checks its trees again against the atlas as it is now.
TEST_F(AtlasFilesLoadTest, ATemplateCheckedAgainSeesTheChangedAtlas) {
    TempAssets assets;
    assets.write("templates/T.json",
                 R"({"version": 1, "root": {"name": "T", "components": [)"
                 R"({"class": "SpriteRenderer", "sprite": {"atlas": "TestSheet", "sprite": "btn_ok"}}]}})");
    assets.write("atlas/TestSheet.json", atlasWith(sprite("btn_ok")));
    data::DataLibrary library(assets.root());
    EXPECT_NO_THROW(library.templateTree("T"));
    assets.write("atlas/TestSheet.json", atlasWith(sprite("btn_no")));
    library.clear();
    try {
        library.templateTree("T");
        ADD_FAILURE() << "checked against the atlas as it was";
    } catch (const data::DataError& e) {
        EXPECT_NE(e.message().find("the atlas \"TestSheet\" has no sprite \"btn_ok\""), std::string::npos)
            << e.what();
    }
}

}  // namespace
