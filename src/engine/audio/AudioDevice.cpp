#include "engine/audio/AudioDevice.h"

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
    if (auto it = clips_.find(resourcePath); it != clips_.end()) return it->second;
    std::shared_ptr<AudioClip> clip = decode(resourcePath);
    clips_.emplace(std::string(resourcePath), clip);
    return clip;
}

size_t AudioDevice::loadedClipCount() const {
    size_t n = 0;
    for (const auto& [path, clip] : clips_) n += clip ? 1 : 0;
    return n;
}

AudioDevice& audio() {
    return *current();
}

void setAudioDevice(std::unique_ptr<AudioDevice> device) {
    current() = device ? std::move(device) : std::make_unique<NullAudioDevice>();
}

NullAudioDevice& useNullAudio() {
    if (auto* n = dynamic_cast<NullAudioDevice*>(current().get())) return *n;
    setAudioDevice(nullptr);
    return static_cast<NullAudioDevice&>(*current());
}

std::optional<std::string> findAudioAsset(std::string_view resourcePath) {
    if (auto file = findAsset(resourcePath, {".ogg", ".wav", ".mp3", ".flac"})) return file;
    return findAssetUnder(generatedAssetRoot(), resourcePath, {".wav"});
}

}  // namespace engine
