#pragma once
// A skin setter for skeletons dressed from parts (hair, face, body, weapon).
// It was left unfinished: it keeps the parts it is given, but the skin it
// applies is always the empty mixed skin "MixSkin". Nothing in the game calls it.
#include <cstdint>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Skeleton;
class SkeletonAnimation;
class SkeletonData;
}  // namespace engine

class QVSkeinSkin : public engine::Component {
  public:
    static constexpr const char* MIX_SKIN = "MixSkin";

    int32_t iType_Character_Hair = 0;
    int32_t iType_Character_Hair_Acc = 0;
    int32_t iType_Character_Face = 0;
    int32_t iType_Character_Face_Acc = 0;
    int32_t iType_Character_Body = 0;
    bool iWeapon_Big = false;
    int32_t iWeapon_Grade = 1;
    int32_t iType_Character_Weapon = 0;

    // Stores each part, then ChangeSkinSet().
    void SetSkin(int32_t _Hair, int32_t _HairAcc, int32_t _Face, int32_t _FaceAcc, int32_t _Body,
                 int32_t _Weapon, bool _WeaponBig, int32_t _WeaponGrade);
    // A new, empty "MixSkin" on the skeleton, the slots in their setup pose and
    // the animation updated by a zero step; nothing without skeleton data.
    void ChangeSkinSet();

  private:
    // Looked up on the own object at first use.
    engine::SkeletonAnimation* skeletonAnimation();
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation_;
    engine::Skeleton* skeleton_ = nullptr;
    const engine::SkeletonData* skeletonData_ = nullptr;
};

// Stands by a statue's skin setter; before its first frame it draws two
// numbers it does not use, and it never calls the setter.
class QVSkeinStatueController : public engine::Component {
  public:
    engine::Ref<QVSkeinSkin> qvSkeinSkin;

    void Start() override;
};
