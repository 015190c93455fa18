// The definition files: errors name the file, the place inside it and the
// field, and a catalogue with any error loads nothing at all.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <regex>

#include "catalogue/CatalogueFixture.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

namespace {

using namespace ItemSystem;
using catalogue_testing::CatalogueTest;

// The asset root is looked up on every call, so UseCopyWith has to read the shipped texts before
// it sets the override. A file that cannot be opened gives an empty string, not an exception,
// which is why the caller checks for empty text.
std::string ReadShipped(const std::string& name) {
    std::ifstream in(catalogue::AssetRoot() / "catalogue" / (name + ".json"), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Starts from the real shipped texts and changes one file, so an error can be traced to that edit
// and not to test data that has drifted from the format.
class CatalogueFiles : public CatalogueTest {
  protected:
    // A copy of the shipped files in a folder of the test's own, with one
    // file's text changed by `edit`.
    void UseCopyWith(const std::string& name, const std::function<std::string(std::string)>& edit) {
        // create_directories accepts a folder that already exists, and opening an ofstream
        // truncates, so a loop of cases can call this repeatedly. The files that are not edited
        // are then restored to their shipped text.
        std::filesystem::create_directories(dir_ / "catalogue");
        for (const char* file :
             {"ItemDatabaseV32", "VIDItemListsV32", "SkillDatabaseV32", "VIDSkillListsV32"}) {
            std::string text = ReadShipped(file);
            // A fatal assertion returns from this helper alone, so the calling test continues and
            // the override below is not set.
            ASSERT_FALSE(text.empty()) << file;
            if (name == file) text = edit(text);
            // The stream is a temporary: it is flushed and closed at the end of the statement, so
            // all four copies are complete on disk before the root is switched to them.
            std::ofstream(dir_.path() / "catalogue" / (std::string(file) + ".json"), std::ios::binary)
                << text;
        }
        catalogue::SetAssetRootOverride(dir_.path());
    }

    static std::function<std::string(std::string)> Replace(const std::string& pattern,
                                                           const std::string& with) {
        // Captured by value because the returned function outlives the call. The table rows pass C
        // strings, so both parameters refer to temporary strings that are gone by the time the
        // edit runs.
        return [=](std::string text) {
            // Changing the first match alone is what lets the tables expect index 0 in paths such
            // as /autoItemWeapon/0/itemGrade. The replacement is a regex format string, so a
            // dollar sign in it would be special.
            std::string out =
                std::regex_replace(text, std::regex(pattern), with, std::regex_constants::format_first_only);
            // A pattern that matches nothing would leave a valid file, and the later failure would
            // wrongly point at the loader.
            EXPECT_NE(out, text) << "the edit must change the file: " << pattern;
            return out;
        };
    }

    // One folder serves all the cases of a test. As a fixture member it is destroyed after
    // TearDown has run, so the override has already been reset by then.
    testing_support::TempDirectory dir_;
};

TEST_F(CatalogueFiles, TheShippedFilesLoad) {
    testing_support::LogCapture log;
    EXPECT_TRUE(ItemSystemUtility::LoadItemDatabase());
    EXPECT_TRUE(SkillSystem::SkillSystemUtility::LoadSkillDatabase());
    // The streamed message is evaluated when the check fails, that is, when there is a line to
    // show, so front() is not called on an empty list.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    EXPECT_EQ(ItemSystemUtility::itemDatabase->autoVidLists, ItemSystemUtility::vidLists)
        << "both references end on the one lists asset";
}

// One edit and the error it must cause. The skill table further down uses the same type.
struct BrokenItemFile {
    const char* what;
    const char* file;
    // An ECMAScript regex searched over the whole text, so literal braces and brackets need a
    // backslash.
    const char* pattern;
    const char* with;
    const char* expected;  // part of the logged error
};

// Each row leaves one thing wrong. For the repeated ID, the first "itemID": 2, becomes 1, so entry
// 1 clashes with entry 0 and the path names entry 1. The comma in that pattern keeps it from
// matching longer numbers that begin with 2.
const BrokenItemFile kBrokenItemFiles[] = {
    {"not JSON", "VIDItemListsV32", R"(\{)", "{{", "catalogue/VIDItemListsV32.json: /: not JSON"},
    {"a future version", "VIDItemListsV32", R"("version": 1)", R"("version": 2)",
     "catalogue/VIDItemListsV32.json: /version: version 2 is not supported"},
    {"a grade that is not a number", "VIDItemListsV32", R"("itemGrade": 0)", R"("itemGrade": "zero")",
     "catalogue/VIDItemListsV32.json: /autoItemWeapon/0/itemGrade: not an integer"},
    {"a grade outside 0 to 5", "VIDItemListsV32", R"("itemGrade": 0)", R"("itemGrade": 6)",
     "/autoItemWeapon/0/itemGrade: grade 6 is outside 0 to 5"},
    {"a misspelt field", "VIDItemListsV32", R"("weaponBaseStat")", R"("weaponBasestat")",
     "/autoItemWeapon/0/weaponBasestat: unknown field"},
    {"a stat field that does not exist", "VIDItemListsV32", R"("attackSpeed")", R"("attackSped")",
     "/autoItemWeapon/0/weaponBaseStat/attackSped: not a stat field"},
    {"an unknown weapon type", "VIDItemListsV32", R"("RAPIER")", R"("SABRE")",
     "/autoItemWeapon/0/weaponType: \"SABRE\" is not one of NONE, RAPIER"},
    {"an ID twice in one list", "VIDItemListsV32", R"("itemID": 2,)", R"("itemID": 1,)",
     "/autoItemWeapon/1/itemID: 1 appears twice in autoItemWeapon"},
    {"a definition missing from the registry", "VIDItemListsV32", R"("itemID": 20307,)",
     R"("itemID": 20308,)", "itemID: 20308 is not in usedIDs"},
    {"a missing list", "VIDItemListsV32", R"("autoItemBracelet")", R"("autoItemBraceletX")",
     "/autoItemBracelet: missing"},
    {"a negative price", "VIDItemListsV32", R"("Price": 100)", R"("Price": -100)",
     "/autoItemWeapon/0/sale/0/Price: a price is never negative"},
    {"a database naming other lists", "ItemDatabaseV32", R"("VIDItemListsV32")", R"("VIDItemListsV31")",
     "catalogue/ItemDatabaseV32.json: /autoVidLists: \"VIDItemListsV31\" is not the lists asset"},
};

TEST_F(CatalogueFiles, ABrokenItemFileIsReportedAndNothingLoads) {
    for (const BrokenItemFile& c : kBrokenItemFiles) {
        SCOPED_TRACE(c.what);
        // SetUp runs once for the whole loop. Without this reset the override of the previous case
        // would still be in force, and ReadShipped would copy files that are already broken.
        catalogue_testing::ForgetCatalogue();
        UseCopyWith(c.file, Replace(c.pattern, c.with));
        // Created inside the loop, so a line logged by an earlier case cannot satisfy this one.
        testing_support::LogCapture log;
        EXPECT_FALSE(ItemSystemUtility::LoadItemDatabase());
        EXPECT_TRUE(log.contains(c.expected)) << (log.lines.empty() ? "(nothing logged)" : log.lines.front());
        EXPECT_EQ(ItemSystemUtility::itemDatabase, nullptr);
        EXPECT_EQ(ItemSystemUtility::vidLists, nullptr);
        EXPECT_TRUE(DB_Item::itemWeapons().empty()) << "no list is built from half a catalogue";
        EXPECT_EQ(DB_Item::getItemEtc(0), nullptr);
    }
}

TEST_F(CatalogueFiles, EveryBadFieldOfAFileIsReportedInOneLoad) {
    // Two edits of different sorts in different lists: a wrong value type under weapons and a
    // renamed field under rings. Finding both errors after one load shows that reading goes on
    // past the first.
    UseCopyWith("VIDItemListsV32", [](std::string text) {
        text = std::regex_replace(text, std::regex(R"("itemGrade": 0)"), R"("itemGrade": "x")",
                                  std::regex_constants::format_first_only);
        return std::regex_replace(text, std::regex(R"("ringBaseStat")"), R"("ringStat")",
                                  std::regex_constants::format_first_only);
    });
    testing_support::LogCapture log;
    EXPECT_FALSE(ItemSystemUtility::LoadItemDatabase());
    EXPECT_TRUE(log.contains("/autoItemWeapon/0/itemGrade: not an integer"));
    EXPECT_TRUE(log.contains("/autoItemRing/0/ringStat: unknown field"));
}

TEST_F(CatalogueFiles, AMissingFileNamesItself) {
    // The catalogue folder exists but is empty, so the error concerns the file and not a missing
    // directory.
    std::filesystem::create_directories(dir_ / "catalogue");
    catalogue::SetAssetRootOverride(dir_.path());
    testing_support::LogCapture log;
    EXPECT_FALSE(SkillSystem::SkillSystemUtility::LoadSkillDatabase());
    EXPECT_TRUE(log.contains("catalogue/VIDSkillListsV32.json: /: cannot be read"));
    EXPECT_EQ(SkillSystem::SkillSystemUtility::skillDatabase, nullptr);
    EXPECT_TRUE(DB_Skill::getPassiveSkillList().empty());
}

TEST_F(CatalogueFiles, TheGameDoesNotStartOnABrokenCatalogue) {
    const std::filesystem::path game = std::filesystem::path(VELLMOOR_BINARY_DIR) / "apps" / "vellmoor";
    if (!std::filesystem::exists(game)) GTEST_SKIP() << "the game is not built";
    UseCopyWith("VIDSkillListsV32", Replace(R"("CHAPTER_01")", R"("CHAPTER_00")"));
    // Both the start and the data check fail on it.
    for (const char* options : {"--headless --frames 1", "--check-data"}) {
        // The override set in this process does not reach a child process, so the shell command
        // passes the folder through the environment. The single quotes keep paths with spaces in
        // one piece.
        const std::string command = "VELLMOOR_ASSETS='" + dir_.path().string() + "' '" + game.string() +
                                    "' " + options + " >/dev/null 2>&1";
        // std::system returns a wait status, which has to be tested with WIFEXITED before the exit
        // code can be taken from it. A shell reports 127 for a command it cannot find and 128 plus
        // the signal number for a killed one, so expecting exactly 1 tells a refusal from a crash.
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << options;
        EXPECT_EQ(WEXITSTATUS(status), 1) << options;
    }
}

// The edits keep the JSON well formed, so the field checks are what fail. Removing the chapter
// also removes the comma before it; one extra type at the front gives 77 types against 76 IDs; and
// 1e39 fits a double but exceeds the largest float, about 3.4e38.
const BrokenItemFile kBrokenSkillFiles[] = {
    {"a passive skill without its chapter", "VIDSkillListsV32", R"(,\s*"TARGET_CHAPTER": "CHAPTER_01")", "",
     "catalogue/VIDSkillListsV32.json: /autoPassiveSkill/0/TARGET_CHAPTER: missing"},
    {"a chapter that does not exist", "VIDSkillListsV32", R"("CHAPTER_01")", R"("CHAPTER_16")",
     "/autoPassiveSkill/0/TARGET_CHAPTER: \"CHAPTER_16\" is not one of CHAPTER_01"},
    {"a level above the highest level", "VIDSkillListsV32", R"("skillLevel": 1)", R"("skillLevel": 2)",
     "/autoActiveSkill/0/skillLevel: 2 is outside 0 to maxSkillLevel"},
    {"an unknown buff effect", "VIDSkillListsV32", R"("skillEffect": "ADD_ALL_DAMAGE")",
     R"("skillEffect": "ALL_DAMAGE")", "/autoBuffSkill/0/buffSkillEffect/skillEffect: \"ALL_DAMAGE\""},
    {"an ID used by two skills", "VIDSkillListsV32", R"("skill_ID": -1701305940)",
     R"("skill_ID": -1031847100)",
     "/autoActiveSkill/1/skill_ID: -1031847100 is also the ID of /autoActiveSkill/0"},
    {"a registry of uneven length", "VIDSkillListsV32", R"("typesOfUsedIDs": \[)",
     R"("typesOfUsedIDs": ["BuffSkill",)", "/typesOfUsedIDs: holds 77 types for 76 used IDs"},
    {"a vector with one number", "VIDSkillListsV32", R"("momentumVelocity": \[\s*0,\s*14\s*\])",
     R"("momentumVelocity": [14])", "/autoActiveSkill/3/momentumVelocity: not a pair of numbers"},
    {"a vector beyond the float range", "VIDSkillListsV32", R"("momentumVelocity": \[\s*0,\s*14\s*\])",
     R"("momentumVelocity": [0, 1e39])", "/autoActiveSkill/3/momentumVelocity: outside the float range"},
};

TEST_F(CatalogueFiles, ABrokenSkillFileIsReportedAndNothingLoads) {
    for (const BrokenItemFile& c : kBrokenSkillFiles) {
        SCOPED_TRACE(c.what);
        // Needed before the copy for the same reason as in the item loop: the shipped texts must
        // be read from the real root.
        catalogue_testing::ForgetCatalogue();
        UseCopyWith(c.file, Replace(c.pattern, c.with));
        testing_support::LogCapture log;
        EXPECT_FALSE(SkillSystem::SkillSystemUtility::LoadSkillDatabase());
        EXPECT_TRUE(log.contains(c.expected)) << (log.lines.empty() ? "(nothing logged)" : log.lines.front());
        EXPECT_EQ(SkillSystem::SkillSystemUtility::skillDatabase, nullptr);
        EXPECT_EQ(SkillSystem::SkillSystemUtility::vidLists, nullptr);
        EXPECT_TRUE(DB_Skill::getActiveSkillList().empty());
    }
}

}  // namespace
