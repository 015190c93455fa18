/*
 * Keeps two folder paths for the life of the process and turns a resource path into an existing
 * file below one of them. Each path is settled on first use, from the environment or else a
 * build-time constant, and the setters overwrite the same stored string that the getters return by
 * reference. findAsset reads the root on each call, so a changed root applies from the next
 * lookup.
 */
#include "engine/device/AssetRoot.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/data/ResourcePath.h"

namespace engine {
namespace {

std::string& rootStorage() {
    static std::string root = [] {
        // An empty variable counts as unset. It is read once, so later changes to the environment
        // have no effect.
        if (const char* env = std::getenv("VELLMOOR_ASSETS"); env && *env) return std::string(env);
        return std::string(VELLMOOR_SOURCE_DIR) + "/assets";
    }();
    return root;
}

std::string& generatedRootStorage() {
    static std::string root = [] {
        if (const char* env = std::getenv("VELLMOOR_GENERATED_ASSETS"); env && *env) return std::string(env);
        return std::string(VELLMOOR_GENERATED_ASSETS_DIR);
    }();
    return root;
}

bool isFile(const std::string& p) {
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec);
}

}  // namespace

const std::string& assetRoot() {
    return rootStorage();
}
void setAssetRoot(std::string directory) {
    rootStorage() = std::move(directory);
}

const std::string& generatedAssetRoot() {
    return generatedRootStorage();
}
void setGeneratedAssetRoot(std::string directory) {
    generatedRootStorage() = std::move(directory);
}

std::optional<std::string> findAsset(std::string_view resourcePath,
                                     std::initializer_list<std::string_view> extensions) {
    return findAssetUnder(assetRoot(), resourcePath, extensions);
}

std::optional<std::string> findAssetUnder(const std::string& root, std::string_view resourcePath,
                                          std::initializer_list<std::string_view> extensions) {
    // Checked before the path is joined to the root, so a refused path never reaches the file
    // system.
    if (!data::isSafeResourcePath(resourcePath)) return std::nullopt;
    std::string base = root + "/" + std::string(resourcePath);
    if (isFile(base)) return base;
    for (std::string_view ext : extensions) {
        // Extensions are appended as given and must bring their own dot: "atlas/Common" with
        // ".png" tries atlas/Common.png below the root.
        std::string candidate = base + std::string(ext);
        if (isFile(candidate)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> readFileText(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace engine
