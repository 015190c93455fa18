#pragma once
// A named group of skill IDs within one skill type.
#include <cstdint>
#include <string>
#include <vector>

#include "characters/SkillBase.h"

namespace SkillSystem {

class SkillSubtypeV25 {
  public:
    std::string name;
    SkillType type = SkillType::ActiveSkill;
    std::vector<int32_t> skillIDs;

    SkillSubtypeV25() = default;
    SkillSubtypeV25(std::string subtypeName, SkillType subtype)
        : name(std::move(subtypeName)), type(subtype) {}
};

}  // namespace SkillSystem
