#pragma once
// The sound output. Clips are loaded by resource path and kept; sources
// (AudioSource components) start voices on the device. The null device
// plays nothing and records what was played, so tests can read it; the SDL
// mixer device is installed by the window. Tests never need the SDL one.
// Every clip in the cache is listed in the loaded-asset registry
// (engine/LoadedAssets.h); its release makes the cache forget the clip, so
// the next load reads it again while sources still holding it play on.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioDevice;

struct AudioClip {
    std::string path;        // resource path it was loaded by
    float length = 0;        // seconds
    int64_t bytes = 0;       // sample bytes (the null device: as declared, else the file's size)
    void* native = nullptr;  // the device's own data (a mixer chunk)
};

using VoiceId = int;  // 0: no voice

class AudioDevice {
  public:
    AudioDevice() = default;
    virtual ~AudioDevice() { unloadAll(); }
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // A clip by resource path, loaded once and kept; null when there is none.
    std::shared_ptr<AudioClip> loadClip(std::string_view resourcePath);
    void unloadAll();

    // source: a number that names the playing source (for the record).
    virtual VoiceId play(const AudioClip& clip, float volume, bool loop, int source, bool oneShot) = 0;
    virtual void stop(VoiceId voice) = 0;
    virtual void setVolume(VoiceId voice, float volume) = 0;
    virtual bool isPlaying(VoiceId voice) const = 0;

  protected:
    // Loads the file behind a resource path; null when missing or unreadable.
    virtual std::shared_ptr<AudioClip> decode(std::string_view resourcePath) = 0;

  private:
    struct Cached {
        std::shared_ptr<AudioClip> clip;  // null: known missing
        int32_t assetId = 0;              // its entry in the loaded-asset registry
    };
    std::map<std::string, Cached, std::less<>> clips_;
};

// The device in use (the null device unless another was installed).
AudioDevice& audio();
// Installs a device; null puts a fresh null device back.
void setAudioDevice(std::unique_ptr<AudioDevice> device);

// The sound file for a resource path: the path as it stands, else with the
// first of .ogg, .wav, .mp3 and .flac that exists; under the asset root first,
// then under the generated tree (placeholder clips made by the build).
std::optional<std::string> findAudioAsset(std::string_view resourcePath);

}  // namespace engine
