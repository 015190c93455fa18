#pragma once
// Every texture and sound clip the platform holds loaded, each with its name,
// an instance id, its size in bytes and a release. Backends register what
// they load and unregister what they free on their own; diagnostics list the
// assets of a type and release one by its id. The SDL backends measure their
// textures' pixel bytes and their mixer chunks' sample bytes; the null
// backends hold no data and report the size they were given.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AssetType { Texture, AudioClip };

// The type's name as diagnostics write it: "Texture", "AudioClip".
std::string_view assetTypeName(AssetType type);

struct LoadedAsset {
    AssetType type = AssetType::Texture;
    std::string name;  // the file name, without its folders and extension
    int32_t instanceId = 0;
    int64_t bytes = 0;
};

class LoadedAssets {
  public:
    // Drops the asset's loaded data at its owner; a later use loads it again.
    using Release = std::function<void()>;

    // Registers a loaded asset; returns its instance id (never 0, never reused).
    int32_t add(AssetType type, std::string name, int64_t bytes, Release release);
    // The owner let the asset go itself (a cache cleared, a backend closed).
    void remove(int32_t instanceId);
    // The loaded assets of a type, in the order they were loaded.
    std::vector<LoadedAsset> list(AssetType type) const;
    size_t count(AssetType type) const;
    // Has the owner drop the asset; false when the id names no loaded asset.
    bool release(int32_t instanceId);

  private:
    struct Entry {
        LoadedAsset asset;
        Release release;
    };
    std::map<int32_t, Entry> entries_;  // by id, so in loading order
    int32_t next_ = 1;
};

// The registry of the process.
LoadedAssets& loadedAssets();

// The name an asset loaded by a resource path goes by: the path's last
// segment, without a file extension the loaders know.
std::string assetNameOf(std::string_view resourcePath);

}  // namespace engine
