/*
 * Plays clips on numbered tracks and reports events and finished passes to listeners. makeEntry
 * builds an entry, setAnimation or addAnimation places it, and update moves each track's current
 * entry on through advance, then hands over to queued entries that are due. Listeners run in the
 * middle of update and may change the tracks, so update holds its entry by shared pointer and
 * looks the track up again after each advance.
 */
#include "engine/anim/AnimationState.h"

#include <cmath>
#include <limits>

namespace engine {

float TrackEntry::animationTime() const {
    float d = duration();
    // An empty pass would make fmod divide by zero. With a pass of 1, track time 2.5 gives start +
    // 0.5 when looping and the end when not.
    if (d <= 0) return animationStart;
    if (loop) return animationStart + std::fmod(trackTime_, d);
    return animationStart + std::min(trackTime_, d);
}

void AnimationState::setData(std::shared_ptr<const SkeletonData> data) {
    data_ = std::move(data);
    // Queued and playing entries belong to clips of the former data, so they go with it.
    tracks_.clear();
}

// Needs an index of 0 or more, which makeEntry has checked. Growing the vector moves the tracks,
// so the reference holds only until the next growth.
AnimationState::Track& AnimationState::track(int index) {
    if (index >= static_cast<int>(tracks_.size())) tracks_.resize(static_cast<size_t>(index) + 1);
    return tracks_[static_cast<size_t>(index)];
}

std::shared_ptr<TrackEntry> AnimationState::makeEntry(int track, std::string_view name, bool loop) {
    if (!data_ || track < 0) return nullptr;
    const AnimationClip* clip = data_->findClip(name);
    if (!clip) return nullptr;
    auto e = std::make_shared<TrackEntry>();
    e->data_ = data_;
    e->clip_ = clip;
    e->track_ = track;
    e->loop = loop;
    e->animationEnd = clip->length;
    return e;
}

std::shared_ptr<TrackEntry> AnimationState::setAnimation(int index, std::string_view name, bool loop) {
    auto e = makeEntry(index, name, loop);
    if (!e) return nullptr;
    Track& t = track(index);
    t.queue.clear();
    e->started_ = true;
    t.current = e;
    return e;
}

std::shared_ptr<TrackEntry> AnimationState::addAnimation(int index, std::string_view name, bool loop,
                                                         float delay) {
    auto e = makeEntry(index, name, loop);
    if (!e) return nullptr;
    e->delay = delay;
    Track& t = track(index);
    // A finished clip that doesn't loop is still current, so a new entry queues behind it. Only a
    // track with no entry takes the new one directly, and update then counts its delay down.
    if (!t.current) {
        e->started_ = delay <= 0;
        t.current = e;
    } else {
        t.queue.push_back(e);
    }
    return e;
}

void AnimationState::clearTrack(int index) {
    if (index >= 0 && index < static_cast<int>(tracks_.size())) tracks_[static_cast<size_t>(index)] = {};
}

void AnimationState::clearTracks() {
    tracks_.clear();
}

std::shared_ptr<TrackEntry> AnimationState::current(int index) const {
    if (index < 0 || index >= static_cast<int>(tracks_.size())) return nullptr;
    return tracks_[static_cast<size_t>(index)].current;
}

void AnimationState::advance(TrackEntry& e, float dt) {
    float before = e.trackTime_;
    float after = before + dt * timeScale * e.timeScale;
    // Stored before listeners run, so a track time set by one of them stands.
    e.trackTime_ = after;
    // Unscaled, because handover times are compared in real seconds.
    e.realElapsed_ += dt;
    float d = e.duration();
    if (d <= 0 || after <= before) return;
    // Each event fires when track time passes it, each pass end completes;
    // a clip that does not loop has one pass.
    long firstPass = static_cast<long>(std::floor(before / d));
    long lastPass = static_cast<long>(std::floor(after / d));
    if (!e.loop) {
        if (firstPass > 0) return;
        lastPass = 0;
    }
    // With a pass of 1, going from 0.9 to 1.2 visits passes 0 and 1: an event at 0.95 fires in the
    // first, one at 0.1 fires as 1.1 in the second, and the end at 1 completes once.
    for (long pass = firstPass; pass <= lastPass; ++pass) {
        float base = static_cast<float>(pass) * d;
        for (const ClipEvent& ev : e.clip_->events) {
            float at = base + ev.time - e.animationStart;
            // Half open, so an event exactly at the new time is left to the following step instead
            // of firing twice.
            if (at >= before && at < after) {
                if (e.onEvent) e.onEvent(e, ev);
                if (onEvent) onEvent(e, ev);
            }
        }
        float end = base + d;
        if (before < end && end <= after) {
            if (e.onComplete) e.onComplete(e);
            if (onComplete) onComplete(e);
        }
    }
}

void AnimationState::update(float dt) {
    for (size_t i = 0; i < tracks_.size(); ++i) {
        std::shared_ptr<TrackEntry> cur = tracks_[i].current;
        if (!cur) continue;
        float step = dt;
        if (!cur->started_) {
            cur->delay -= step;
            if (cur->delay > 0) continue;
            // The part of the step beyond the delay is played: 0.1 left and a step of 0.25 start
            // the clip 0.15 in.
            step = -cur->delay;
            cur->started_ = true;
        }
        advance(*cur, step);
        // Hand over to queued entries that are due, carrying the time left over.
        // Listeners may have added, cleared or replaced tracks.
        while (i < tracks_.size()) {
            // Fetched anew in each round, since a listener that adds a track can move the vector's
            // contents.
            Track& t = tracks_[i];
            if (t.current != cur || t.queue.empty()) break;
            TrackEntry& next = *t.queue.front();
            // Clip seconds turned into real ones: a pass of 2 at double speed lasts 1. A stopped
            // or reversed clip never ends its pass, so only a positive delay can follow it.
            float pass = cur->timeScale * timeScale > 0 ? cur->duration() / (cur->timeScale * timeScale)
                                                        : std::numeric_limits<float>::infinity();
            // With a pass of 1, a delay of -0.2 is due at 0.8 and a delay of 0.5 at 0.5.
            float due = next.delay > 0 ? next.delay : std::max(0.0f, pass + next.delay);
            if (cur->realElapsed_ < due) break;
            float over = cur->realElapsed_ - due;
            // This copy keeps the entry alive when the queue drops its own pointer.
            std::shared_ptr<TrackEntry> n = t.queue.front();
            t.queue.erase(t.queue.begin());
            n->started_ = true;
            t.current = n;
            cur = n;
            // Its elapsed time starts with the leftover, so several short entries can pass in one
            // update.
            advance(*n, over);
        }
    }
}

}  // namespace engine
