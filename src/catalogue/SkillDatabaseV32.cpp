/*
 * Answers ID and lookup calls on the skill database by passing each one, with the lists asset held
 * in autoVidLists, to a registry template set up for skills. GetNewID adds a drawing loop of its
 * own, built on SkillExists and AddID. The database keeps no index or copy of the lists itself.
 */
#include "catalogue/SkillDatabaseV32.h"

#include <limits>

#include "catalogue/DefinitionRegistry.h"
#include "engine/RandomSource.h"

namespace SkillSystem {

namespace {

// Tells the registry template how to handle skills: the types involved, the words for them and how
// to get an ID or name. NameOf returns a view, so the skill must outlive it and keep its name
// unchanged.
struct SkillDefinitions {
    using Lists = VIDSkillListsV32;
    using Record = SkillBase;
    using Type = SkillType;
    static constexpr std::string_view noun = "Skill";
    static constexpr std::string_view plural = "skills";
    static int32_t IdOf(const SkillBase& skill) { return skill.skill_ID; }
    static std::string_view NameOf(const SkillBase& skill) { return skill.skillName; }
    static std::string TypeName(SkillType type) { return SkillTypeName(type); }
};
using Registry = catalogue::DefinitionRegistry<SkillDefinitions>;

}  // namespace

bool SkillDatabaseV32::SkillExists(int32_t id) const {
    return Registry::Exists(autoVidLists.get(), id);
}

int32_t SkillDatabaseV32::GetNewID(SkillType IDType) {
    // Skill IDs are drawn at random over the whole 32-bit range but the top
    // value; 0 and -1 are never IDs.
    int32_t candidate = 0;
    // The body draws before the test, so the starting 0 is never returned.
    do {
        candidate = engine::GeneralRandom().nextInt(std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max());
    } while (candidate == 0 || candidate == -1 || SkillExists(candidate));
    // Registering before returning marks the ID as taken for the next draw.
    AddID(candidate, IDType);
    return candidate;
}

void SkillDatabaseV32::AddID(int32_t id, SkillType type) {
    Registry::AddID(autoVidLists.get(), id, type);
}

void SkillDatabaseV32::DeleteID(int32_t id) {
    Registry::DeleteID(autoVidLists.get(), id);
}

int32_t SkillDatabaseV32::GetSkillIndex(int32_t id, SkillType type) const {
    return Registry::IndexOf(autoVidLists.get(), id, type);
}

std::shared_ptr<SkillBase> SkillDatabaseV32::GetSkill(int32_t id, SkillType type) const {
    return Registry::ById(autoVidLists.get(), id, type);
}

std::shared_ptr<SkillBase> SkillDatabaseV32::GetSkill(std::string_view skillName, SkillType type) const {
    return Registry::ByName(autoVidLists.get(), skillName, type);
}

std::shared_ptr<SkillBase> SkillDatabaseV32::GetRandomSkill(SkillType type) const {
    return Registry::Random(autoVidLists.get(), type);
}

void SkillDatabaseV32::AddMissingIDs() {
    // A new skill type has to be added here by hand, or the registry is not asked to handle it.
    static constexpr SkillType kOrder[] = {SkillType::ActiveSkill, SkillType::PassiveSkill,
                                           SkillType::BuffSkill};
    Registry::AddMissingIDs(autoVidLists.get(), kOrder);
}

void SkillDatabaseV32::RemoveExtraIDs() {
    Registry::RemoveExtraIDs(autoVidLists.get());
}

}  // namespace SkillSystem
