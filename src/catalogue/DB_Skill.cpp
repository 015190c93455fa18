/*
 * Keeps one list of skill definitions per skill type, filled on first read, and answers ID lookups
 * and the in-run skill offer from these lists. Every lookup goes through a list getter, so callers
 * need no loading step beforehand. Single skills leave here as clones, while the list getters hand
 * out the shared entries themselves, which callers must not modify. The in-run offer filters the
 * passive list by chapter, resurrection state and learned levels.
 */
#include "catalogue/DB_Skill.h"

#include "catalogue/SkillSystemUtility.h"
#include "core/DB_PlayerGameData.h"
#include "run/BattleMain.h"

using namespace SkillSystem;

namespace {

struct SkillLists {
    std::vector<std::shared_ptr<ActiveSkill>> _activeSkillList;
    std::vector<std::shared_ptr<PassiveSkill>> _passiveSkillList;
    std::vector<std::shared_ptr<BuffSkill>> _buffSkillList;
};

// A function-local static is constructed on the first call, so the lists are usable even from
// another file's static initialisation.
SkillLists& Lists() {
    static SkillLists lists;
    return lists;
}

// An empty list is the sign for "not built yet", so a load that yields nothing is tried again on
// the next read. The returned reference is to the cache itself and sees later rebuilding or
// clearing.
template <typename T>
const std::vector<std::shared_ptr<T>>& Built(std::vector<std::shared_ptr<T>>& list, SkillType type) {
    if (list.empty()) {
        SkillSystemUtility::LoadSkillDatabase();
        list = SkillSystemUtility::GetAllTypeSkills<T>(type);
    }
    return list;
}

// Linear search in list order, so the first of several equal IDs wins. Entries must not be null.
// The raw pointer is owned by the cache and is good only until the lists are cleared, which is why
// the callers below clone at once.
template <typename T>
const T* FirstWithId(const std::vector<std::shared_ptr<T>>& list, int32_t id) {
    for (const auto& skill : list)
        if (skill->skill_ID == id) return skill.get();
    return nullptr;
}

}  // namespace

const std::vector<std::shared_ptr<ActiveSkill>>& DB_Skill::getActiveSkillList() {
    return Built(Lists()._activeSkillList, SkillType::ActiveSkill);
}

const std::vector<std::shared_ptr<PassiveSkill>>& DB_Skill::getPassiveSkillList() {
    return Built(Lists()._passiveSkillList, SkillType::PassiveSkill);
}

const std::vector<std::shared_ptr<BuffSkill>>& DB_Skill::getBuffSkillList() {
    return Built(Lists()._buffSkillList, SkillType::BuffSkill);
}

std::shared_ptr<ActiveSkill> DB_Skill::getActiveSkill(ActiveSkillSkills _heroActiveSkill) {
    return getActivSkill(static_cast<int32_t>(_heroActiveSkill));
}

std::shared_ptr<ActiveSkill> DB_Skill::getActivSkill(int32_t _skillID) {
    const ActiveSkill* skill = FirstWithId(getActiveSkillList(), _skillID);
    return skill ? skill->ActiveSkillClone() : nullptr;
}

std::shared_ptr<PassiveSkill> DB_Skill::getPassiveSkill(int32_t _skillID) {
    const PassiveSkill* skill = FirstWithId(getPassiveSkillList(), _skillID);
    return skill ? skill->PassiveSkillClone() : nullptr;
}

std::shared_ptr<BuffSkill> DB_Skill::getBuffSkill(int32_t _skillID) {
    const BuffSkill* skill = FirstWithId(getBuffSkillList(), _skillID);
    return skill ? skill->BuffSkillClone() : nullptr;
}

std::shared_ptr<SkillBase> DB_Skill::getActivSkillBase(int32_t _skillID) {
    const ActiveSkill* skill = FirstWithId(getActiveSkillList(), _skillID);
    return skill ? skill->SkillBaseClone() : nullptr;
}

std::shared_ptr<SkillBase> DB_Skill::getPassiveSkillBase(int32_t _skillID) {
    const PassiveSkill* skill = FirstWithId(getPassiveSkillList(), _skillID);
    return skill ? skill->SkillBaseClone() : nullptr;
}

std::shared_ptr<SkillBase> DB_Skill::getBuffSkillBase(int32_t _skillID) {
    const BuffSkill* skill = FirstWithId(getBuffSkillList(), _skillID);
    return skill ? skill->SkillBaseClone() : nullptr;
}

std::vector<std::shared_ptr<SkillBase>> DB_Skill::InGameSkillCheck() {
    BattleMain* battle = BattleMain::Ins();
    // Called only from the in-run skill choice; without a battle nothing is offered.
    if (!battle || !battle->scHero) return {};
    const int32_t chapter = DB_PlayerGameData::Ins().getSelectedChapter();
    return InGameSkillCheck(chapter, battle->InGamelearnedSkillList, battle->scHero->resurrectionSkill);
}

// Walks the passive cache and drops each candidate that fails one of three tests; the order of the
// cache is kept. An empty learned list rules nothing out by level.
std::vector<std::shared_ptr<SkillBase>> DB_Skill::InGameSkillCheck(
    int32_t selectedChapter, const std::vector<std::shared_ptr<SkillBase>>& learned,
    SC_Hero::CHARACTER_RESURRECTION_STATUS resurrectionSkill) {
    std::vector<std::shared_ptr<SkillBase>> result;
    for (const auto& candidate : getPassiveSkillList()) {
        // With selected chapter 1, a skill whose TARGET_CHAPTER is 2 is left out, while 0 and 1
        // pass.
        if (static_cast<int32_t>(candidate->TARGET_CHAPTER) > selectedChapter) continue;
        if (candidate->skill_ID == static_cast<int32_t>(PassiveSkillSkills::RESURRECTION) &&
            resurrectionSkill != SC_Hero::CHARACTER_RESURRECTION_STATUS::NON_RESURRECTION)
            continue;
        bool atHighestLevel = false;
        for (const auto& skill : learned) {
            // The type is compared as well as the ID, so a learned active or buff skill with the
            // same number does not block a passive one.
            if (!skill || skill->skillType != SkillType::PassiveSkill ||
                skill->skill_ID != candidate->skill_ID)
                continue;
            // A learned skill at level 2 of 3 stays on offer; at 3 of 3 it is dropped. A
            // lower-level entry does not end the search, since a later entry with the same ID may
            // be at its maximum.
            if (skill->skillLevel >= skill->maxSkillLevel) {
                atHighestLevel = true;
                break;
            }
        }
        if (!atHighestLevel) result.push_back(candidate->SkillBaseClone());
    }
    return result;
}

// The next read of each list loads again. Iterators and element references into the old lists
// become invalid, but skills still held through a shared pointer live on.
void DB_Skill::ClearSkillLists() {
    Lists() = SkillLists();
}
