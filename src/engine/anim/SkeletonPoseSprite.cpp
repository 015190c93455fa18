/*
 * Each LateUpdate picks the first pose that fits the current skin and track 0 clip, and copies its
 * sprite name to the UISprite beside it.
 */
#include "engine/anim/SkeletonPoseSprite.h"

#include "engine/GameObject.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/UISprite.h"

namespace engine {

const std::string* SkeletonPoseSprite::CurrentSprite() const {
    SkeletonAnimation* skeleton = gameObject().GetComponent<SkeletonAnimation>();
    if (!skeleton) return nullptr;
    const std::string& skin = skeleton->skeleton().skinName();
    const std::shared_ptr<TrackEntry> entry = skeleton->state().current(0);
    const std::string clip = entry ? entry->animationName() : std::string();
    // List order is priority, so specific poses must precede catch-all ones. With nothing playing,
    // clip is empty and only poses without an animation can match.
    for (const Pose& pose : poses)
        if ((pose.skin.empty() || pose.skin == skin) && (pose.animation.empty() || pose.animation == clip))
            return &pose.sprite;
    return nullptr;
}

void SkeletonPoseSprite::LateUpdate() {
    UISprite* sprite = gameObject().GetComponent<UISprite>();
    if (!sprite) return;
    if (const std::string* name = CurrentSprite()) sprite->spriteName = *name;
}

}  // namespace engine
