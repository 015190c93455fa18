#include "engine/audio/AudioSource.h"

#include <algorithm>

namespace engine {
namespace {
int nextSourceId = 1;
}

void AudioSource::Awake() {
    id_ = nextSourceId++;
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

float AudioSource::clampedVolume() const {
    return std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::Play() {
    if (main_) audio().stop(main_);
    main_ = 0;
    if (!clip) return;
    sentVolume_ = clampedVolume();
    main_ = audio().play(*clip, sentVolume_, loop, id_, false);
}

void AudioSource::Stop() {
    if (main_) audio().stop(main_);
    main_ = 0;
    for (VoiceId v : shots_) audio().stop(v);
    shots_.clear();
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    if (!oneShot) return;
    // Ended one-shots are forgotten in batches, so a source mixing many at once
    // does not scan them all on every play.
    if (shots_.size() >= pruneShotsAt_) {
        std::erase_if(shots_, [](VoiceId v) { return !audio().isPlaying(v); });
        pruneShotsAt_ = std::max<size_t>(kPruneShotsAtLeast, 2 * shots_.size());
    }
    // Passed on as asked (the record keeps it); the mixer plays anything above 1 at full volume.
    float v = std::max(0.0f, clampedVolume() * volumeScale);
    if (VoiceId id = audio().play(*oneShot, v, false, id_, true)) shots_.push_back(id);
}

bool AudioSource::isPlaying() const {
    if (main_ && audio().isPlaying(main_)) return true;
    return std::any_of(shots_.begin(), shots_.end(), [](VoiceId v) { return audio().isPlaying(v); });
}

void AudioSource::LateUpdate() {
    if (main_ && clampedVolume() != sentVolume_) {
        sentVolume_ = clampedVolume();
        audio().setVolume(main_, sentVolume_);
    }
}

}  // namespace engine
