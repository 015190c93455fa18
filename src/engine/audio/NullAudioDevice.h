#pragma once
// Plays nothing; records every play. A clip exists when its file exists under
// the assets, or when a test declared it. A voice counts as playing for the
// clip's length (looping: until stopped), measured in the scene's real time.
// A clip read from a file reports the file's size to the asset registry.
#include "engine/audio/AudioDevice.h"

namespace engine {

class NullAudioDevice : public AudioDevice {
  public:
    struct Played {
        std::string clip;
        float volume;
        bool loop;
        int source;
        bool oneShot;
        double at;  // real seconds of the scene
    };

    // Declares a clip at a resource path (no file needed), with the size the
    // asset registry reports for it.
    void addClip(std::string path, float length, int64_t bytes = 0);

    VoiceId play(const AudioClip& clip, float volume, bool loop, int source, bool oneShot) override;
    void stop(VoiceId voice) override;
    void setVolume(VoiceId voice, float volume) override;
    bool isPlaying(VoiceId voice) const override;

    const std::vector<Played>& played() const { return played_; }
    float volumeOf(VoiceId voice) const;
    void clearRecord() { played_.clear(); }

  protected:
    std::shared_ptr<AudioClip> decode(std::string_view resourcePath) override;

  private:
    struct Voice {
        float length;
        float volume;
        bool loop;
        double start;
        bool stopped = false;
    };
    struct Declared {
        float length;
        int64_t bytes;
    };
    std::map<std::string, Declared, std::less<>> declared_;
    std::map<VoiceId, Voice> voices_;
    std::vector<Played> played_;
    VoiceId next_ = 1;
    static constexpr size_t kPruneAtLeast = 256;
    size_t pruneAt_ = kPruneAtLeast;
};

// The current device as the null device, installing one when another is in use.
NullAudioDevice& useNullAudio();

}  // namespace engine
