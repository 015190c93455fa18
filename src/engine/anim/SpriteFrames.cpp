/*
 * Parses sprite-frame clips from JSON and plays them by turning elapsed time into a frame index.
 * The animator gets its set from frames(), play() picks a clip and shows its first frame, and
 * Update() feeds scaled or unscaled time to advance(). Every change of frame goes through show(),
 * which is the one place that calls onFrame.
 */
#include "engine/anim/SpriteFrames.h"

#include <cmath>

#include "engine/DiagnosticLog.h"
#include "engine/Json.h"
#include "engine/Scene.h"

namespace engine {

const SpriteFrameClip* SpriteFrameSet::findClip(std::string_view name) const {
    auto it = clips.find(name);
    return it == clips.end() ? nullptr : &it->second;
}

AssetResult<SpriteFrameSet> SpriteFrameSet::parse(std::string_view text, std::string_view file) {
    AssetResult<SpriteFrameSet> r;
    // Fills the error and returns the result with its value still unset, so each check below can
    // leave parse() in one statement.
    auto fail = [&](std::string path, std::string field, std::string reason) {
        r.error = {std::string(file), std::move(path), std::move(field), std::move(reason)};
        return r;
    };
    JsonParseResult parsed = ParseJson(text);
    if (!parsed) return fail("", "", "is not JSON: " + parsed.error);
    const Json& root = *parsed.value;
    if (!root.is_object()) return fail("", "", "must hold a JSON object");
    const Json* format = JsonChild(root, "format");
    if (!format || *format != "sprite-frames") return fail("", "format", "must be \"sprite-frames\"");
    const Json* version = JsonChild(root, "version");
    if (!version || *version != 1) return fail("", "version", "must be 1");
    auto set = std::make_shared<SpriteFrameSet>();
    if (const Json* atlas = JsonChild(root, "atlas")) {
        if (!atlas->is_string()) return fail("", "atlas", "must be a text");
        set->atlas = atlas->get<std::string>();
    }
    const Json* clips = JsonChild(root, "clips");
    if (!clips || !clips->is_object()) return fail("", "clips", "must be an object of clips by name");
    for (auto& [name, c] : clips->items()) {
        std::string at = "clips." + name;
        if (!c.is_object()) return fail(at, "", "must be an object");
        SpriteFrameClip clip;
        clip.name = name;
        const Json* frames = JsonChild(c, "frames");
        if (!frames || !frames->is_array()) return fail(at, "frames", "must be a list of sprite names");
        for (size_t i = 0; i < frames->size(); ++i) {
            if (!(*frames)[i].is_string())
                return fail(at + ".frames[" + std::to_string(i) + "]", "", "must be a text");
            clip.frames.push_back((*frames)[i].get<std::string>());
        }
        const Json* duration = JsonChild(c, "duration");
        if (!duration || !duration->is_number()) return fail(at, "duration", "must be a number");
        clip.duration = duration->get<float>();
        // Written as a negated comparison so that NaN fails too. The playback divides by a step
        // made from this duration, which therefore has to be positive and finite.
        if (!(clip.duration > 0) || !std::isfinite(clip.duration))
            return fail(at, "duration", "must be above 0");
        if (const Json* loop = JsonChild(c, "loop")) {
            if (!loop->is_boolean()) return fail(at, "loop", "must be true or false");
            clip.loop = loop->get<bool>();
        }
        set->clips.emplace(name, std::move(clip));
    }
    set->path = std::string(file);
    r.value = std::move(set);
    return r;
}

AssetResult<SpriteFrameSet> SpriteFrameSet::load(std::string_view path) {
    return loadAssetOnce<SpriteFrameSet>(path);
}

const SpriteFrameSet* SpriteFrameAnimator::frames() {
    // Once a set is held, framesPath is no longer read, so changing the path later has no effect
    // until setFrames(nullptr) drops the set.
    if (!set_ && !framesPath.empty()) {
        AssetResult<SpriteFrameSet> r = SpriteFrameSet::load(framesPath);
        if (r)
            set_ = r.value;
        else
            DiagnosticLog::error(DiagnosticLog::line("SpriteFrameAnimator", "load", r.error.describe()));
    }
    return set_.get();
}

const std::string& SpriteFrameAnimator::frameName() const {
    static const std::string none;
    // Covers the time before the first play and a clip without frames, where frame_ is -1; the
    // static string lets the function still return a reference.
    if (!current_ || frame_ < 0 || frame_ >= static_cast<int>(current_->frames.size())) return none;
    return current_->frames[static_cast<size_t>(frame_)];
}

bool SpriteFrameAnimator::play(std::string_view clipName) {
    const SpriteFrameSet* set = frames();
    const SpriteFrameClip* c = set ? set->findClip(clipName) : nullptr;
    // An unknown clip changes nothing: whatever was playing goes on.
    if (!c) return false;
    // Taken together with current_, which points into this set. If setFrames() swaps set_ during
    // playback, the running clip stays valid until the next play().
    currentSet_ = set_;
    current_ = c;
    clip = c->name;
    elapsed_ = 0;
    complete_ = false;
    playing_ = !c->frames.empty();
    // Makes show(0) see a change even when the clip restarts while frame 0 is showing, so onFrame
    // is called again. A clip with no frames keeps -1 and never starts.
    frame_ = -1;
    if (playing_) show(0);
    return true;
}

void SpriteFrameAnimator::OnEnable() {
    if (playOnEnable && !clip.empty()) play(clip);
}

void SpriteFrameAnimator::Update() {
    const TimeState& t = scene().time();
    advance(unscaledTime ? t.unscaledDeltaTime : t.deltaTime);
}

void SpriteFrameAnimator::advance(float dt) {
    if (!playing_ || !current_) return;
    elapsed_ += dt;
    int n = static_cast<int>(current_->frames.size());
    float step = current_->duration / static_cast<float>(n);
    // For 4 frames over 2 seconds the step is 0.5, so 1.25 seconds elapsed gives frame 2. A long
    // dt may skip frames, and onFrame is not called for those.
    long index = static_cast<long>(std::floor(elapsed_ / step));
    if (index >= n) {
        // Also set when a looping clip finishes its first pass, and it stays set until the next
        // play().
        complete_ = true;
        if (current_->loop) {
            // Keeps the overshoot so the loop does not drift: at 2.25 of 2 seconds, 0.25 remains
            // and frame 0 shows. The modulo below guards against rounding that would yield index
            // n.
            elapsed_ = std::fmod(elapsed_, current_->duration);
            index = static_cast<long>(std::floor(elapsed_ / step)) % n;
        } else {
            index = n - 1;
            playing_ = false;
        }
    }
    show(static_cast<int>(index));
}

void SpriteFrameAnimator::show(int frame) {
    if (frame == frame_) return;
    frame_ = frame;
    if (onFrame) onFrame(frameName());
}

}  // namespace engine
