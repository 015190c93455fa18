#include "catalogue/SkillDatabaseV32.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/DiagnosticLog.h"
#include "engine/RandomSource.h"

namespace SkillSystem {

namespace {

void LogNotFound(SkillType type, const std::string& what, const std::string& key) {
    engine::DiagnosticLog::error("Skill of Type '" + SkillTypeName(type) + "' and of " + what + " '" + key +
                                 "' Does NOT exist");
}

bool HasDefinition(const VIDSkillListsV32& lists, int32_t id, SkillType type) {
    auto list = lists.ListOf(type);
    if (!list) return false;
    return std::any_of(list->begin(), list->end(), [id](const auto& skill) { return skill->skill_ID == id; });
}

}  // namespace

bool SkillDatabaseV32::SkillExists(int32_t id) const {
    if (!autoVidLists) return false;
    const auto& ids = autoVidLists->usedIDs;
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

int32_t SkillDatabaseV32::GetNewID(SkillType IDType) {
    // Skill IDs are drawn at random over the whole 32-bit range but the top
    // value; 0 and -1 are never IDs.
    int32_t candidate = 0;
    do {
        candidate = engine::GeneralRandom().nextInt(std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max());
    } while (candidate == 0 || candidate == -1 || SkillExists(candidate));
    AddID(candidate, IDType);
    return candidate;
}

void SkillDatabaseV32::AddID(int32_t id, SkillType type) {
    if (!autoVidLists) return;
    autoVidLists->usedIDs.push_back(id);
    autoVidLists->typesOfUsedIDs.push_back(type);
}

void SkillDatabaseV32::DeleteID(int32_t id) {
    if (!autoVidLists) return;
    auto& ids = autoVidLists->usedIDs;
    auto it = std::find(ids.begin(), ids.end(), id);
    if (it == ids.end()) return;
    const auto index = it - ids.begin();
    ids.erase(it);
    auto& types = autoVidLists->typesOfUsedIDs;
    if (index < static_cast<std::ptrdiff_t>(types.size())) types.erase(types.begin() + index);
}

int32_t SkillDatabaseV32::GetSkillIndex(int32_t id, SkillType type) const {
    if (!SkillExists(id)) return -1;
    auto list = autoVidLists->ListOf(type);
    if (!list) return -1;
    for (std::size_t i = 0; i < list->size(); ++i)
        if ((*list)[i]->skill_ID == id) return static_cast<int32_t>(i);
    return -1;
}

std::shared_ptr<SkillBase> SkillDatabaseV32::GetSkill(int32_t id, SkillType type) const {
    if (SkillExists(id)) {
        if (auto list = autoVidLists->ListOf(type))
            for (const auto& skill : *list)
                if (skill->skill_ID == id) return skill;
    }
    LogNotFound(type, "ID", std::to_string(id));
    return nullptr;
}

std::shared_ptr<SkillBase> SkillDatabaseV32::GetSkill(std::string_view skillName, SkillType type) const {
    if (autoVidLists) {
        if (auto list = autoVidLists->ListOf(type))
            for (const auto& skill : *list)
                if (skill->skillName == skillName) return skill;
    }
    LogNotFound(type, "Name", std::string(skillName));
    return nullptr;
}

std::shared_ptr<SkillBase> SkillDatabaseV32::GetRandomSkill(SkillType type) const {
    auto list = autoVidLists ? autoVidLists->ListOf(type) : std::nullopt;
    if (!list) {
        engine::DiagnosticLog::error(SkillTypeName(type) +
                                     " type was not found, did you forget to add a check for it?");
        return nullptr;
    }
    if (list->empty()) {
        engine::DiagnosticLog::error(SkillTypeName(type) + " has no skills in it");
        return nullptr;
    }
    const int32_t index = engine::GeneralRandom().nextInt(0, static_cast<int32_t>(list->size()));
    return (*list)[static_cast<std::size_t>(index)];
}

void SkillDatabaseV32::AddMissingIDs() {
    if (!autoVidLists) return;
    static constexpr SkillType kOrder[] = {SkillType::ActiveSkill, SkillType::PassiveSkill,
                                           SkillType::BuffSkill};
    for (SkillType type : kOrder) {
        const auto list = *autoVidLists->ListOf(type);
        for (const auto& skill : list)
            if (!SkillExists(skill->skill_ID)) AddID(skill->skill_ID, type);
    }
}

void SkillDatabaseV32::RemoveExtraIDs() {
    if (!autoVidLists) return;
    auto& ids = autoVidLists->usedIDs;
    auto& types = autoVidLists->typesOfUsedIDs;
    for (std::size_t i = ids.size(); i-- > 0;) {
        const SkillType type = i < types.size() ? types[i] : static_cast<SkillType>(-1);
        if (HasDefinition(*autoVidLists, ids[i], type)) continue;
        ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(i));
        if (i < types.size()) types.erase(types.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

}  // namespace SkillSystem
