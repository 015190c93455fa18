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

#include "catalogue/DefinitionCatalogue.h"
#include "catalogue/SkillDatabaseV32.h"
#include "catalogue/VIDSkillListsV32.h"
#include "engine/Component.h"
#include "engine/RandomSource.h"

namespace SkillSystem {

struct SkillCatalogueTraits {
    using Database = SkillDatabaseV32;
    using Lists = VIDSkillListsV32;
    using Record = SkillBase;
    using Type = SkillType;
    using Subtype = SkillSubtypeV25;
    static constexpr std::string_view listsName = VIDSkillListsV32::skillListsName;
    static std::shared_ptr<VIDSkillListsV32> ReadLists(std::string_view path, catalogue::AssetReader& reader);
    static std::shared_ptr<SkillDatabaseV32> ReadDatabase(std::string_view path, std::string_view listsPath,
                                                          std::shared_ptr<VIDSkillListsV32> lists,
                                                          catalogue::AssetReader& reader);
    static int32_t IdOf(const SkillBase& skill) { return skill.skill_ID; }
    static const std::vector<int32_t>& IdsOf(const SkillSubtypeV25& subtype) { return subtype.skillIDs; }
    static std::shared_ptr<SkillBase> ById(const SkillDatabaseV32& db, int32_t id, SkillType type) {
        return db.GetSkill(id, type);
    }
    static std::shared_ptr<SkillBase> ByName(const SkillDatabaseV32& db, std::string_view name,
                                             SkillType type) {
        return db.GetSkill(name, type);
    }
    static std::shared_ptr<SkillBase> Random(const SkillDatabaseV32& db, SkillType type) {
        return db.GetRandomSkill(type);
    }
};

class SkillSystemUtility : public engine::Component {
    using Catalogue = catalogue::DefinitionCatalogue<SkillCatalogueTraits>;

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

    static std::shared_ptr<SkillBase> GetSkillCopy(int32_t id, SkillType type) {
        return Catalogue::CopyInto(NewRecordOf(type), Catalogue::ById(skillDatabase.get(), id, type));
    }
    static std::shared_ptr<SkillBase> GetSkillCopy(std::string_view skillName, SkillType type) {
        return Catalogue::CopyInto(NewRecordOf(type),
                                   Catalogue::ByName(skillDatabase.get(), skillName, type));
    }
    static std::shared_ptr<SkillBase> GetRandomSkillCopy(SkillType type) {
        return Catalogue::CopyInto(NewRecordOf(type), Catalogue::Random(skillDatabase.get(), type));
    }
    static std::shared_ptr<SkillBase> GetRandomSkillCopy(std::string_view subtypeName, SkillType mainType) {
        return Catalogue::RandomCopyOfSubtype(skillDatabase.get(), vidLists.get(), NewRecordOf(mainType),
                                              subtypeName, mainType);
    }

    template <typename T>
    static std::shared_ptr<T> GetSkillCopy(int32_t id, SkillType type) {
        return Catalogue::CopyInto(std::make_shared<T>(), Catalogue::ById(skillDatabase.get(), id, type));
    }
    template <typename T>
    static std::shared_ptr<T> GetSkillCopy(std::string_view skillName, SkillType type) {
        return Catalogue::CopyInto(std::make_shared<T>(),
                                   Catalogue::ByName(skillDatabase.get(), skillName, type));
    }
    template <typename T>
    static std::shared_ptr<T> GetRandomSkillCopy(SkillType type) {
        return Catalogue::CopyInto(std::make_shared<T>(), Catalogue::Random(skillDatabase.get(), type));
    }
    // No subtype of that name and type: the blank record, not null.
    template <typename T>
    static std::shared_ptr<T> GetRandomSkillCopy(std::string_view subtypeName, SkillType mainType) {
        return Catalogue::RandomCopyOfSubtype(skillDatabase.get(), vidLists.get(), std::make_shared<T>(),
                                              subtypeName, mainType);
    }
    // One of the names drawn at random first; an empty list matches no subtype.
    template <typename T>
    static std::shared_ptr<T> GetRandomSkillCopy(SkillType mainType,
                                                 const std::vector<std::string>& subtypesToCheck) {
        if (subtypesToCheck.empty()) return std::make_shared<T>();
        return GetRandomSkillCopy<T>(Catalogue::DrawName(subtypesToCheck), mainType);
    }

    // Copies of the type's definitions in list order; empty outside the enumeration.
    template <typename T>
    static std::vector<std::shared_ptr<T>> GetAllTypeSkills(SkillType type) {
        return Catalogue::template AllOfType<T>(vidLists.get(), type);
    }
    // Copies of the subtype's definitions in list order.
    template <typename T>
    static std::vector<std::shared_ptr<T>> GetAllSubtypeSkills(std::string_view subtypeName,
                                                               SkillType mainType) {
        return Catalogue::template AllOfSubtype<T>(vidLists.get(), subtypeName, mainType);
    }
    template <typename T>
    static std::vector<std::shared_ptr<T>> GetAllSubtypeSkills(
        SkillType mainType, const std::vector<std::string>& subtypesToCheck) {
        if (subtypesToCheck.empty()) return {};
        return GetAllSubtypeSkills<T>(Catalogue::DrawName(subtypesToCheck), mainType);
    }

    // The stored definitions themselves; null when absent or not a T.
    template <typename T>
    static std::shared_ptr<T> GetSkillOriginal(int32_t id, SkillType type) {
        return std::dynamic_pointer_cast<T>(Catalogue::ById(skillDatabase.get(), id, type));
    }
    template <typename T>
    static std::shared_ptr<T> GetSkillOriginal(std::string_view skillName, SkillType type) {
        return std::dynamic_pointer_cast<T>(Catalogue::ByName(skillDatabase.get(), skillName, type));
    }
    template <typename T>
    static std::shared_ptr<T> GetRandomSkillOriginal(SkillType type) {
        return std::dynamic_pointer_cast<T>(Catalogue::Random(skillDatabase.get(), type));
    }
    template <typename T>
    static std::shared_ptr<T> GetRandomSkillOriginal(std::string_view subtypeName, SkillType mainType) {
        return Catalogue::template RandomOriginalOfSubtype<T>(skillDatabase.get(), vidLists.get(),
                                                              subtypeName, mainType);
    }
    template <typename T>
    static std::shared_ptr<T> GetRandomSkillOriginal(SkillType mainType,
                                                     const std::vector<std::string>& subtypesToCheck) {
        if (subtypesToCheck.empty()) return nullptr;
        return GetRandomSkillOriginal<T>(Catalogue::DrawName(subtypesToCheck), mainType);
    }
};

}  // namespace SkillSystem
