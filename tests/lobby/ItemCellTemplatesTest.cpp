// Given the data the game starts from, when a cell template is missing, broken
// or lacks its cell class, then the check names the file and the game neither
// starts nor passes --check-data; the game's own templates pass.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/data/DataLibrary.h"
#include "lobby/ItemCellTemplates.h"
#include "support/TempDirectory.h"

namespace {

namespace fs = std::filesystem;

// UseCopyWith builds a complete asset folder in dir with one template changed, and Check then
// loads that folder. The game's own assets are read but not written, so a broken template stays
// inside the test.
class ItemCellTemplatesTest : public testing::Test {
  protected:
    // A copy of the game's data whose template file `name` holds `text`
    // (removed when empty).
    void UseCopyWith(const std::string& name, const std::string& text) {
        // With no overwrite option, fs::copy throws on a file that already exists, so dir must
        // hold no earlier copy when this is called.
        fs::copy(engine::data::DataLibrary::defaultAssetRoot(), dir.path(), fs::copy_options::recursive);
        const fs::path file = dir / ("templates/Prefabs/UI/" + name + ".json");
        if (text.empty()) {
            fs::remove(file);
        } else {
            // The temporary stream closes at the end of the statement, so the text is on disk
            // before a library reads it.
            std::ofstream(file) << text;
        }
    }
    std::string Check(bool expected) {
        // A new library for each call, rooted in the copy; engine::data::library() serves the test
        // of the real templates instead.
        engine::data::DataLibrary library(dir.path().string());
        std::ostringstream errors;
        EXPECT_EQ(CheckItemCellTemplates(library, errors), expected);
        return errors.str();
    }

    testing_support::TempDirectory dir;
};

TEST_F(ItemCellTemplatesTest, TheGamesTemplatesPass) {
    std::ostringstream errors;
    EXPECT_TRUE(CheckItemCellTemplates(engine::data::library(), errors)) << errors.str();
    EXPECT_EQ(errors.str(), "");
}

TEST_F(ItemCellTemplatesTest, AMissingBrokenOrClasslessTemplateIsNamed) {
    struct Case {
        const char* what;
        const char* name;
        const char* text;
        // What the error text must begin with. The "not JSON" case stops after the file name and
        // leaves the parser's own wording open.
        const char* expected;
    };
    const Case cases[] = {
        {"missing", "Inventory_Slot", "",
         "error: templates/Prefabs/UI/Inventory_Slot.json: /: the cell template is missing\n"},
        {"not JSON", "EtcItem_Slot",
         "{ \"version\": 1, \"root\": ", "error: templates/Prefabs/UI/EtcItem_Slot.json"},
        {"without its cell", "EtcItem_Slot",
         R"({ "version": 1, "root": { "name": "EtcItem_Slot", "components": [ { "class": "SC_Slider" } ] } })",
         "error: templates/Prefabs/UI/EtcItem_Slot.json: /root: the cell template's root has no "
         "SC_EtcItem\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the second case's fs::copy would meet the first case's files and throw.
        // remove_all takes the folder itself too, so it is made again.
        fs::remove_all(dir.path());
        fs::create_directories(dir.path());
        UseCopyWith(c.name, c.text);
        const std::string errors = Check(false);
        // rfind with position 0 can match at the very start only, so this is a "starts with"
        // check.
        EXPECT_EQ(errors.rfind(c.expected, 0), 0u) << errors;
    }
}

TEST_F(ItemCellTemplatesTest, TheGameDoesNotStartWithoutTheInventoryCell) {
    const fs::path game = fs::path(VELLMOOR_BINARY_DIR) / "apps" / "vellmoor";
    if (!fs::exists(game)) GTEST_SKIP() << "the game is not built";
    UseCopyWith("Inventory_Slot", "");
    struct Run {
        const char* options;
        const char* says;
    };
    for (const Run& run : {Run{"--headless --frames 1", "vellmoor: the item cell templates did not load"},
                           Run{"--check-data", "the cell template is missing"}}) {
        const fs::path output = dir / "output.txt";
        const std::string command = "env -u DISPLAY VELLMOOR_DATA_DIR='" + (dir / "data").string() +
                                    "' VELLMOOR_ASSETS='" + dir.path().string() + "' '" + game.string() +
                                    "' " + run.options + " >'" + output.string() + "' 2>&1";
        // std::system gives a wait status, not an exit code, hence the two macros. Asking for
        // exactly 1 tells the game's refusal from a shell that could not run it (127).
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << run.options;
        EXPECT_EQ(WEXITSTATUS(status), 1) << run.options;
        std::stringstream said;
        said << std::ifstream(output).rdbuf();
        EXPECT_NE(said.str().find(run.says), std::string::npos) << said.str();
    }
}

}  // namespace
