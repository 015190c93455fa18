/*
 * Puts clips on a skeleton component and answers questions about the entry that came back. Calls
 * that need the skeleton go through skeletonAnimation() first, and the clip setters reach it
 * through hasClip(). IsComplete(), GetTrackTime() and GetAnimationName() read only the kept entry
 * and give false, 0 or an empty name while there is none.
 */
#include "enemies/SkeinAction.h"

#include "engine/GameObject.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/data/ComponentClass.h"
#include "engine/render/SpriteRenderer.h"

namespace {

const auto kSkeinActionData = engine::data::ComponentClass<SkeinAction>("SkeinAction");

}  // namespace

engine::SkeletonAnimation& SkeinAction::skeletonAnimation() {
    // The two raw pointers are filled only here, together with the reference, so a method must
    // call this before it uses either of them.
    if (!_skeletonAnimation) {
        engine::SkeletonAnimation* found = gameObject().GetComponent<engine::SkeletonAnimation>();
        if (!found) found = gameObject().AddComponent<engine::SkeletonAnimation>();
        _skeletonAnimation = found;
        _animationState = &found->state();
        _skeleton = &found->skeleton();
    }
    return *_skeletonAnimation;
}

const engine::SkeletonData* SkeinAction::skeletonData() {
    // Read through the state each time: the component may load other data.
    skeletonAnimation();
    return _animationState->data();
}

void SkeinAction::setTrackEntry(std::shared_ptr<engine::TrackEntry> entry) {
    _trackEntry = std::move(entry);
    // The flag mirrors the pointer, so change the entry through this setter and not through the
    // field.
    hasTrackEntry = _trackEntry != nullptr;
}

bool SkeinAction::hasClip(const std::string& animation) {
    const engine::SkeletonData* data = skeletonData();
    // An unknown name stops the setters here, which leaves the current clip and its entry as they
    // were.
    return data && data->findClip(animation);
}

void SkeinAction::applySpeed(float speed) {
    if (!_trackEntry) return;
    // A clip that runs from 0.5 to 2.0 with a speed of 3 gets 1.5 / 3 = 0.5, half its normal pace.
    // The test also keeps a speed of 0 out of the division.
    _trackEntry->timeScale =
        speed > 0 ? (_trackEntry->animationEnd - _trackEntry->animationStart) / speed : 0.0f;
}

void SkeinAction::SetRendererColor(engine::Color color) {
    skeletonAnimation();
    _skeleton->color = color;
}

engine::Color SkeinAction::GetRendererColor() {
    skeletonAnimation();
    return _skeleton->color;
}

void SkeinAction::SetShaderColor(engine::Color color, float opacity) {
    if (!hasMeshRenderer) {
        hasMeshRenderer = true;
        _meshRenderer = gameObject().GetComponent<engine::Renderer>();
    }
    ApplyShaderColor(_meshRenderer.get(), color, opacity);
}

void SkeinAction::SetAnimation(const std::string& animation, bool loop) {
    if (!hasClip(animation)) return;
    // hasClip() has already gone through skeletonAnimation(), so the state pointer is set by now.
    setTrackEntry(_animationState->setAnimation(0, animation, loop));
}

void SkeinAction::SetAnimation(const std::string& animation, bool loop, float speed) {
    if (!hasClip(animation)) return;
    setTrackEntry(_animationState->setAnimation(0, animation, loop));
    applySpeed(speed);
}

void SkeinAction::AddAnimation(const std::string& animation, bool loop, float speed, float delay) {
    if (!hasClip(animation)) return;
    setTrackEntry(_animationState->addAnimation(0, animation, loop, delay));
    applySpeed(speed);
}

bool SkeinAction::IsComplete() {
    return _trackEntry && _trackEntry->isComplete();
}

float SkeinAction::GetTrackTime() {
    return _trackEntry ? _trackEntry->trackTime() : 0.0f;
}

std::string SkeinAction::GetAnimationName() {
    return _trackEntry ? _trackEntry->animationName() : std::string();
}
