/*
 * Steps a UI sprite through a list of names by gathering frame time until the next step is due.
 * Both PlayFromBeginning forms end in DoAction, which resets the position in the list, shows entry
 * 0 and switches the object and component on; Update then takes at most one step per frame. After
 * the last entry endOfList loops, deactivates the object or disables the component. Start takes
 * the entry count that Update uses as the end of the list.
 */
#include "enemies/SA_SpriteAnimation.h"

#include <algorithm>

#include "core/GControl.h"
#include "engine/GameObject.h"
#include "engine/data/ComponentClass.h"
#include "engine/ui/UISprite.h"

namespace {

using Animation = SA_SpriteAnimation;

const engine::data::EnumType<Animation::AnimationTimeScaleType> kTimeScaleTypes(
    "SA_SpriteAnimation.AnimationTimeScaleType", {{"Scale", Animation::AnimationTimeScaleType::Scale},
                                                  {"UnScale", Animation::AnimationTimeScaleType::UnScale}});

const auto kEntryData =
    engine::data::RecordType<Animation::SASpriteAnimationData>("SASpriteAnimationData")
        .field("strSpriteName", &Animation::SASpriteAnimationData::strSpriteName)
        .field("fSpriteAnimationDelay", &Animation::SASpriteAnimationData::fSpriteAnimationDelay);

// The step counters and gathered times are left out, being run state that Start, DoAction and
// Update set.
const auto kAnimationData = engine::data::ComponentClass<Animation>("SA_SpriteAnimation")
                                .field("SpriteTarget", &Animation::SpriteTarget)
                                .field("isFixPosDiff", &Animation::isFixPosDiff)
                                .field("FIX_POS_DIFF_X", &Animation::FIX_POS_DIFF_X)
                                .field("FIX_POS_DIFF_Y", &Animation::FIX_POS_DIFF_Y)
                                .field("bLoop", &Animation::bLoop)
                                .field("bSameDelay", &Animation::bSameDelay)
                                .field("fSameDelayTimeA", &Animation::fSameDelayTimeA)
                                .field("bFinish_ActiveFalse", &Animation::bFinish_ActiveFalse)
                                .field("bAfterDelay", &Animation::bAfterDelay)
                                .field("fSameAfterDelayTimeA", &Animation::fSameAfterDelayTimeA)
                                .field("arSpriteAnimationData", &Animation::arSpriteAnimationData)
                                .field("timeScaleType", &Animation::timeScaleType);

}  // namespace

void SA_SpriteAnimation::Awake() {
    Target();
}

// Looks the sprite up on first need and keeps it in SpriteTarget. The result is null when the
// object has none, so callers test it.
engine::UISprite* SA_SpriteAnimation::Target() {
    // Also before the first activation: a play may come while the object is still hidden.
    if (!SpriteTarget) SpriteTarget = gameObject().GetComponent<engine::UISprite>();
    return SpriteTarget.get();
}

void SA_SpriteAnimation::Start() {
    // Counted once: entries added later are not reached, and showEntry checks the real size should
    // the list shrink.
    iSpriteOrderLimit = static_cast<int32_t>(arSpriteAnimationData.size());
    iSpriteOrder = 0;
}

float SA_SpriteAnimation::frameTime() const {
    switch (timeScaleType) {
        case AnimationTimeScaleType::Scale:
            return GControl::deltaTime();
        case AnimationTimeScaleType::UnScale:
            return GControl::deltaTime_UI();
    }
    // A value outside the enum adds no time, so the animation stands still while a delay is
    // pending.
    return 0;
}

// Without a sprite, or with an index outside the list, the name shown stays as it was.
void SA_SpriteAnimation::showEntry(int32_t index) {
    engine::UISprite* sprite = Target();
    if (sprite && index >= 0 && index < static_cast<int32_t>(arSpriteAnimationData.size()))
        sprite->spriteName = arSpriteAnimationData[static_cast<size_t>(index)].strSpriteName;
}

void SA_SpriteAnimation::PlayFromBeginning(UNIT::SIDE SIDE, engine::Vec2 TARGET_POS) {
    engine::Transform& t = transform();
    t.setPosition({TARGET_POS.x, TARGET_POS.y, 0});
    if (isFixPosDiff) {
        const float dx = SIDE == UNIT::SIDE::LEFT ? -FIX_POS_DIFF_X : FIX_POS_DIFF_X;
        // Read after setPosition, so the offset is added to the new place. With FIX_POS_DIFF_X 10,
        // LEFT shifts x by -10 and the other side by +10.
        const engine::Vec3 p = t.localPosition();
        t.setLocalPosition({p.x + dx, p.y + FIX_POS_DIFF_Y, p.z});
    }
    DoAction(SIDE);
}

void SA_SpriteAnimation::PlayFromBeginning(UNIT::SIDE SIDE) {
    DoAction(SIDE);
}

void SA_SpriteAnimation::DoAction(UNIT::SIDE SIDE) {
    // The order stays 0 after entry 0 is shown, so the first due step shows entry 0 again and only
    // the second moves on to entry 1.
    iSpriteOrder = 0;
    fAnimationDelay = 0;
    showEntry(0);
    if (engine::UISprite* sprite = Target())
        sprite->flip =
            SIDE == UNIT::SIDE::LEFT ? engine::UISprite::Flip::Horizontally : engine::UISprite::Flip::Nothing;
    // Both are needed: the last run may have ended by deactivating the object or by disabling only
    // the component.
    gameObject().SetActive(true);
    setEnabled(true);
}

// Without a loop iSpriteOrder stays past the limit; DoAction is what rewinds it for another run.
void SA_SpriteAnimation::endOfList() {
    if (bLoop)
        iSpriteOrder = 0;
    else if (bFinish_ActiveFalse)
        gameObject().SetActive(false);
    else
        setEnabled(false);
}

void SA_SpriteAnimation::Update() {
    const float dt = frameTime();
    fAnimationDelay += dt;
    // The wait before the step: the same for every entry, or the entry's own; the
    // end step of the own-delay mode waits as long as the last entry did.
    float due = fSameDelayTimeA;
    if (!bSameDelay) {
        // With three entries, orders 0, 1, 2 and 3 read the delays of entries 0, 1, 2 and 2. An
        // empty list gives -1 and so a delay of 0.
        const int32_t entry = std::min(iSpriteOrder, iSpriteOrderLimit - 1);
        due = entry >= 0 && entry < static_cast<int32_t>(arSpriteAnimationData.size())
                  ? arSpriteAnimationData[static_cast<size_t>(entry)].fSpriteAnimationDelay
                  : 0.0f;
    }
    if (fAnimationDelay < due) return;
    // Keeps the remainder: 0.05 s gathered against a delay of 0.03 leaves 0.02. A long frame's
    // surplus is worked off one step per frame.
    fAnimationDelay -= due;
    if (iSpriteOrder < iSpriteOrderLimit) showEntry(iSpriteOrder);
    iSpriteOrder += 1;
    // With three entries the order is 1, 2 and 3 after the steps that show them; the fourth step
    // makes it 4 and goes on to the end handling.
    if (iSpriteOrder <= iSpriteOrderLimit) return;
    if (bSameDelay && bAfterDelay) {
        // The hold only advances on frames on which a step falls due.
        fAnimationAfterDelay += dt;
        // During the hold the order keeps rising above the limit, so later due steps show no entry
        // and come back here.
        if (fAnimationAfterDelay < fSameAfterDelayTimeA) {
            if (engine::UISprite* sprite = Target()) sprite->spriteName = "null";
            return;
        }
        // What exceeds the hold counts toward the next one.
        fAnimationAfterDelay -= fSameAfterDelayTimeA;
    }
    endOfList();
}
