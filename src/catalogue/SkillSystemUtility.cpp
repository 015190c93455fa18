/*
 * Connects the general catalogue loader to the skill readers and manages the lifetime of the
 * loaded assets, from LoadSkillDatabase, which reports the outcome as a bool, to
 * UnloadSkillDatabase.
 */
#include "catalogue/SkillSystemUtility.h"

#include "catalogue/SkillAssets.h"

namespace SkillSystem {

std::shared_ptr<VIDSkillListsV32> SkillCatalogueTraits::ReadLists(std::string_view path,
                                                                  catalogue::AssetReader& reader) {
    return catalogue::ReadSkillLists(path, reader);
}

std::shared_ptr<SkillDatabaseV32> SkillCatalogueTraits::ReadDatabase(std::string_view path,
                                                                     std::string_view listsPath,
                                                                     std::shared_ptr<VIDSkillListsV32> lists,
                                                                     catalogue::AssetReader& reader) {
    return catalogue::ReadSkillDatabase(path, listsPath, std::move(lists), reader);
}

bool SkillSystemUtility::LoadSkillDatabase() {
    return Catalogue::Load(skillDatabase, vidLists);
}

void SkillSystemUtility::UnloadSkillDatabase() {
    // Only these two references are dropped. The database also holds its lists through
    // autoVidLists, so either object lives on as long as another shared pointer still refers to
    // it.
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
    // Reached for a value that matches no case, so callers must be ready for null.
    return nullptr;
}

}  // namespace SkillSystem
