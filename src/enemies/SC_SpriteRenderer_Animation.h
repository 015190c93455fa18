#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "characters/ObjectBody.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

// Plays a list of atlas sprite names on a world sprite renderer, and can stick
// to a target object. The hit-effect pool of a battle, the stage traps and the
// hero's ranged skill object use it.
//
// The list needs two names at least to play, even when shown. Each frame shows for at least
// `animationTotalPlaySec` / (number of names) seconds of game time; time
// beyond that is dropped. Steps run after the frame's ordinary work: first the
// follow step, then the frame step.
class SC_SpriteRenderer_Animation : public engine::Component {
  public:
    // ONCE: placed on the target at a show, then left (it becomes END);
    // ALWAYS: placed on the target every frame; END: not placed.
    enum class FOLLOW_TYPE : int32_t { ONCE = 0, ALWAYS = 1, END = 2 };
    // PINGPONG has no play of its own: at the end of the list the last frame
    // stays, the animator keeps playing and its counter runs on past the end.
    enum class PLAY_TYPE : int32_t { ONCE = 0, LOOP = 1, PINGPONG = 2, ONCE_OBJECT_TRUE = 3 };

    bool isGetThisTrs = false;
    engine::Transform* _getThisTrs = nullptr;
    FOLLOW_TYPE followType = FOLLOW_TYPE::ALWAYS;
    FOLLOW_TYPE beforeFollowType = FOLLOW_TYPE::ALWAYS;  // restored at the next show
    engine::Ref<engine::GameObject> Follow;              // the target
    engine::Vec2 FollowOffset;                           // x mirrored by the facing
    bool isFollow = false;                               // Follow was set at the last enable step
    bool isActive = false;                               // the last value given to SetActive
    PLAY_TYPE animationPlay = PLAY_TYPE::ONCE;
    bool startPlay = true;  // whether enabling starts the animation
    bool isPlaying = true;
    engine::Ref<engine::SpriteRenderer> targetSprite;  // the own renderer unless set
    std::string m_Atlas;
    std::vector<std::string> targetAnimaiontName;  // sprite names in play order
    float animationTotalPlaySec = 0.2f;            // seconds for the whole list
    float framePlaySec = 0;                        // seconds per frame, computed
    float animationPlayTime = 0;                   // seconds since the last frame step
    int32_t aniFrameCount = 0;                     // the frame shown
    int32_t aniPlayCount = 0;
    bool isPlayEndActive = false;  // whether a ONCE list hides its object at its end
    ObjectBody::DIRECTION characterDirection = ObjectBody::DIRECTION::LEFT;

    engine::Transform& getThisTransform();

    // Starts again from the first frame at (and, by the follow type, with) the
    // target, which may be none; the facing mirrors the offset.
    void Show(engine::Transform* _targetTrs, ObjectBody::DIRECTION _characterDirection);
    void Show(ObjectBody::DIRECTION _characterDirection);
    void Play();
    void TrapReset();
    void SetActive(bool value);
    void AnimationPlay();
    void FllowEffectTarget();

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

  private:
    void showFrame(int32_t index);
};
