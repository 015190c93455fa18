#pragma once
// Draws a skeleton whose bone data does not exist in this build: after the
// frame's tasks, the UI sprite on the skeleton's object shows the sprite of
// the first pose that matches the skeleton's skin and the clip playing on
// track 0. A pose with an empty skin or clip matches any; with no match the
// sprite is left as it is.
#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {

class SkeletonPoseSprite : public Component {
  public:
    struct Pose {
        std::string skin;
        std::string animation;
        std::string sprite;  // a sprite of the UI sprite's atlas
    };
    std::vector<Pose> poses;

    // The sprite of the pose the skeleton is in now; null without a match or a skeleton.
    const std::string* CurrentSprite() const;

    void LateUpdate() override;
};

}  // namespace engine
