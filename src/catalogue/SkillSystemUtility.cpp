#include "catalogue/SkillSystemUtility.h"

#include <algorithm>
#include <string>

#include "catalogue/SkillAssets.h"

namespace SkillSystem {

bool SkillSystemUtility::LoadSkillDatabase() {
    if (skillDatabase && vidLists) return true;
    // Both references end on the one lists asset: reuse whichever is loaded.
    std::shared_ptr<VIDSkillListsV32> lists = vidLists        ? vidLists
                                              : skillDatabase ? skillDatabase->autoVidLists
                                                              : nullptr;
    if (!lists) {
        catalogue::AssetReader reader("catalogue/" + std::string(VIDSkillListsV32::skillListsName) + ".json");
        lists = catalogue::ReadSkillLists(VIDSkillListsV32::skillListsName, reader);
        if (!lists) {
            catalogue::LogErrors(reader);
            return false;
        }
    }
    std::shared_ptr<SkillDatabaseV32> database = skillDatabase;
    if (!database) {
        catalogue::AssetReader reader("catalogue/" + std::string(SkillDatabaseV32::dbName) + ".json");
        database = catalogue::ReadSkillDatabase(SkillDatabaseV32::dbName, VIDSkillListsV32::skillListsName,
                                                lists, reader);
        if (!database) {
            catalogue::LogErrors(reader);
            return false;
        }
    }
    skillDatabase = std::move(database);
    vidLists = std::move(lists);
    return true;
}

void SkillSystemUtility::UnloadSkillDatabase() {
    skillDatabase.reset();
    vidLists.reset();
}

std::shared_ptr<SkillBase> SkillSystemUtility::NewRecordOf(SkillType type) {
    switch (type) {
        case SkillType::ActiveSkill:
            return std::make_shared<ActiveSkill>();
        case SkillType::PassiveSkill:
            return std::make_shared<PassiveSkill>();
        case SkillType::BuffSkill:
            return std::make_shared<BuffSkill>();
    }
    return nullptr;
}

std::shared_ptr<SkillBase> SkillSystemUtility::GetSkillCopy(int32_t id, SkillType type) {
    return CopyInto(NewRecordOf(type), skillDatabase ? skillDatabase->GetSkill(id, type) : nullptr);
}

std::shared_ptr<SkillBase> SkillSystemUtility::GetSkillCopy(std::string_view skillName, SkillType type) {
    return CopyInto(NewRecordOf(type), skillDatabase ? skillDatabase->GetSkill(skillName, type) : nullptr);
}

std::shared_ptr<SkillBase> SkillSystemUtility::GetRandomSkillCopy(SkillType type) {
    return CopyInto(NewRecordOf(type), skillDatabase ? skillDatabase->GetRandomSkill(type) : nullptr);
}

std::shared_ptr<SkillBase> SkillSystemUtility::GetRandomSkillCopy(std::string_view subtypeName,
                                                                  SkillType mainType) {
    auto blank = NewRecordOf(mainType);
    const SkillSubtypeV25* subtype = FindSubtype(subtypeName, mainType);
    if (!subtype) return blank;
    return CopyInto(blank, RandomDefinitionOf(*subtype));
}

const SkillSubtypeV25* SkillSystemUtility::FindSubtype(std::string_view name, SkillType mainType) {
    if (!vidLists) return nullptr;
    for (const SkillSubtypeV25& subtype : vidLists->subtypes)
        if (subtype.type == mainType && subtype.name == name) return &subtype;
    return nullptr;
}

std::shared_ptr<SkillBase> SkillSystemUtility::RandomDefinitionOf(const SkillSubtypeV25& subtype) {
    if (subtype.skillIDs.empty() || !skillDatabase) return nullptr;
    const int32_t index = engine::GeneralRandom().nextInt(0, static_cast<int32_t>(subtype.skillIDs.size()));
    return skillDatabase->GetSkill(subtype.skillIDs[static_cast<std::size_t>(index)], subtype.type);
}

std::string SkillSystemUtility::DrawName(const std::vector<std::string>& names) {
    const int32_t index = engine::GeneralRandom().nextInt(0, static_cast<int32_t>(names.size()));
    return names[static_cast<std::size_t>(index)];
}

bool SkillSystemUtility::Contains(const std::vector<int32_t>& ids, int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace SkillSystem
