#include "enemies/SA_SpriteAnimation.h"

#include "core/GControl.h"
#include "engine/GameObject.h"
#include "engine/data/ComponentClass.h"
#include "engine/ui/UISprite.h"

namespace {

using engine::data::ComponentClass;
using engine::data::EnumType;
using engine::data::RecordType;

const EnumType<SA_SpriteAnimation::AnimationTimeScaleType> kTimeScaleTypeNames(
    "SA_SpriteAnimation.AnimationTimeScaleType",
    {{"Scale", SA_SpriteAnimation::AnimationTimeScaleType::Scale},
     {"UnScale", SA_SpriteAnimation::AnimationTimeScaleType::UnScale}});

const auto kAnimationData =
    RecordType<SA_SpriteAnimation::SASpriteAnimationData>("SA_SpriteAnimation.SASpriteAnimationData")
        .field("strSpriteName", &SA_SpriteAnimation::SASpriteAnimationData::strSpriteName)
        .field("fSpriteAnimationDelay", &SA_SpriteAnimation::SASpriteAnimationData::fSpriteAnimationDelay);

const auto kSA_SpriteAnimationData =
    ComponentClass<SA_SpriteAnimation>("SA_SpriteAnimation")
        .field("SpriteTarget", &SA_SpriteAnimation::SpriteTarget)
        .field("isFixPosDiff", &SA_SpriteAnimation::isFixPosDiff)
        .field("FIX_POS_DIFF_X", &SA_SpriteAnimation::FIX_POS_DIFF_X)
        .field("FIX_POS_DIFF_Y", &SA_SpriteAnimation::FIX_POS_DIFF_Y)
        .field("bLoop", &SA_SpriteAnimation::bLoop)
        .field("fSameDelayTimeA", &SA_SpriteAnimation::fSameDelayTimeA)
        .field("bFinish_ActiveFalse", &SA_SpriteAnimation::bFinish_ActiveFalse)
        .field("arSpriteAnimationData", &SA_SpriteAnimation::arSpriteAnimationData)
        .field("timeScaleType", &SA_SpriteAnimation::timeScaleType);

}  // namespace

void SA_SpriteAnimation::Awake() {
    Target();
}

engine::UISprite* SA_SpriteAnimation::Target() {
    // Also before the first activation: a play may come while the object is still hidden.
    if (!SpriteTarget) SpriteTarget = gameObject().GetComponent<engine::UISprite>();
    return SpriteTarget.get();
}

void SA_SpriteAnimation::Start() {
    iSpriteOrderLimit = static_cast<int32_t>(arSpriteAnimationData.size());
    iSpriteOrder = 0;
}

void SA_SpriteAnimation::PlayFromBeginning(UNIT::SIDE SIDE, engine::Vec2 TARGET_POS) {
    transform().setPosition({TARGET_POS.x, TARGET_POS.y, 0});
    if (isFixPosDiff) {
        engine::Vec3 p = transform().localPosition();
        p.x += SIDE == UNIT::SIDE::LEFT ? -FIX_POS_DIFF_X : FIX_POS_DIFF_X;
        p.y += FIX_POS_DIFF_Y;
        transform().setLocalPosition(p);
    }
    DoAction(SIDE);
}

void SA_SpriteAnimation::DoAction(UNIT::SIDE SIDE) {
    iSpriteOrder = 0;
    fAnimationDelay = 0;
    ShowEntry(0);
    if (engine::UISprite* sprite = Target())
        sprite->flip =
            SIDE == UNIT::SIDE::LEFT ? engine::UISprite::Flip::Horizontally : engine::UISprite::Flip::Nothing;
    gameObject().SetActive(true);
    setEnabled(true);
}

void SA_SpriteAnimation::ShowEntry(int32_t index) {
    engine::UISprite* sprite = Target();
    if (!sprite || index < 0 || index >= static_cast<int32_t>(arSpriteAnimationData.size())) return;
    sprite->spriteName = arSpriteAnimationData[index].strSpriteName;
}

void SA_SpriteAnimation::Update() {
    if (timeScaleType == AnimationTimeScaleType::Scale)
        fAnimationDelay += GControl::deltaTime();
    else if (timeScaleType == AnimationTimeScaleType::UnScale)
        fAnimationDelay += GControl::deltaTime_UI();
    if (fAnimationDelay < fSameDelayTimeA) return;
    fAnimationDelay -= fSameDelayTimeA;
    if (iSpriteOrder < iSpriteOrderLimit) ShowEntry(iSpriteOrder);
    // The end of the list is handled one step after the step that showed its last entry.
    iSpriteOrder += 1;
    if (iSpriteOrder <= iSpriteOrderLimit) return;
    if (bLoop)
        iSpriteOrder = 0;
    else if (bFinish_ActiveFalse)
        gameObject().SetActive(false);
    else
        setEnabled(false);
}
