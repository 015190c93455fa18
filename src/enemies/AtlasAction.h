#pragma once

#include <optional>
#include <string>
#include <vector>

#include "enemies/AnimationAction.h"
#include "enemies/SerializableDictionary.h"
#include "engine/Object.h"

namespace engine {
class SpriteRenderer;
}

// One clip of an AtlasAction: sprite names of its atlas in play order. An
// empty name shows no sprite for that step.
struct Album {
    std::vector<std::string> pages;
    int Length() const { return static_cast<int>(pages.size()); }
};

using AlbumDictionary = SerializableDictionary<std::string, Album>;

// The game's own frame player: albums of one sprite atlas on the sprite
// renderer of the same object, stepped after the frame's ordinary work on
// game time. A pass of a clip lasts `frameDuration` seconds, split evenly over
// its pages; a step falls due on the first frame on which the time since the
// last step exceeds that share, and the time beyond it is dropped.
//
// Page 0 is shown when the clip is set and again by the first step, so it
// stays two steps on the first pass; step N of an N-page clip shows the last
// page and completes the clip. A looping clip then cycles its pages, one that
// does not holds its last page. Only a new SetAnimation clears `complete`.
class AtlasAction : public AnimationAction {
  public:
    bool hasSpriteRenderer = false;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    std::string spriteAtlas;           // the atlas of every page
    std::vector<std::string> sprites;  // every sprite of the atlas; filled by OnValidate only
    AlbumDictionary albums;            // clip name -> pages

    std::optional<std::string> beforeAnimation;  // the current clip
    bool loop = false;
    bool complete = false;
    int frameIndex = 0;          // the next page to show
    float trackTimer = 0;        // seconds since the clip was set
    float frameTimer = 0;        // seconds since the last step
    float frameDuration = 1.0f;  // seconds for one pass of the current clip

    void SetRendererColor(engine::Color color) override;
    void SetShaderColor(engine::Color color, float opacity) override;
    void SetAnimation(const std::string& animation, bool loop) override;
    // Plays the clip at the duration last set (1 s if none was), then sets that duration.
    void SetAnimation(const std::string& animation, bool loop, float speed) override;
    // After `delay` seconds of game time sets the clip; the current clip is not waited for.
    void AddAnimation(const std::string& animation, bool loop, float speed, float delay) override;
    bool IsComplete() override { return complete; }
    float GetTrackTime() override { return trackTimer; }
    std::string GetAnimationName() override { return beforeAnimation.value_or(std::string()); }
    engine::Color GetRendererColor() override;

    // The editing tools' check after a settings change, never run in play: lists the
    // atlas's sprites and drops pages that name none of them (empty pages stay);
    // without an atlas the albums are emptied.
    void OnValidate();

    void LateUpdate() override;

  private:
    engine::SpriteRenderer* spriteRenderer();
    void showPage(const std::string& page);
    engine::Task RunNextAction(std::string animation, bool loop, float speed, float delay);
};
