#pragma once
// The database asset: lookups within one skill type and the ID registry, over
// the lists asset it refers to. A definition that is not found is logged and
// gives null, never an exception.
#include <cstdint>
#include <memory>
#include <string_view>

#include "catalogue/VIDSkillListsV32.h"

namespace SkillSystem {

class SkillDatabaseV32 {
  public:
    static constexpr std::string_view dbName = "SkillDatabaseV32";

    // Set to the lists asset loaded from VIDSkillListsV32::skillListsName when
    // the database asset loads.
    std::shared_ptr<VIDSkillListsV32> autoVidLists;

    // Whether the ID is registered, under any type.
    bool SkillExists(const SkillBase& skill) const { return SkillExists(skill.skill_ID); }
    bool SkillExists(int32_t id) const;

    // A new random ID (never 0, -1 or a registered one), registered under IDType.
    int32_t GetNewID(SkillType IDType);
    void AddID(int32_t id, SkillType type);
    void DeleteID(const SkillBase& skill) { DeleteID(skill.skill_ID); }
    void DeleteID(int32_t id);

    // Position in the type's list; -1 when unregistered or absent.
    int32_t GetSkillIndex(const SkillBase& skill) const {
        return GetSkillIndex(skill.skill_ID, skill.skillType);
    }
    int32_t GetSkillIndex(int32_t id, SkillType type) const;

    // The stored definitions themselves; the callers copy them.
    std::shared_ptr<SkillBase> GetSkill(int32_t id, SkillType type) const;  // registered IDs only
    std::shared_ptr<SkillBase> GetSkill(std::string_view skillName, SkillType type) const;
    std::shared_ptr<SkillBase> GetRandomSkill(SkillType type) const;  // engine::GeneralRandom()

    // Registry upkeep for authoring; the game never calls these.
    void ValidateDatabase() { AddMissingIDs(); }
    void AddMissingIDs();
    void RemoveExtraIDs();
};

}  // namespace SkillSystem
