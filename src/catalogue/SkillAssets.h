#pragma once
// The skill definition files (format: assets/catalogue/README.md).
#include <memory>
#include <string_view>

#include "catalogue/AssetReader.h"
#include "catalogue/SkillDatabaseV32.h"
#include "catalogue/VIDSkillListsV32.h"

namespace catalogue {

// The lists asset from catalogue/<resourcePath>.json; null when the file has
// any error (every error is in `reader`).
std::shared_ptr<SkillSystem::VIDSkillListsV32> ReadSkillLists(std::string_view resourcePath,
                                                              AssetReader& reader);

// The database asset; its "autoVidLists" must name `listsPath`, whose loaded
// asset is `lists`.
std::shared_ptr<SkillSystem::SkillDatabaseV32> ReadSkillDatabase(
    std::string_view resourcePath, std::string_view listsPath,
    std::shared_ptr<SkillSystem::VIDSkillListsV32> lists, AssetReader& reader);

}  // namespace catalogue
