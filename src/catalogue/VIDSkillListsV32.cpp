/*
 * Names skill types for text and maps each type to its list, handing out base pointers that share
 * the stored definitions in a vector of their own.
 */
#include "catalogue/VIDSkillListsV32.h"

namespace SkillSystem {

namespace {
template <typename T>
std::vector<std::shared_ptr<SkillBase>> AsBase(const std::vector<std::shared_ptr<T>>& list) {
    return std::vector<std::shared_ptr<SkillBase>>(list.begin(), list.end());
}
}  // namespace

std::string SkillTypeName(SkillType type) {
    switch (type) {
        case SkillType::ActiveSkill:
            return "ActiveSkill";
        case SkillType::PassiveSkill:
            return "PassiveSkill";
        case SkillType::BuffSkill:
            return "BuffSkill";
    }
    // A value that no case matches still gets readable text: 99 cast to SkillType gives "99".
    return std::to_string(static_cast<int32_t>(type));
}

std::optional<std::vector<std::shared_ptr<SkillBase>>> VIDSkillListsV32::ListOf(SkillType type) const {
    switch (type) {
        case SkillType::ActiveSkill:
            return AsBase(autoActiveSkill);
        case SkillType::PassiveSkill:
            return AsBase(autoPassiveSkill);
        case SkillType::BuffSkill:
            return AsBase(autoBuffSkill);
    }
    // Differs from an empty vector, which means a known type without definitions.
    return std::nullopt;
}

}  // namespace SkillSystem
