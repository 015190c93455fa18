#pragma once
// The game's access to the skill catalogue: one cached list of copies per
// skill type, taken once from the definitions, and lookups by skill ID that
// return fresh clones, so that a skill learned or used in a run can change its
// level and state without touching the cache.
#include <cstdint>
#include <memory>
#include <vector>

#include "catalogue/SkillSkills.h"
#include "characters/ActiveSkill.h"
#include "characters/BuffSkill.h"
#include "characters/PassiveSkill.h"
#include "characters/SC_Hero.h"

class DB_Skill {
  public:
    // The caches, built on first read; a cache stays empty while the catalogue
    // cannot be loaded and is built on the next read after it could.
    static const std::vector<std::shared_ptr<ActiveSkill>>& getActiveSkillList();
    static const std::vector<std::shared_ptr<PassiveSkill>>& getPassiveSkillList();
    static const std::vector<std::shared_ptr<BuffSkill>>& getBuffSkillList();

    // A clone of the first entry with the ID, or null. Nothing is logged.
    static std::shared_ptr<ActiveSkill> getActiveSkill(SkillSystem::ActiveSkillSkills _heroActiveSkill);
    static std::shared_ptr<ActiveSkill> getActivSkill(int32_t _skillID);
    static std::shared_ptr<PassiveSkill> getPassiveSkill(int32_t _skillID);
    static std::shared_ptr<BuffSkill> getBuffSkill(int32_t _skillID);
    // Base fields only.
    static std::shared_ptr<SkillSystem::SkillBase> getActivSkillBase(int32_t _skillID);
    static std::shared_ptr<SkillSystem::SkillBase> getPassiveSkillBase(int32_t _skillID);
    static std::shared_ptr<SkillSystem::SkillBase> getBuffSkillBase(int32_t _skillID);

    // What the in-run skill choice may offer, as base-field copies in cache
    // order: the passive skills of the selected chapter and earlier ones, not
    // learned to their highest level, and the resurrection skill only while
    // the hero holds no resurrection. Reads the profile's selected chapter
    // and the running battle (its learned skills and hero).
    static std::vector<std::shared_ptr<SkillSystem::SkillBase>> InGameSkillCheck();
    // The same rule over given values.
    static std::vector<std::shared_ptr<SkillSystem::SkillBase>> InGameSkillCheck(
        int32_t selectedChapter, const std::vector<std::shared_ptr<SkillSystem::SkillBase>>& learned,
        SC_Hero::CHARACTER_RESURRECTION_STATUS resurrectionSkill);

    // Forgets the caches (after the catalogue was reloaded in tests).
    static void ClearSkillLists();

  private:
    DB_Skill() = default;
};
