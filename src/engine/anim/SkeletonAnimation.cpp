/*
 * Loads a skeleton's data lazily and advances its animation. state(), skeleton(), hasData() and
 * Update() go through ensureLoaded() first, so a path filled in late still takes effect; apply()
 * then resets skin and playback together.
 */
#include "engine/anim/SkeletonAnimation.h"

#include "engine/DiagnosticLog.h"
#include "engine/Scene.h"

namespace engine {

bool Skeleton::setSkin(std::string_view name) {
    if (!data_ || !data_->hasSkin(name)) return false;
    skin_ = std::string(name);
    return true;
}

void SkeletonAnimation::setData(std::shared_ptr<const SkeletonData> data) {
    // From here on ensureLoaded() returns at once, whatever skeletonDataPath holds.
    fromCode_ = true;
    apply(std::move(data));
}

void SkeletonAnimation::apply(std::shared_ptr<const SkeletonData> data) {
    loadError_.reset();
    skeleton_.data_ = data;
    skeleton_.skin_.clear();
    state_.setData(data);
    // Null data stops here, after the old skin and load error are already cleared.
    if (!data) return;
    if (!initialSkin.empty() && data->hasSkin(initialSkin))
        skeleton_.skin_ = initialSkin;
    else
        skeleton_.skin_ = data->defaultSkin;
    if (!initialAnimation.empty()) state_.setAnimation(0, initialAnimation, initialLoop);
}

void SkeletonAnimation::ensureLoaded() {
    // Templates fill the path after the component wakes: load on first use of a new path.
    if (fromCode_ || skeletonDataPath.empty() || skeletonDataPath == triedPath_) return;
    // Recorded before the load, so a path that fails is not tried and logged again on every frame;
    // only a different path triggers a new attempt.
    triedPath_ = skeletonDataPath;
    AssetResult<SkeletonData> r = SkeletonData::load(skeletonDataPath);
    if (!r) {
        DiagnosticLog::error(DiagnosticLog::line("SkeletonAnimation", "load", r.error.describe()));
        loadError_ = r.error;
        return;
    }
    apply(r.value);
}

bool SkeletonAnimation::hasData() {
    ensureLoaded();
    return state_.data() != nullptr;
}

AnimationState& SkeletonAnimation::state() {
    ensureLoaded();
    return state_;
}

Skeleton& SkeletonAnimation::skeleton() {
    ensureLoaded();
    return skeleton_;
}

void SkeletonAnimation::Update() {
    ensureLoaded();
    state_.update(scene().time().deltaTime * timeScale);
}

}  // namespace engine
