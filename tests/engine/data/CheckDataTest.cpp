// Given an asset folder, when every file is checked, then a clean folder
// passes and each broken or orphaned file is counted and named.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "DataFixture.h"
#include "engine/data/CheckData.h"

using namespace engine;
using namespace data_test;
namespace fs = std::filesystem;

namespace {

class CheckDataTest : public DataTest {};

TEST_F(CheckDataTest, TheFixtureAssetsPass) {
    std::ostringstream report, errors;
    EXPECT_EQ(data::checkData(*lib, report, errors), 0) << errors.str();
    // The number is the count of data files in the fixture's assets folder, so adding or removing
    // one there means changing it here.
    EXPECT_NE(report.str().find("checked 5 data files"), std::string::npos) << report.str();
    EXPECT_TRUE(scene().roots().empty()) << "the check builds into a scratch scene";
}

// Exactly two files count as problems: Bad.json for its unknown class and Orphan.json because no
// scene includes it. Used.json is reached from the scene, Good.json needs no includer as a
// template, and text/ earns a note in the report without being counted.
TEST_F(CheckDataTest, BrokenAndOrphanedFilesAreCountedAndNamed) {
    // The process id keeps test runs going on side by side apart. Clearing the folder first
    // removes what an interrupted run with the same id may have left.
    fs::path root = fs::temp_directory_path() / ("vellmoor-check-" + std::to_string(::getpid()));
    fs::remove_all(root);
    auto write = [&](const std::string& file, const std::string& text) {
        fs::create_directories((root / file).parent_path());
        std::ofstream(root / file) << text;
    };
    write("templates/Good.json", R"({"version": 1, "root": {"name": "Good"}})");
    write("templates/Bad.json",
          R"({"version": 1, "root": {"name": "Bad", "components": [{"class": "Nope"}]}})");
    write("ui/Scene.json", R"({"version": 1, "roots": [{"include": "ui/Used"}]})");
    write("ui/Used.json", R"({"version": 1, "root": {"name": "Used"}})");
    write("ui/Orphan.json", R"({"version": 1, "root": {"name": "Orphan"}})");
    write("text/en.txt", "KEY = \"x\"");
    data::DataLibrary library(root.string());
    std::ostringstream report, errors;
    EXPECT_EQ(data::checkData(library, report, errors), 2);
    EXPECT_NE(errors.str().find("templates/Bad.json: /root/components/0/class"), std::string::npos)
        << errors.str();
    EXPECT_NE(errors.str().find("ui/Orphan.json: /: no scene file includes this file"), std::string::npos);
    EXPECT_NE(report.str().find("note: text/ is checked by its own loader, not here"), std::string::npos);
    // Cleaned up by hand. The checks above are all EXPECT, which carry on after a failure, so this
    // line is still reached when one of them fails.
    fs::remove_all(root);
}

}  // namespace
