#pragma once
// The skill catalogue's access point: loads the two definition assets once and
// hands out copies by ID, by name, at random or as whole typed lists. A copy
// has its own target-ID list; a buff copy shares the definition's effect
// record. Lookups that match nothing give null (an empty list for the list
// forms).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/SkillDatabaseV32.h"
#include "catalogue/VIDSkillListsV32.h"
#include "engine/Component.h"
#include "engine/RandomSource.h"

namespace SkillSystem {

class SkillSystemUtility : public engine::Component {
  public:
    inline static std::shared_ptr<SkillDatabaseV32> skillDatabase;
    inline static std::shared_ptr<VIDSkillListsV32> vidLists;

    void Awake() override { LoadSkillDatabase(); }

    // Loads whichever of the two assets is not loaded yet. All or nothing: on
    // an error in either file both stay as they were, the errors are logged
    // (file, path inside it, field) and the result is false.
    static bool LoadSkillDatabase();
    // Forgets both assets, so the next load reads the files again.
    static void UnloadSkillDatabase();

    // A blank record of the type's class (the kind's defaults); null outside
    // the enumeration, so a copy of such a type is null.
    static std::shared_ptr<SkillBase> NewRecordOf(SkillType type);

    static std::shared_ptr<SkillBase> GetSkillCopy(int32_t id, SkillType type);
    static std::shared_ptr<SkillBase> GetSkillCopy(std::string_view skillName, SkillType type);
    static std::shared_ptr<SkillBase> GetRandomSkillCopy(SkillType type);
    static std::shared_ptr<SkillBase> GetRandomSkillCopy(std::string_view subtypeName, SkillType mainType);

    template <typename T>
    static std::shared_ptr<T> GetSkillCopy(int32_t id, SkillType type) {
        return CopyInto(std::make_shared<T>(), skillDatabase ? skillDatabase->GetSkill(id, type) : nullptr);
    }
    template <typename T>
    static std::shared_ptr<T> GetSkillCopy(std::string_view skillName, SkillType type) {
        return CopyInto(std::make_shared<T>(),
                        skillDatabase ? skillDatabase->GetSkill(skillName, type) : nullptr);
    }
    template <typename T>
    static std::shared_ptr<T> GetRandomSkillCopy(SkillType type) {
        return CopyInto(std::make_shared<T>(), skillDatabase ? skillDatabase->GetRandomSkill(type) : nullptr);
    }
    // No subtype of that name and type: the blank record, not null.
    template <typename T>
    static std::shared_ptr<T> GetRandomSkillCopy(std::string_view subtypeName, SkillType mainType) {
        auto blank = std::make_shared<T>();
        const SkillSubtypeV25* subtype = FindSubtype(subtypeName, mainType);
        if (!subtype) return blank;
        return CopyInto(blank, RandomDefinitionOf(*subtype));
    }
    // One of the names drawn at random first; an empty list matches no subtype.
    template <typename T>
    static std::shared_ptr<T> GetRandomSkillCopy(SkillType mainType,
                                                 const std::vector<std::string>& subtypesToCheck) {
        if (subtypesToCheck.empty()) return std::make_shared<T>();
        return GetRandomSkillCopy<T>(DrawName(subtypesToCheck), mainType);
    }

    // Copies of the type's definitions in list order; empty outside the enumeration.
    template <typename T>
    static std::vector<std::shared_ptr<T>> GetAllTypeSkills(SkillType type) {
        std::vector<std::shared_ptr<T>> result;
        if (!vidLists) return result;
        if (auto list = vidLists->ListOf(type))
            for (const auto& definition : *list)
                result.push_back(CopyInto(std::make_shared<T>(), definition));
        return result;
    }
    // Copies of the subtype's definitions in list order.
    template <typename T>
    static std::vector<std::shared_ptr<T>> GetAllSubtypeSkills(std::string_view subtypeName,
                                                               SkillType mainType) {
        std::vector<std::shared_ptr<T>> result;
        const SkillSubtypeV25* subtype = FindSubtype(subtypeName, mainType);
        if (!subtype || subtype->skillIDs.empty() || !vidLists) return result;
        if (auto list = vidLists->ListOf(mainType))
            for (const auto& definition : *list) {
                if (result.size() >= subtype->skillIDs.size()) break;
                if (Contains(subtype->skillIDs, definition->skill_ID))
                    result.push_back(CopyInto(std::make_shared<T>(), definition));
            }
        return result;
    }
    template <typename T>
    static std::vector<std::shared_ptr<T>> GetAllSubtypeSkills(
        SkillType mainType, const std::vector<std::string>& subtypesToCheck) {
        if (subtypesToCheck.empty()) return {};
        return GetAllSubtypeSkills<T>(DrawName(subtypesToCheck), mainType);
    }

    // The stored definitions themselves; null when absent or not a T.
    template <typename T>
    static std::shared_ptr<T> GetSkillOriginal(int32_t id, SkillType type) {
        return std::dynamic_pointer_cast<T>(skillDatabase ? skillDatabase->GetSkill(id, type) : nullptr);
    }
    template <typename T>
    static std::shared_ptr<T> GetSkillOriginal(std::string_view skillName, SkillType type) {
        return std::dynamic_pointer_cast<T>(skillDatabase ? skillDatabase->GetSkill(skillName, type)
                                                          : nullptr);
    }
    template <typename T>
    static std::shared_ptr<T> GetRandomSkillOriginal(SkillType type) {
        return std::dynamic_pointer_cast<T>(skillDatabase ? skillDatabase->GetRandomSkill(type) : nullptr);
    }
    template <typename T>
    static std::shared_ptr<T> GetRandomSkillOriginal(std::string_view subtypeName, SkillType mainType) {
        const SkillSubtypeV25* subtype = FindSubtype(subtypeName, mainType);
        return subtype ? std::dynamic_pointer_cast<T>(RandomDefinitionOf(*subtype)) : nullptr;
    }
    template <typename T>
    static std::shared_ptr<T> GetRandomSkillOriginal(SkillType mainType,
                                                     const std::vector<std::string>& subtypesToCheck) {
        if (subtypesToCheck.empty()) return nullptr;
        return GetRandomSkillOriginal<T>(DrawName(subtypesToCheck), mainType);
    }

  private:
    // The generic copy, then the unique copy of the record's class; null for
    // no definition.
    template <typename T>
    static std::shared_ptr<T> CopyInto(std::shared_ptr<T> record,
                                       const std::shared_ptr<SkillBase>& definition) {
        if (!record || !definition) return nullptr;
        record->UpdateGenericProperties(*definition);
        record->UpdateUniqueProperties(*definition);
        return record;
    }
    static const SkillSubtypeV25* FindSubtype(std::string_view name, SkillType mainType);
    // One of the subtype's IDs at random, looked up; null when it has none.
    static std::shared_ptr<SkillBase> RandomDefinitionOf(const SkillSubtypeV25& subtype);
    static std::string DrawName(const std::vector<std::string>& names);
    static bool Contains(const std::vector<int32_t>& ids, int32_t id);
};

}  // namespace SkillSystem
