#pragma once
// The skeletal-animation component: a skeleton (colour, skin) and its
// animation state, advanced in Update on game time times `timeScale`.
//
// Fields are plain settings for templates: the clip table to load, the skin
// and clip to start with. The data loads on first use after the path is set
// (or changed); a load error is kept in loadError() and logged, and the
// component then has no clips, so every play request answers null.
#include <memory>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/anim/AnimationState.h"

namespace engine {

class Skeleton {
  public:
    Color color;
    const std::string& skinName() const { return skin_; }
    // A skin of the data by name; false (and no change) when there is none.
    bool setSkin(std::string_view name);
    // A skin made at run time; the data need not know it.
    void setCustomSkin(std::string name) { skin_ = std::move(name); }
    void setSlotsToSetupPose() { ++setupPoseCount_; }
    int setupPoseCount() const { return setupPoseCount_; }
    const SkeletonData* data() const { return data_.get(); }

  private:
    friend class SkeletonAnimation;
    std::shared_ptr<const SkeletonData> data_;
    std::string skin_;
    int setupPoseCount_ = 0;
};

class SkeletonAnimation : public Component {
  public:
    std::string skeletonDataPath;  // e.g. "anim/hero.skeleton.json"
    std::string initialSkin;       // empty: the data's default skin
    std::string initialAnimation;  // played on track 0 when the data loads
    bool initialLoop = true;
    float timeScale = 1.0f;

    AnimationState& state();
    Skeleton& skeleton();
    // Uses data built in code instead of loading skeletonDataPath.
    void setData(std::shared_ptr<const SkeletonData> data);
    bool hasData();
    const std::optional<AssetError>& loadError() const { return loadError_; }

    // Applies the current state to the skeleton at once (after a skin change).
    void applyNow() { ++appliedCount_; }
    int appliedCount() const { return appliedCount_; }

    void Awake() override { ensureLoaded(); }
    void Update() override;

  private:
    void ensureLoaded();
    void apply(std::shared_ptr<const SkeletonData> data);
    AnimationState state_;
    Skeleton skeleton_;
    bool fromCode_ = false;  // setData was used; the path is not read
    std::string triedPath_;  // the path last loaded (or tried)
    std::optional<AssetError> loadError_;
    int appliedCount_ = 0;
};

}  // namespace engine
