#pragma once

#include <memory>
#include <optional>
#include <string>

#include "enemies/AnimationAction.h"
#include "engine/Object.h"

namespace engine {
class AnimationState;
class Renderer;
class Skeleton;
class SkeletonAnimation;
class SkeletonData;
class TrackEntry;
}  // namespace engine

// Plays clips of the skeletal runtime on track 0 of the skeleton component of
// the same object (one is added when the object has none). The entry last set
// or queued is kept as the current one; a caller clears it (setTrackEntry
// with null) to mark that no clip is current any more.
//
// With a `speed`, the entry's time scale is the clip's length divided by it,
// so one pass lasts `speed` seconds; a speed of 0 or less freezes the clip.
// Without one the entry keeps the runtime's own pace.
class SkeinAction : public AnimationAction {
  public:
    // The renderer that draws the skeleton, looked up once (a failed lookup too).
    bool hasMeshRenderer = false;
    engine::Ref<engine::Renderer> _meshRenderer;
    engine::Ref<engine::SkeletonAnimation> _skeletonAnimation;
    // Taken from the skeleton component with it, and taken again whenever the
    // component is replaced, so they never outlive it.
    engine::AnimationState* _animationState = nullptr;
    engine::Skeleton* _skeleton = nullptr;

    bool hasTrackEntry = false;
    std::shared_ptr<engine::TrackEntry> _trackEntry;

    const std::shared_ptr<engine::TrackEntry>& getTrackEntry() const { return _trackEntry; }
    void setTrackEntry(std::shared_ptr<engine::TrackEntry> entry);

    void SetRendererColor(engine::Color color) override;
    void SetShaderColor(engine::Color color, float opacity) override;
    void SetAnimation(const std::string& animation, bool loop) override;
    void SetAnimation(const std::string& animation, bool loop, float speed) override;
    // Queues the clip behind the current entry by the runtime's queue rule.
    void AddAnimation(const std::string& animation, bool loop, float speed, float delay) override;
    bool IsComplete() override;
    float GetTrackTime() override;
    std::string GetAnimationName() override;
    engine::Color GetRendererColor() override;

    engine::SkeletonAnimation& skeletonAnimation();
    const engine::SkeletonData* skeletonData();

  private:
    bool hasClip(const std::string& animation);
    void applySpeed(float speed);
};
