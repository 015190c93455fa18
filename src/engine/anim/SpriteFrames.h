#pragma once
// Sprite-frame animation: named lists of atlas sprite names, authored as
//
//   { "format": "sprite-frames", "version": 1, "atlas": "atlas/traps",
//     "clips": { "thorn": { "frames": [ "thorn_0", "thorn_1", "" ], "duration": 0.2, "loop": false } } }
//
// An empty frame name shows no sprite for that step. The animator shows
// frame i of an n-frame clip from i x duration / n seconds on; a clip that
// loops starts over, one that does not holds its last frame and is complete.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/anim/AnimationAssets.h"

namespace engine {

struct SpriteFrameClip {
    std::string name;
    std::vector<std::string> frames;
    float duration = 0;  // seconds for the whole list
    bool loop = false;
};

class SpriteFrameSet {
  public:
    std::string path;
    std::string atlas;  // asset path of the atlas the names belong to
    std::map<std::string, SpriteFrameClip, std::less<>> clips;

    const SpriteFrameClip* findClip(std::string_view name) const;
    static AssetResult<SpriteFrameSet> parse(std::string_view text, std::string_view file);
    static AssetResult<SpriteFrameSet> load(std::string_view path);
};

class SpriteFrameAnimator : public Component {
  public:
    std::string framesPath;  // the frame lists to load
    std::string clip;        // played when enabled, if set
    bool playOnEnable = true;
    bool unscaledTime = false;
    // Called whenever the shown frame changes (a renderer shows the sprite).
    std::function<void(const std::string& spriteName)> onFrame;

    // Starts a clip from its first frame; false when there is no such clip.
    bool play(std::string_view clipName);
    void stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    bool isComplete() const { return complete_; }
    int frameIndex() const { return frame_; }
    const std::string& frameName() const;
    void setFrames(std::shared_ptr<const SpriteFrameSet> frames) { set_ = std::move(frames); }
    const SpriteFrameSet* frames();

    void OnEnable() override;
    void Update() override;
    void advance(float dt);

  private:
    void show(int frame);
    std::shared_ptr<const SpriteFrameSet> set_;
    std::shared_ptr<const SpriteFrameSet> currentSet_;  // keeps current_ alive when set_ is replaced
    const SpriteFrameClip* current_ = nullptr;
    float elapsed_ = 0;
    int frame_ = -1;
    bool playing_ = false;
    bool complete_ = false;
};

}  // namespace engine
