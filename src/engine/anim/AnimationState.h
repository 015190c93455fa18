#pragma once
// Clips playing on numbered tracks of one skeleton.
//
// setAnimation replaces what plays on a track (queued entries too) and starts
// the clip from its beginning. addAnimation queues a clip behind the last one
// on the track: it starts `delay` seconds after the entry before it started,
// or, for a delay of 0 or less, when that entry has played one pass plus the
// delay. On an empty track it starts after `delay`. Both return the new
// entry, or null when the skeleton has no such clip (nothing changes then).
//
// An entry's track time is clip time: real time times the state's and the
// entry's time scale. An entry is complete once it has played one full pass,
// looping or not; a clip that does not loop then holds its last pose.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonData.h"

namespace engine {

class TrackEntry {
  public:
    const std::string& animationName() const { return clip_->name; }
    const AnimationClip& clip() const { return *clip_; }
    int trackIndex() const { return track_; }
    bool loop = false;
    float timeScale = 1.0f;
    float animationStart = 0;
    float animationEnd = 0;  // the clip's length unless changed
    float delay = 0;

    float trackTime() const { return trackTime_; }
    void setTrackTime(float t) { trackTime_ = t; }
    // One pass, in clip seconds.
    float duration() const { return animationEnd - animationStart; }
    bool isComplete() const { return trackTime_ >= duration(); }
    // Where in the clip the pose is now.
    float animationTime() const;

    // Called as the entry plays: each completed pass, each event it passes.
    std::function<void(TrackEntry&)> onComplete;
    std::function<void(TrackEntry&, const ClipEvent&)> onEvent;

  private:
    friend class AnimationState;
    std::shared_ptr<const SkeletonData> data_;  // keeps clip_ alive when the state takes other data
    const AnimationClip* clip_ = nullptr;
    int track_ = 0;
    float trackTime_ = 0;
    float realElapsed_ = 0;  // seconds since it became current
    bool started_ = false;   // false while a first entry waits out its delay
};

class AnimationState {
  public:
    explicit AnimationState(std::shared_ptr<const SkeletonData> data = nullptr) : data_(std::move(data)) {}
    void setData(std::shared_ptr<const SkeletonData> data);
    const SkeletonData* data() const { return data_.get(); }

    std::shared_ptr<TrackEntry> setAnimation(int track, std::string_view name, bool loop);
    std::shared_ptr<TrackEntry> addAnimation(int track, std::string_view name, bool loop, float delay);
    void clearTrack(int track);
    void clearTracks();
    // The entry playing on the track (or waiting out its delay), null when none.
    std::shared_ptr<TrackEntry> current(int track) const;

    void update(float dt);
    float timeScale = 1.0f;

    // Called for every entry, after the entry's own listeners.
    std::function<void(TrackEntry&)> onComplete;
    std::function<void(TrackEntry&, const ClipEvent&)> onEvent;

  private:
    struct Track {
        std::shared_ptr<TrackEntry> current;
        std::vector<std::shared_ptr<TrackEntry>> queue;
    };
    std::shared_ptr<TrackEntry> makeEntry(int track, std::string_view name, bool loop);
    Track& track(int index);
    void advance(TrackEntry& e, float dt);

    std::shared_ptr<const SkeletonData> data_;
    std::vector<Track> tracks_;
};

}  // namespace engine
