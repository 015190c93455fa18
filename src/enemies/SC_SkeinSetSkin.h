#pragma once
// Dresses the lobby hero's skeleton in a weapon skin chosen by the weapon's
// item code and grade. The skin names are scene data and must exist in the
// skeleton; they are not checked. Nothing in the game calls it yet.
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Skeleton;
class SkeletonAnimation;
}  // namespace engine

class SC_SkeinSetSkin : public engine::Component {
  public:
    engine::Ref<engine::SkeletonAnimation> skeletonAnim_MainCharacter;
    // Taken from the component at every call.
    engine::Skeleton* skeleton_MainCharacter = nullptr;
    // The bare skin, then the six weapon skins each with its variant with an
    // effect; baseWeapon_00_EFFECT is never chosen.
    std::string baseWeapon_00, baseWeapon_00_EFFECT;
    std::string baseWeapon_01, baseWeapon_01_EFFECT;
    std::string baseWeapon_02, baseWeapon_02_EFFECT;
    std::string baseWeapon_03, baseWeapon_03_EFFECT;
    std::string baseWeapon_04, baseWeapon_04_EFFECT;
    std::string baseWeapon_05, baseWeapon_05_EFFECT;
    std::string baseWeapon_06, baseWeapon_06_EFFECT;

    // Codes 0 … 5 take weapon skins 01 … 06, with their effect from grade 3
    // on; any other code, negative ones too, the bare skin.
    const std::string& SkinNameFor(int32_t itemCode, int32_t itemGrade) const;
    // The chosen skin shows in the same frame: the slots go back to their
    // setup pose and the current animation is applied at once.
    void SkeinMainCharacterSetSkin(int32_t itemCode, int32_t itemGrade);
    void SkeinMainCharacterNoneSkin();

  private:
    void Dress(const std::string& skinName);
};
