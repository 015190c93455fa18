#pragma once
// Loading of the animation data files (clip tables, sprite frame lists).
//
// Files live under the asset root (engine/device/AssetRoot.h) and are named
// by their path below it,
// e.g. "anim/hero.skeleton.json". An error names the file, the place inside
// it (a dotted path such as "clips.attack.events[1]") and the field.
#include <functional>
#include <map>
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

// T::parse of the file at `path`, read once and shared by later calls. A
// failure is not kept, so a fixed file loads on the next call.
template <class T>
AssetResult<T> loadAssetOnce(std::string_view path) {
    static std::map<std::string, AssetResult<T>, std::less<>> cache;
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    AssetResult<T> result;
    std::optional<std::string> text = readAssetText(path, result.error);
    if (!text) return result;
    result = T::parse(*text, path);
    if (result) cache.emplace(std::string(path), result);
    return result;
}

}  // namespace engine
