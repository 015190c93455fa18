#include "engine/anim/AnimationAssets.h"

#include <fstream>
#include <sstream>

#include "engine/data/ResourcePath.h"
#include "engine/device/AssetRoot.h"

namespace engine {

std::string AssetError::describe() const {
    std::string s = file;
    if (!path.empty()) s += ": " + path;
    if (!field.empty()) s += ": field \"" + field + "\"";
    return s + ": " + reason;
}

std::optional<std::string> readAssetText(std::string_view path, AssetError& error) {
    error.file = std::string(path);
    if (!data::isSafeResourcePath(path)) {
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
