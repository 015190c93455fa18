#include "engine/LoadedAssets.h"

#include <algorithm>
#include <array>

namespace engine {

std::string_view assetTypeName(AssetType type) {
    return type == AssetType::Texture ? "Texture" : "AudioClip";
}

int32_t LoadedAssets::add(AssetType type, std::string name, int64_t bytes, Release release) {
    const int32_t id = next_++;
    entries_.emplace(id, Entry{{type, std::move(name), id, bytes}, std::move(release)});
    return id;
}

void LoadedAssets::remove(int32_t instanceId) {
    entries_.erase(instanceId);
}

std::vector<LoadedAsset> LoadedAssets::list(AssetType type) const {
    std::vector<LoadedAsset> out;
    for (const auto& [id, entry] : entries_)
        if (entry.asset.type == type) out.push_back(entry.asset);
    return out;
}

size_t LoadedAssets::count(AssetType type) const {
    return static_cast<size_t>(std::count_if(
        entries_.begin(), entries_.end(), [type](const auto& kv) { return kv.second.asset.type == type; }));
}

bool LoadedAssets::release(int32_t instanceId) {
    auto it = entries_.find(instanceId);
    if (it == entries_.end()) return false;
    // Out of the table before the owner runs: its release may unregister or load again.
    Release release = std::move(it->second.release);
    entries_.erase(it);
    if (release) release();
    return true;
}

LoadedAssets& loadedAssets() {
    // Never destroyed: backends held in statics (the audio device) unregister
    // their assets when they go at exit, whatever the order statics end in.
    static auto* registry = new LoadedAssets();
    return *registry;
}

std::string assetNameOf(std::string_view resourcePath) {
    std::string_view name = resourcePath.substr(resourcePath.rfind('/') + 1);
    static constexpr std::array<std::string_view, 5> kExtensions = {".png", ".ogg", ".wav", ".mp3", ".flac"};
    for (std::string_view ext : kExtensions)
        if (name.size() > ext.size() && name.ends_with(ext))
            return std::string(name.substr(0, name.size() - ext.size()));
    return std::string(name);
}

}  // namespace engine
