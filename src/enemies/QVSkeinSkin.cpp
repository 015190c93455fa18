/*
 * Keeps a character's part numbers and refreshes its skeleton with a mixed skin; a second
 * component only draws random numbers at start. SetSkin stores the parts and calls ChangeSkinSet,
 * which reaches the skeleton through a lookup that is cached after its first success. The part
 * numbers are stored but not read when the skin is applied.
 */
#include "enemies/QVSkeinSkin.h"

#include "engine/GameObject.h"
#include "engine/RandomSource.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/data/ComponentClass.h"

namespace {

const auto kSkeinSkinData = engine::data::ComponentClass<QVSkeinSkin>("QVSkeinSkin")
                                .field("iType_Character_Hair", &QVSkeinSkin::iType_Character_Hair)
                                .field("iType_Character_Hair_Acc", &QVSkeinSkin::iType_Character_Hair_Acc)
                                .field("iType_Character_Face", &QVSkeinSkin::iType_Character_Face)
                                .field("iType_Character_Face_Acc", &QVSkeinSkin::iType_Character_Face_Acc)
                                .field("iType_Character_Body", &QVSkeinSkin::iType_Character_Body)
                                .field("iWeapon_Big", &QVSkeinSkin::iWeapon_Big)
                                .field("iWeapon_Grade", &QVSkeinSkin::iWeapon_Grade)
                                .field("iType_Character_Weapon", &QVSkeinSkin::iType_Character_Weapon);

const auto kStatueData = engine::data::ComponentClass<QVSkeinStatueController>("QVSkeinStatueController")
                             .field("qvSkeinSkin", &QVSkeinStatueController::qvSkeinSkin);

}  // namespace

engine::SkeletonAnimation* QVSkeinSkin::skeletonAnimation() {
    // A failed lookup is not remembered, so a component added later is still found. skeleton_ is
    // filled only together with the animation.
    if (!skeletonAnimation_) {
        skeletonAnimation_ = gameObject().GetComponent<engine::SkeletonAnimation>();
        if (engine::SkeletonAnimation* anim = skeletonAnimation_.get()) {
            skeleton_ = &anim->skeleton();
            skeletonData_ = skeleton_->data();
        }
    }
    return skeletonAnimation_.get();
}

void QVSkeinSkin::SetSkin(int32_t _Hair, int32_t _HairAcc, int32_t _Face, int32_t _FaceAcc, int32_t _Body,
                          int32_t _Weapon, bool _WeaponBig, int32_t _WeaponGrade) {
    iType_Character_Hair = _Hair;
    iType_Character_Hair_Acc = _HairAcc;
    iType_Character_Face = _Face;
    iType_Character_Face_Acc = _FaceAcc;
    iType_Character_Body = _Body;
    iType_Character_Weapon = _Weapon;
    iWeapon_Big = _WeaponBig;
    iWeapon_Grade = _WeaponGrade;
    ChangeSkinSet();
}

void QVSkeinSkin::ChangeSkinSet() {
    engine::SkeletonAnimation* anim = skeletonAnimation();
    // This check also guards skeleton_, which is still null when no animation has ever been found.
    if (!anim) return;
    // The data may have loaded since the first lookup.
    skeletonData_ = skeleton_->data();
    // With no data the stored parts remain but the skeleton is untouched, and nothing retries;
    // ChangeSkinSet has to be called again.
    if (!skeletonData_) return;
    skeleton_->setCustomSkin(MIX_SKIN);
    // The reset comes before the animation is applied, so the current pose goes on top of the
    // setup pose instead of being wiped by it.
    skeleton_->setSlotsToSetupPose();
    anim->state().update(0);
    anim->applyNow();
}

void QVSkeinStatueController::Start() {
    // Drawn as the statue always did, so the general source's sequence stays the same.
    engine::GeneralRandom().nextInt(0, 6);
    // Both results are dropped; what counts is that two draws happen. Removing one or adding
    // another would shift the numbers that later users of the general source receive.
    engine::GeneralRandom().nextInt(2, 6);
}
