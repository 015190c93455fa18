/*
 * Picks a skin name from a weapon's code and grade and puts it on a skeleton. Both public setters
 * end in Dress, which alone touches the skeleton; SkinNameFor only chooses and can be called
 * without changing what is shown.
 */
#include "enemies/SC_SkeinSetSkin.h"

#include <array>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/data/ComponentClass.h"

namespace {

using SetSkin = SC_SkeinSetSkin;

const auto kSetSkinData = engine::data::ComponentClass<SetSkin>("SC_SkeinSetSkin")
                              .field("skeletonAnim_MainCharacter", &SetSkin::skeletonAnim_MainCharacter)
                              .field("baseWeapon_00", &SetSkin::baseWeapon_00)
                              .field("baseWeapon_00_EFFECT", &SetSkin::baseWeapon_00_EFFECT)
                              .field("baseWeapon_01", &SetSkin::baseWeapon_01)
                              .field("baseWeapon_01_EFFECT", &SetSkin::baseWeapon_01_EFFECT)
                              .field("baseWeapon_02", &SetSkin::baseWeapon_02)
                              .field("baseWeapon_02_EFFECT", &SetSkin::baseWeapon_02_EFFECT)
                              .field("baseWeapon_03", &SetSkin::baseWeapon_03)
                              .field("baseWeapon_03_EFFECT", &SetSkin::baseWeapon_03_EFFECT)
                              .field("baseWeapon_04", &SetSkin::baseWeapon_04)
                              .field("baseWeapon_04_EFFECT", &SetSkin::baseWeapon_04_EFFECT)
                              .field("baseWeapon_05", &SetSkin::baseWeapon_05)
                              .field("baseWeapon_05_EFFECT", &SetSkin::baseWeapon_05_EFFECT)
                              .field("baseWeapon_06", &SetSkin::baseWeapon_06)
                              .field("baseWeapon_06_EFFECT", &SetSkin::baseWeapon_06_EFFECT);

}  // namespace

// Returns a reference to one of this component's own strings, so it is valid only as long as the
// component.
const std::string& SC_SkeinSetSkin::SkinNameFor(int32_t itemCode, int32_t itemGrade) const {
    // itemCode | grade ≤ 2 | grade ≥ 3
    const std::array<const std::string*, 12> table = {
        &baseWeapon_01, &baseWeapon_01_EFFECT,  // 0
        &baseWeapon_02, &baseWeapon_02_EFFECT,  // 1
        &baseWeapon_03, &baseWeapon_03_EFFECT,  // 2
        &baseWeapon_04, &baseWeapon_04_EFFECT,  // 3
        &baseWeapon_05, &baseWeapon_05_EFFECT,  // 4
        &baseWeapon_06, &baseWeapon_06_EFFECT,  // 5
    };
    // Must come before the cast below, where a negative code would turn into a huge index.
    if (itemCode < 0 || itemCode > 5) return baseWeapon_00;
    // Two entries per code, plain then effect. Code 3 with grade 2 gives 3 * 2 + 0 = 6,
    // baseWeapon_04; grade 3 gives 7, baseWeapon_04_EFFECT.
    return *table[static_cast<size_t>(itemCode) * 2 + (itemGrade >= 3 ? 1 : 0)];
}

void SC_SkeinSetSkin::SkeinMainCharacterSetSkin(int32_t itemCode, int32_t itemGrade) {
    Dress(SkinNameFor(itemCode, itemGrade));
}

void SC_SkeinSetSkin::SkeinMainCharacterNoneSkin() {
    Dress(baseWeapon_00);
}

// Without an animation component nothing happens and skeleton_MainCharacter keeps its earlier
// value.
void SC_SkeinSetSkin::Dress(const std::string& skinName) {
    engine::SkeletonAnimation* anim = skeletonAnim_MainCharacter.get();
    if (!anim) return;
    skeleton_MainCharacter = &anim->skeleton();
    skeleton_MainCharacter->setSkin(skinName);
    // Slots keep their old attachments after a skin change until they are reset. The reset also
    // undoes what the animation had set on them, so applyNow has to come last.
    skeleton_MainCharacter->setSlotsToSetupPose();
    anim->applyNow();
}
