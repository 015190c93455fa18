#pragma once
// The data of one skeleton as this build has it: its clips (name, length in
// seconds, timed events) and its skin names. The real bone data does not
// exist here, so a skeleton is a clip table authored as JSON:
//
//   { "format": "skeleton-clips", "version": 1,
//     "clips": { "idle":   { "length": 1.0, "loop": true },
//                "attack": { "length": 0.8, "events": [ { "name": "hit", "time": 0.3 } ] } },
//     "skins": [ "default", "baseWeapon_01" ],
//     "defaultSkin": "default" }
//
// "loop" is only a hint for tools; callers choose looping when they play.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationAssets.h"

namespace engine {

struct ClipEvent {
    std::string name;
    float time = 0;  // seconds into the clip
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

struct AnimationClip {
    std::string name;
    float length = 0;  // seconds, the clip's end; it starts at 0
    bool loopHint = false;
    std::vector<ClipEvent> events;  // by time
};

class SkeletonData {
  public:
    std::string path;  // the asset it came from, empty when built in code
    std::map<std::string, AnimationClip, std::less<>> clips;
    std::vector<std::string> skins;
    std::string defaultSkin;

    const AnimationClip* findClip(std::string_view name) const;
    bool hasSkin(std::string_view name) const;

    // Parses the text of a clip table; `file` names it in errors.
    static AssetResult<SkeletonData> parse(std::string_view text, std::string_view file);
    // Loads the asset at `path` once and keeps it; later calls share it.
    static AssetResult<SkeletonData> load(std::string_view path);
};

}  // namespace engine
