/*
 * Loads the JSON files under the library's asset root, prints a line for each failure and returns
 * how many there were. Templates and scene entries are built into a scratch scene and destroyed at
 * once; atlas and animation files go to checkOtherDataFile. Order matters for ui: files without
 * "roots" are set aside and judged only after the entries have loaded, because they pass by having
 * been parsed along the way. A DataError is counted and the run goes on, so one pass can report
 * many broken files.
 */
#include "engine/data/CheckData.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <ostream>
#include <set>
#include <vector>

#include "engine/Json.h"
#include "engine/data/EngineParts.h"
#include "engine/device/AssetRoot.h"

namespace engine::data {

namespace fs = std::filesystem;

namespace {

// Asset-relative names of the .json files under a folder, sorted.
std::vector<std::string> jsonFiles(const std::string& root, const std::string& folder) {
    std::vector<std::string> out;
    std::error_code ec;
    fs::path base = fs::path(root) / folder;
    // A folder that does not exist gives an empty list, not an error.
    if (!fs::is_directory(base, ec)) return out;
    for (auto it = fs::recursive_directory_iterator(base, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file() && it->path().extension() == ".json")
            out.push_back(fs::relative(it->path(), root).generic_string());
    // Directory iteration has no set order; sorting keeps the error lines in the same order from
    // run to run.
    std::sort(out.begin(), out.end());
    return out;
}

bool isSceneEntry(const std::string& root, const std::string& file) {
    JsonParseResult r = ParseJson(readFileText(root + "/" + file).value_or(""));
    // A file that does not parse is loaded as an entry, so its error is reported.
    return !r || !r.value->is_object() || r.value->contains("roots");
}

}  // namespace

int checkData(DataLibrary& library, std::ostream& report, std::ostream& errors, bool requireGameScene) {
    const std::string& root = library.assetRoot();
    int failures = 0;
    size_t files = 0;
    // The walks below meet only files that exist, so a missing scene has to be asked for by name.
    if (requireGameScene && !library.fileExists(std::string(kGameSceneFile))) {
        ++failures;
        errors << "error: " << kGameSceneFile << ": /: the game's scene is missing\n";
    }
    Scene scratch;
    auto load = [&](const std::string& file, bool isTemplate) {
        ++files;
        try {
            // templateTree takes the name without "templates/" (10 characters) and ".json" (5):
            // "templates/Hit.json" has 18, so 18 - 10 - 5 = 3 are kept, "Hit".
            std::shared_ptr<const TreeFile> tree =
                isTemplate ? library.templateTree(file.substr(10, file.size() - 10 - 5)) : library.tree(file);
            for (GameObject* o : library.build(*tree, scratch, nullptr, false)) scratch.DestroyImmediate(o);
        } catch (const DataError& e) {
            ++failures;
            errors << "error: " << e.what() << "\n";
        }
    };
    for (const std::string& file : jsonFiles(root, "templates")) load(file, true);
    std::vector<std::string> parts;
    for (const std::string& file : jsonFiles(root, "ui")) {
        if (isSceneEntry(root, file))
            load(file, false);
        else
            parts.push_back(file);
    }
    for (const std::string& file : parts) {
        ++files;
        if (!library.wasParsed(file)) {
            ++failures;
            errors << "error: " << file << ": /: no scene file includes this file\n";
        }
    }
    for (const char* folder : {"atlas", "anim"})
        for (const std::string& file : jsonFiles(root, folder)) {
            ++files;
            if (std::string problem = checkOtherDataFile(root, file); !problem.empty()) {
                ++failures;
                errors << "error: " << problem << "\n";
            }
        }
    std::error_code ec;
    std::set<std::string> known = {"templates", "ui", "atlas", "anim"};
    if (fs::is_directory(root, ec))
        for (auto& entry : fs::directory_iterator(root, ec)) {
            std::string name = entry.path().filename().string();
            if (entry.is_directory() && !known.count(name))
                report << "note: " << name << "/ is checked by its own loader, not here\n";
        }
    // A missing game scene adds a failure but no file, so an empty root can report 0 files and 1
    // error.
    report << "checked " << files << " data files under " << root << ": " << failures
           << (failures == 1 ? " error" : " errors") << "\n";
    return failures;
}

// The count is folded to 0 or 1 because many systems keep only the low 8 bits of an exit status,
// where 256 errors would read as success.
int checkGameData() {
    return checkData(library(), std::cout, std::cerr, true) == 0 ? 0 : 1;
}

}  // namespace engine::data
