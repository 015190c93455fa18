/*
 * Holds the one device in use and, for every device, a cache of clips by resource path. loadClip()
 * asks the device's decode() only on a cache miss and lists what it loaded in the loaded-asset
 * registry.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/LoadedAssets.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/device/AssetRoot.h"

namespace engine {
namespace {
std::unique_ptr<AudioDevice>& current() {
    static std::unique_ptr<AudioDevice> d = std::make_unique<NullAudioDevice>();
    return d;
}
}  // namespace

std::shared_ptr<AudioClip> AudioDevice::loadClip(std::string_view resourcePath) {
    if (auto it = clips_.find(resourcePath); it != clips_.end()) return it->second.clip;
    // A null clip is cached as well, with id 0, so a missing file is looked for once until
    // unloadAll().
    Cached cached{decode(resourcePath), 0};
    if (cached.clip) {
        // The release callback holds this device, so the entry must be removed before the device
        // is gone; unloadAll() does that.
        cached.assetId =
            loadedAssets().add(AssetType::AudioClip, assetNameOf(resourcePath), cached.clip->bytes,
                               [this, path = std::string(resourcePath)] { clips_.erase(path); });
    }
    return clips_.emplace(std::string(resourcePath), std::move(cached)).first->second.clip;
}

void AudioDevice::unloadAll() {
    for (const auto& [path, cached] : clips_)
        if (cached.assetId) loadedAssets().remove(cached.assetId);
    clips_.clear();
}

AudioDevice& audio() {
    return *current();
}

void setAudioDevice(std::unique_ptr<AudioDevice> device) {
    current() = device ? std::move(device) : std::make_unique<NullAudioDevice>();
}

NullAudioDevice& useNullAudio() {
    // Keeps a null device already in use, along with its record.
    if (auto* n = dynamic_cast<NullAudioDevice*>(current().get())) return *n;
    setAudioDevice(nullptr);
    return static_cast<NullAudioDevice&>(*current());
}

std::optional<std::string> findAudioAsset(std::string_view resourcePath) {
    if (auto file = findAsset(resourcePath, {".ogg", ".wav", ".mp3", ".flac"})) return file;
    return findAssetUnder(generatedAssetRoot(), resourcePath, {".wav"});
}

}  // namespace engine
