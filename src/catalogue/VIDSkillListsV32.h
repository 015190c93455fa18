#pragma once
// The skill lists asset: every skill definition by type, the ID registry,
// subtypes and type groups. Loaded once and never changed by the game.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/DefinitionIndex.h"
#include "catalogue/SkillSubtypeV25.h"
#include "catalogue/SkillTypeGroup.h"
#include "characters/ActiveSkill.h"
#include "characters/BuffSkill.h"
#include "characters/PassiveSkill.h"

namespace SkillSystem {

inline constexpr int SKILL_TYPE_COUNT = 3;

// The enumeration name ("PassiveSkill"), or the number for a value outside it.
std::string SkillTypeName(SkillType type);

// The registry, subtypes and type groups come from the shared index.
class VIDSkillListsV32 : public catalogue::DefinitionIndex<SkillType, SkillSubtypeV25, SkillTypeGroup> {
  public:
    static constexpr std::string_view skillListsName = "VIDSkillListsV32";

    std::vector<std::shared_ptr<ActiveSkill>> autoActiveSkill;
    std::vector<std::shared_ptr<PassiveSkill>> autoPassiveSkill;
    std::vector<std::shared_ptr<BuffSkill>> autoBuffSkill;

    // The type's list as base records in list order; nullopt outside the enumeration.
    std::optional<std::vector<std::shared_ptr<SkillBase>>> ListOf(SkillType type) const;
};

}  // namespace SkillSystem
