#include "engine/anim/AnimationAssets.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace engine {

namespace {
std::string& rootOverride() {
    static std::string root;
    return root;
}
}  // namespace

std::string AssetError::describe() const {
    std::string s = file;
    if (!path.empty()) s += ": " + path;
    if (!field.empty()) s += ": field \"" + field + "\"";
    return s + ": " + reason;
}

std::string assetRoot() {
    if (!rootOverride().empty()) return rootOverride();
    if (const char* env = std::getenv("VELLMOOR_ASSETS"); env && *env) return env;
    return "assets";
}

void setAssetRootOverride(std::string root) {
    rootOverride() = std::move(root);
}

std::optional<std::string> readAssetText(std::string_view path, AssetError& error) {
    error.file = std::string(path);
    if (path.empty() || path.find("..") != std::string_view::npos || path.front() == '/') {
        error.reason = "not a path inside the asset folder";
        return std::nullopt;
    }
    std::ifstream in(assetRoot() + "/" + std::string(path), std::ios::binary);
    if (!in) {
        error.reason = "cannot be opened";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace engine
