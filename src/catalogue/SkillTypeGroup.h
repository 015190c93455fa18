#pragma once
// A named group of skill types (authoring only; the game reads none).
#include <string>
#include <vector>

#include "characters/SkillBase.h"

namespace SkillSystem {

class SkillTypeGroup {
  public:
    std::string name;
    std::vector<SkillType> types;

    SkillTypeGroup() = default;
    SkillTypeGroup(std::string groupName, SkillType defaultType)
        : name(std::move(groupName)), types{defaultType} {}
};

}  // namespace SkillSystem
