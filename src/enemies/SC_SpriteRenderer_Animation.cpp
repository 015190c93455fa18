/*
 * Steps a sprite renderer through a list of atlas names and can place its object on a target. Show
 * is the full entry: it stores the target, runs the enable step, places the object and then
 * activates it through Play. After that LateUpdate drives both the following and the frame steps.
 * OnEnable, Show and Play share the counters and isPlaying, and may run more than once for a
 * single show, so each of them has to be repeatable.
 */
#include "enemies/SC_SpriteRenderer_Animation.h"

#include "core/GControl.h"
#include "enemies/AtlasSpriteLookup.h"
#include "engine/GameObject.h"
#include "engine/data/ComponentClass.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using Animation = SC_SpriteRenderer_Animation;

// The strings are the spellings under which data names the values, so renaming one breaks the data
// that uses it.
const engine::data::EnumType<Animation::FOLLOW_TYPE> kFollowTypes("SC_SpriteRenderer_Animation.FOLLOW_TYPE",
                                                                  {{"ONCE", Animation::FOLLOW_TYPE::ONCE},
                                                                   {"ALWAYS", Animation::FOLLOW_TYPE::ALWAYS},
                                                                   {"END", Animation::FOLLOW_TYPE::END}});
const engine::data::EnumType<Animation::PLAY_TYPE> kPlayTypes("SC_SpriteRenderer_Animation.PLAY_TYPE",
                                                              {{"ONCE", Animation::PLAY_TYPE::ONCE},
                                                               {"LOOP", Animation::PLAY_TYPE::LOOP},
                                                               {"PINGPONG", Animation::PLAY_TYPE::PINGPONG},
                                                               {"ONCE_OBJECT_TRUE",
                                                                Animation::PLAY_TYPE::ONCE_OBJECT_TRUE}});

const auto kAnimationData = engine::data::ComponentClass<Animation>("SC_SpriteRenderer_Animation")
                                .field("followType", &Animation::followType)
                                .field("Follow", &Animation::Follow)
                                .field("FollowOffset", &Animation::FollowOffset)
                                .field("animationPlay", &Animation::animationPlay)
                                .field("startPlay", &Animation::startPlay)
                                .field("targetSprite", &Animation::targetSprite)
                                .field("m_Atlas", &Animation::m_Atlas)
                                .field("targetAnimaiontName", &Animation::targetAnimaiontName)
                                .field("animationTotalPlaySec", &Animation::animationTotalPlaySec)
                                .field("isPlayEndActive", &Animation::isPlayEndActive);

}  // namespace

engine::Transform& SC_SpriteRenderer_Animation::getThisTransform() {
    // Looks the transform up once and keeps the pointer for later calls.
    if (!isGetThisTrs) {
        isGetThisTrs = true;
        _getThisTrs = &transform();
    }
    return *_getThisTrs;
}

// The index is not checked here. Callers pass 0 for a list that has names, or a counter already
// tested against the list's size.
void SC_SpriteRenderer_Animation::showFrame(int32_t index) {
    if (!targetSprite) return;
    ShowAtlasSprite(*targetSprite, m_Atlas, targetAnimaiontName[static_cast<size_t>(index)]);
}

void SC_SpriteRenderer_Animation::Awake() {
    // Keeps the configured follow type, because a ONCE placement later overwrites followType with
    // END.
    beforeFollowType = followType;
    if (!targetSprite) targetSprite = gameObject().GetComponent<engine::SpriteRenderer>();
}

void SC_SpriteRenderer_Animation::OnEnable() {
    // A snapshot of whether a target is set; a change to Follow afterwards counts only at the next
    // enable step.
    isFollow = static_cast<bool>(Follow);
    isPlaying = startPlay;
    if (!startPlay) return;  // framePlaySec keeps its last value
    // A list of one name stops here without being drawn; TrapReset draws it by itself.
    if (targetAnimaiontName.size() <= 1) {
        isPlaying = false;
        return;
    }
    animationPlayTime = 0;
    aniFrameCount = 0;
    aniPlayCount = 0;
    // Four names over 0.2 seconds give 0.05 seconds each. The size is at least 2 here, so the
    // division is sound.
    framePlaySec = animationTotalPlaySec / static_cast<float>(targetAnimaiontName.size());
    showFrame(0);
}

void SC_SpriteRenderer_Animation::Show(engine::Transform* _targetTrs,
                                       ObjectBody::DIRECTION _characterDirection) {
    // Set before OnEnable, which derives isFollow from it.
    Follow = _targetTrs ? &_targetTrs->gameObject() : nullptr;
    OnEnable();
    characterDirection = _characterDirection;
    // A ONCE placement that became END at the last show is placed once again.
    if (followType == FOLLOW_TYPE::ONCE)
        beforeFollowType = FOLLOW_TYPE::ONCE;
    else
        followType = beforeFollowType;
    // Needs the facing and the restored follow type from above, and runs before Play so that the
    // object is already in place when it becomes active.
    FllowEffectTarget();
    Play();
}

void SC_SpriteRenderer_Animation::Show(ObjectBody::DIRECTION _characterDirection) {
    Show(nullptr, _characterDirection);
}

// Resets the counters without drawing; the picture changes only at an enable step or a later frame
// step.
void SC_SpriteRenderer_Animation::Play() {
    animationPlayTime = 0;
    aniFrameCount = 0;
    // A list needs two frames to play, whether or not the object was active.
    isPlaying = targetAnimaiontName.size() > 1;
    // Activating an inactive object runs the enable step again.
    gameObject().SetActive(true);
}

void SC_SpriteRenderer_Animation::TrapReset() {
    // Drawn here as well because OnEnable returns before drawing when startPlay is off or the list
    // has a single name.
    if (!targetAnimaiontName.empty()) showFrame(0);
    OnEnable();
}

void SC_SpriteRenderer_Animation::SetActive(bool value) {
    isActive = value;
    gameObject().SetActive(value);
}

void SC_SpriteRenderer_Animation::FllowEffectTarget() {
    if (!isFollow || followType == FOLLOW_TYPE::END) return;
    engine::GameObject* target = Follow.get();
    if (!target) return;  // the target went since the last enable step
    const engine::Transform& t = target->transform();
    engine::Transform& own = getThisTransform();
    own.setTurned(t.turned());  // the target's whole rotation, its facing's half turn included
    own.setRotation(t.rotation());
    const engine::Vec3 at = t.position();
    const float offsetX =
        characterDirection == ObjectBody::DIRECTION::RIGHT ? FollowOffset.x : -FollowOffset.x;
    // With the target at (100, 40) and an offset of (10, 5), facing right gives (110, 45) and any
    // other facing (90, 45). Depth is set to 0 whatever the target's is.
    own.setPosition({at.x + offsetX, at.y + FollowOffset.y, 0});
    // Reached only after a real placement; if the target was missing, the type stays ONCE.
    if (followType == FOLLOW_TYPE::ONCE) followType = FOLLOW_TYPE::END;
}

void SC_SpriteRenderer_Animation::AnimationPlay() {
    if (!isPlaying) return;
    animationPlayTime += GControl::deltaTime();
    // At most one frame is advanced per call, however long the elapsed time.
    if (animationPlayTime < framePlaySec) return;
    aniFrameCount += 1;
    const auto count = static_cast<int32_t>(targetAnimaiontName.size());
    // The counter reaches the size only after the last frame has had its full time: with 4 names
    // this is the fourth step.
    if (aniFrameCount >= count) {
        switch (animationPlay) {
            case PLAY_TYPE::ONCE:
                isPlaying = false;
                if (isPlayEndActive) {
                    // Clears the name so the last picture is not left on the renderer when the
                    // object is activated again.
                    if (targetSprite) targetSprite->spriteName.clear();
                    SetActive(false);
                }
                return;
            case PLAY_TYPE::LOOP:
                aniFrameCount = 0;
                break;
            case PLAY_TYPE::ONCE_OBJECT_TRUE:
                // Stops but leaves the object active on its last frame, without looking at
                // isPlayEndActive.
                isPlaying = false;
                break;
            case PLAY_TYPE::PINGPONG:
                break;
        }
    }
    // Past the end the counter is no longer a valid index, so nothing is drawn and the last frame
    // stays.
    if (aniFrameCount < count) showFrame(aniFrameCount);
    animationPlayTime = 0;
}

void SC_SpriteRenderer_Animation::LateUpdate() {
    FllowEffectTarget();
    AnimationPlay();
}
