#pragma once
// Loading of the animation data files (clip tables, sprite frame lists).
//
// Files live under the asset root (engine/device/AssetRoot.h) and are named
// by their path below it,
// e.g. "anim/hero.skeleton.json". An error names the file, the place inside
// it (a dotted path such as "clips.attack.events[1]") and the field.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct AssetError {
    std::string file;
    std::string path;   // inside the file; empty for the file as a whole
    std::string field;  // empty when the error is not about one field
    std::string reason;
    std::string describe() const;
};

template <class T>
struct AssetResult {
    std::shared_ptr<const T> value;
    AssetError error;
    explicit operator bool() const { return value != nullptr; }
};

// The whole file at the asset path, or nullopt with `error` filled.
std::optional<std::string> readAssetText(std::string_view path, AssetError& error);

}  // namespace engine
