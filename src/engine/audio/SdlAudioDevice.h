#pragma once
// Sound through SDL_mixer: every voice is a mixer channel, so a source can
// mix several one-shots. A voice takes a free channel and joins its source's
// channel group. 128 channels cover the ten-source effect pool in its busiest
// bursts (well over a hundred overlapping one-shots spread over the ten)
// beside the music sources. Should every channel be taken, the asking source's
// own oldest voice gives way to the new one; a source holding none is dropped.
#include <memory>

#include "engine/audio/AudioDevice.h"

namespace engine {

class SdlAudioDevice : public AudioDevice {
  public:
    static constexpr int kChannels = 128;
    // Null when no audio output can be opened.
    static std::unique_ptr<SdlAudioDevice> open();
    ~SdlAudioDevice() override;

    VoiceId play(const AudioClip& clip, float volume, bool loop, int source, bool oneShot) override;
    void stop(VoiceId voice) override;
    void setVolume(VoiceId voice, float volume) override;
    bool isPlaying(VoiceId voice) const override;

  protected:
    std::shared_ptr<AudioClip> decode(std::string_view resourcePath) override;

  private:
    SdlAudioDevice() = default;
    // A voice is a channel and the play count of that channel, so a reused channel
    // does not answer for an earlier voice.
    int channelOf(VoiceId voice) const;
    std::vector<int> generation_ = std::vector<int>(kChannels, 0);
};

}  // namespace engine
