/*
 * Copies skill records in two halves: the base fields here, and a kind's own fields through a
 * virtual hook that is empty at this level. A clone starts as a default record and gets the base
 * half only.
 */
#include "characters/SkillBase.h"

namespace SkillSystem {

void SkillBase::UpdateGenericProperties(const SkillBase& s) {
    if (&s == this) return;
    targetSkillApplication = s.targetSkillApplication;
    skill_ID = s.skill_ID;
    TargetType = s.TargetType;
    skillTarget_ID_List = DeepListCopy(s.skillTarget_ID_List);
    skillAttackerID = s.skillAttackerID;
    skillName = s.skillName;
    skillDescription = s.skillDescription;
    beforeSkillLevel = s.beforeSkillLevel;
    skillLevel = s.skillLevel;
    maxSkillLevel = s.maxSkillLevel;
    skillSpriteAtlas = s.skillSpriteAtlas;
    skillSprite = s.skillSprite;
    skillIconAtlas = s.skillIconAtlas;
    skillIcon = s.skillIcon;
    skillUsageStatus = s.skillUsageStatus;
    skillType = s.skillType;
}

void SkillBase::UpdateUniqueProperties(const SkillBase&) {}

// The hook is not called, so fields a derived class adds are not carried over.
std::shared_ptr<SkillBase> SkillBase::SkillBaseClone() const {
    auto copy = std::make_shared<SkillBase>();
    copy->UpdateGenericProperties(*this);
    return copy;
}

void SkillBase::SetKindDefaults(SkillType kind) {
    skillType = kind;
    TargetType = SKILL_TARGET_TYPE::NONE_TARGET;
    // A record that never passes through here keeps attacker 0, not -1.
    skillAttackerID = -1;
    skillUsageStatus = SKILL_USAGE_STATUS::CREATE;
}

}  // namespace SkillSystem
