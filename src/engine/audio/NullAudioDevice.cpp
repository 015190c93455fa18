/*
 * Stands in for real sound output by keeping a log of plays and a table of voices whose end is
 * worked out from the clock. Nothing runs in the background: a voice counts as playing or ended at
 * the moment isPlaying() asks.
 */
#include "engine/audio/NullAudioDevice.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/Time.h"

namespace engine {

// Declare a clip before its first loadClip(), because the base class keeps the earlier result,
// even a null one.
void NullAudioDevice::addClip(std::string path, float length, int64_t bytes) {
    declared_[std::move(path)] = {length, bytes};
}

std::shared_ptr<AudioClip> NullAudioDevice::decode(std::string_view resourcePath) {
    auto clip = std::make_shared<AudioClip>();
    clip->path = std::string(resourcePath);
    if (auto it = declared_.find(resourcePath); it != declared_.end()) {
        clip->length = it->second.length;
        clip->bytes = it->second.bytes;
        return clip;
    }
    if (auto file = findAudioAsset(resourcePath)) {
        clip->length = 1;  // the null device does not decode; a second stands for any file
        // With an error code, a failed size query gives 0 bytes instead of throwing.
        std::error_code ec;
        const auto size = std::filesystem::file_size(*file, ec);
        clip->bytes = ec ? 0 : static_cast<int64_t>(size);
        return clip;
    }
    return nullptr;
}

VoiceId NullAudioDevice::play(const AudioClip& clip, float volume, bool loop, int source, bool oneShot) {
    double now = Time::unscaledTime();
    played_.push_back({clip.path, volume, loop, source, oneShot, now});
    // Ended voices are forgotten in batches; the next batch waits until the
    // table has doubled, so many voices sounding at once cost no scan per play.
    if (voices_.size() >= pruneAt_) {
        std::erase_if(voices_, [&](const auto& kv) { return !isPlaying(kv.first); });
        // If 100 voices survive, the next scan waits for at least 200.
        pruneAt_ = std::max<size_t>(kPruneAtLeast, 2 * voices_.size());
    }
    VoiceId id = next_++;
    voices_[id] = {clip.length, volume, loop, now};
    return id;
}

void NullAudioDevice::stop(VoiceId voice) {
    // Only marks the voice; its entry stays until a later play() prunes it.
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.stopped = true;
}

void NullAudioDevice::setVolume(VoiceId voice, float volume) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

float NullAudioDevice::volumeOf(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? 0 : it->second.volume;
}

bool NullAudioDevice::isPlaying(VoiceId voice) const {
    auto it = voices_.find(voice);
    // A pruned or unknown id reads as not playing, so callers may keep old ids.
    if (it == voices_.end() || it->second.stopped) return false;
    if (it->second.loop) return true;
    // A one-second clip started at 5.0 has ended at exactly 6.0.
    return Time::unscaledTime() - it->second.start < it->second.length;
}

}  // namespace engine
