#pragma once
// A sound source on a scene object: a clip, its volume and looping, play from
// the start, stop, and one-shots that mix with what the source plays. Volume
// changes reach the playing sound at the end of the frame. A source that is
// switched off or destroyed stops.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/audio/AudioDevice.h"

namespace engine {

class AudioSource : public Component {
  public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1;  // 0 … 1
    bool loop = false;
    bool playOnAwake = true;

    void Play();
    void Stop();
    // Plays a clip once at volume × volumeScale without stopping anything; a
    // product above 1 sounds at full volume.
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1);
    // The clip or any one-shot of this source is still sounding.
    bool isPlaying() const;
    // A number naming this source in the device's record.
    int sourceId() const { return id_; }
    // The device's voice of the clip started by Play (0: none).
    VoiceId playingVoice() const { return main_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }
    void LateUpdate() override;

  private:
    float clampedVolume() const;
    int id_ = 0;
    VoiceId main_ = 0;
    float sentVolume_ = -1;
    std::vector<VoiceId> shots_;
    static constexpr size_t kPruneShotsAtLeast = 16;
    size_t pruneShotsAt_ = kPruneShotsAtLeast;
};

}  // namespace engine
