/*
 * Reads asset files as text once their path is accepted, and words load errors as one line.
 */
#include "engine/anim/AnimationAssets.h"

#include "engine/data/ResourcePath.h"
#include "engine/device/AssetRoot.h"

namespace engine {

// Empty parts are left out; a full message reads: a.json: clips.run: field "length": reason.
std::string AssetError::describe() const {
    std::string s = file;
    if (!path.empty()) s += ": " + path;
    if (!field.empty()) s += ": field \"" + field + "\"";
    return s + ": " + reason;
}

std::optional<std::string> readAssetText(std::string_view path, AssetError& error) {
    // Set before the checks so both failures name the file.
    error.file = std::string(path);
    if (!data::isSafeResourcePath(path)) {
        error.reason = "not a path inside the asset folder";
        return std::nullopt;
    }
    std::optional<std::string> text = readFileText(assetRoot() + "/" + std::string(path));
    if (!text) error.reason = "cannot be opened";
    return text;
}

}  // namespace engine
