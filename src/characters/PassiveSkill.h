#pragma once
// A run bonus offered in the in-run skill choice.
#include <memory>

#include "chapters/DB_Chapter.h"
#include "characters/SkillBase.h"

class PassiveSkill : public SkillSystem::SkillBase {
  public:
    // The first chapter in which the skill may be offered.
    DB_Chapter::CHAPTER_ORDER TARGET_CHAPTER = DB_Chapter::CHAPTER_ORDER::CHAPTER_01;

    PassiveSkill();

    void UpdateUniqueProperties(const SkillSystem::SkillBase& skillToChangeTo) override;
    // Every field but targetSkillApplication (0 in the clone); its own target list.
    std::shared_ptr<PassiveSkill> PassiveSkillClone() const;
};
