#include "engine/data/AtlasFiles.h"

#include <map>
#include <mutex>
#include <optional>

#include "engine/device/AssetRoot.h"
#include "engine/render/Atlas.h"

namespace engine::data {

namespace {

struct Parsed {
    std::string text;  // the file's text when it was parsed
    std::string file;  // the name its errors give
    std::optional<Atlas> atlas;
    std::string error;  // when it did not parse
};

std::mutex& keptMutex() {
    static std::mutex mutex;
    return mutex;
}

// By the file's full path; only under keptMutex().
std::map<std::string, Parsed, std::less<>>& kept() {
    static std::map<std::string, Parsed, std::less<>> parsed;
    return parsed;
}

// The file's parse as its text stands now; null when it cannot be read.
// Only under keptMutex().
const Parsed* parsedNow(const std::string& path, const std::string& file) {
    std::optional<std::string> text = readFileText(path);
    if (!text) {
        kept().erase(path);
        return nullptr;
    }
    Parsed& p = kept()[path];
    if (p.atlas || !p.error.empty())
        if (p.file == file && p.text == *text) return &p;
    p = Parsed{};
    try {
        p.atlas = parseAtlas(*text, file);
    } catch (const AtlasError& e) {
        p.error = e.what();
    }
    p.text = std::move(*text);
    p.file = file;
    return &p;
}

}  // namespace

bool atlasFileSpriteProblem(const std::string& path, std::string_view atlas, std::string_view sprite,
                            std::string& problem) {
    std::lock_guard lock(keptMutex());
    const Parsed* p = parsedNow(path, "atlas/" + std::string(atlas) + ".json");
    if (!p) return false;
    if (!p->atlas)
        problem = "the atlas is broken: " + p->error;
    else if (p->atlas->find(sprite))
        problem.clear();
    else
        problem = "the atlas \"" + std::string(atlas) + "\" has no sprite \"" + std::string(sprite) + "\"";
    return true;
}

bool atlasFileProblem(const std::string& path, const std::string& file, std::string& problem) {
    std::lock_guard lock(keptMutex());
    const Parsed* p = parsedNow(path, file);
    if (!p) return false;
    problem = p->atlas ? std::string() : p->error;
    return true;
}

}  // namespace engine::data
