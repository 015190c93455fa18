/*
 * Turns the skill definition JSON into typed skill records and checks that they agree with one
 * another. ReadSkillLists drives the work: each of the three skill lists goes through ReadList,
 * which fills the shared fields with ReadBase and the rest with the reader for that type. The ID
 * registry is read next and compared with the records. Problems are collected in the AssetReader
 * passed along instead of ending the read, so one run can report several, and the caller receives
 * the lists only when the reader is still ok at the end.
 */
#include "catalogue/SkillAssets.h"

#include <algorithm>
#include <map>
#include <string>

#include "catalogue/CatalogueEnumNames.h"
#include "catalogue/DefinitionAssetReading.h"

namespace catalogue {

using namespace SkillSystem;
using engine::Json;

namespace {

// Key names shared by all three record types, spliced as string literals into the braces of their
// CheckKeys calls. A field added to ReadBase needs its key here too, or the keys listed and the
// keys read drift apart.
#define SKILL_BASE_KEYS                                                                                  \
    "skill_ID", "TargetType", "skillTarget_ID_List", "skillAttackerID", "skillName", "skillDescription", \
        "beforeSkillLevel", "skillLevel", "maxSkillLevel", "skillSpriteAtlas", "skillSprite",            \
        "skillIconAtlas", "skillIcon", "skillUsageStatus", "targetSkillApplication"

// Fills the fields common to all skill types, then checks the level range. With maxSkillLevel 5, a
// skillLevel of 0 to 5 passes, while 6 and -1 are errors. The level is compared only against a
// usable maximum, so a maxSkillLevel of 0 gives one error and not a second one about the level.
void ReadBase(AssetReader& r, const Json& record, const std::string& path, SkillBase& skill) {
    r.Int(record, path, "skill_ID", skill.skill_ID, true);
    r.Enum(record, path, "TargetType", skill.TargetType, Names(kTargetTypeNames));
    r.IntList(record, path, "skillTarget_ID_List", skill.skillTarget_ID_List);
    r.Int(record, path, "skillAttackerID", skill.skillAttackerID);
    r.String(record, path, "skillName", skill.skillName, true);
    r.String(record, path, "skillDescription", skill.skillDescription);
    r.Int(record, path, "beforeSkillLevel", skill.beforeSkillLevel);
    r.Int(record, path, "skillLevel", skill.skillLevel);
    r.Int(record, path, "maxSkillLevel", skill.maxSkillLevel, true);
    r.String(record, path, "skillSpriteAtlas", skill.skillSpriteAtlas);
    r.String(record, path, "skillSprite", skill.skillSprite);
    r.String(record, path, "skillIconAtlas", skill.skillIconAtlas);
    r.String(record, path, "skillIcon", skill.skillIcon);
    r.Enum(record, path, "skillUsageStatus", skill.skillUsageStatus, Names(kUsageStatusNames));
    r.Enum(record, path, "targetSkillApplication", skill.targetSkillApplication, Names(kApplicationNames));
    // The in-run skill choice stops offering a skill at its highest level.
    if (skill.maxSkillLevel < 1)
        r.Error(path + "/maxSkillLevel", "must be at least 1, not " + std::to_string(skill.maxSkillLevel));
    else if (skill.skillLevel < 0 || skill.skillLevel > skill.maxSkillLevel)
        r.Error(path + "/skillLevel", std::to_string(skill.skillLevel) + " is outside 0 to maxSkillLevel");
}

// One list; the list gives the record's type. `owners` maps every ID read so
// far to the place it was read, since an ID names one skill across all lists.
template <typename T, typename ReadKind>
void ReadList(AssetReader& r, const Json& root, std::string_view key, SkillType type,
              std::vector<std::shared_ptr<T>>& out, std::map<int32_t, std::string>& owners,
              ReadKind readKind) {
    // ReadBase has to run before the duplicate check below, which needs skill_ID. The type is set
    // from the list being read, since the key lists have no skillType for a record to give.
    ReadRecords(r, root, key, out, [&](const Json& record, const std::string& path, T& skill) {
        ReadBase(r, record, path, skill);
        readKind(record, path, skill);
        skill.skillType = type;
        // emplace leaves an existing entry alone, so the first holder of an ID stays on record. If
        // an active skill and a later buff skill both have ID 7, the error is placed at the buff
        // skill and names the path of the active one.
        auto [it, inserted] = owners.emplace(skill.skill_ID, path);
        if (!inserted)
            r.Error(path + "/skill_ID", std::to_string(skill.skill_ID) + " is also the ID of " + it->second);
    });
}

void ReadActive(AssetReader& r, const Json& record, const std::string& path, ActiveSkill& s) {
    r.CheckKeys(record, path,
                {SKILL_BASE_KEYS, "weaponType", "skillAreaType", "skillAreaSize", "damageFactor", "hitDelay",
                 "restDelay", "skillOffset", "momentumVelocity", "knockbackVelocity", "playSkillEffectSound",
                 "playSkillHitEffectSound"});
    r.Enum(record, path, "weaponType", s.weaponType, Names(kWeaponTypeNames));
    r.Enum(record, path, "skillAreaType", s.skillAreaType, Names(kAreaTypeNames));
    r.Float(record, path, "skillAreaSize", s.skillAreaSize);
    r.Float(record, path, "damageFactor", s.damageFactor);
    r.Float(record, path, "hitDelay", s.hitDelay);
    r.Float(record, path, "restDelay", s.restDelay);
    r.Vector2(record, path, "skillOffset", s.skillOffset);
    r.Vector2(record, path, "momentumVelocity", s.momentumVelocity);
    r.Vector2(record, path, "knockbackVelocity", s.knockbackVelocity);
    // Sound ids are stored by number; one that names no sound plays nothing.
    auto soundId = [&](std::string_view key, QVManagerSound::SOUND_ID& out) {
        // Starts from the field's present value, so if r.Int leaves it untouched, the cast back
        // writes the same sound again.
        auto value = static_cast<int32_t>(out);
        r.Int(record, path, key, value);
        out = static_cast<QVManagerSound::SOUND_ID>(value);
    };
    soundId("playSkillEffectSound", s.playSkillEffectSound);
    soundId("playSkillHitEffectSound", s.playSkillHitEffectSound);
    if (s.hitDelay < 0) r.Error(path + "/hitDelay", "a delay is never negative");
    if (s.restDelay < 0) r.Error(path + "/restDelay", "a delay is never negative");
}

void ReadPassive(AssetReader& r, const Json& record, const std::string& path, PassiveSkill& s) {
    r.CheckKeys(record, path, {SKILL_BASE_KEYS, "TARGET_CHAPTER"});
    // Absence is reported explicitly here; the other enum fields get no such check in these
    // readers.
    if (!engine::JsonChild(record, "TARGET_CHAPTER")) r.Error(path + "/TARGET_CHAPTER", "missing");
    r.Enum(record, path, "TARGET_CHAPTER", s.TARGET_CHAPTER, Names(kChapterNames));
}

void ReadBuff(AssetReader& r, const Json& record, const std::string& path, BuffSkill& s) {
    r.CheckKeys(record, path,
                {SKILL_BASE_KEYS, "skillCooltime", "castingDelay", "buffSkillType", "skillRetentionType",
                 "retentionTimer", "retentionValue", "buffSkillEffect"});
    r.Float(record, path, "skillCooltime", s.skillCooltime);
    r.Float(record, path, "castingDelay", s.castingDelay);
    r.Enum(record, path, "buffSkillType", s.buffSkillType, Names(kEffectTypeNames));
    r.Enum(record, path, "skillRetentionType", s.skillRetentionType, Names(kMaintenanceNames));
    r.Float(record, path, "retentionTimer", s.retentionTimer);
    r.Float(record, path, "retentionValue", s.retentionValue);
    // The effect is optional: without the key, buffSkillEffect stays as BuffSkill was constructed.
    // A value that fails RequireObject leaves it alone too, and its fields are not read.
    if (const Json* effect = engine::JsonChild(record, "buffSkillEffect")) {
        const std::string p = path + "/buffSkillEffect";
        if (r.RequireObject(*effect, p)) {
            r.CheckKeys(*effect, p, {"skillEffect", "skillOperator", "skillValue"});
            SkillEffect e;
            r.Enum(*effect, p, "skillEffect", e.skillEffect, Names(kEffectNames));
            r.Enum(*effect, p, "skillOperator", e.skillOperator, Names(kOperatorNames));
            r.Float(*effect, p, "skillValue", e.skillValue);
            s.buffSkillEffect = std::make_shared<SkillEffect>(e);
        }
    }
}

// Checks that records and registry fit together: each skill read must have its ID in usedIDs, and
// each ID in a subtype must belong to a skill of that subtype's type. It relies on complete lists,
// so it has to run after all three are read.
void CheckRegistered(AssetReader& r, const VIDSkillListsV32& lists,
                     const std::map<int32_t, std::string>& owners) {
    for (const auto& [id, path] : owners)
        if (std::find(lists.usedIDs.begin(), lists.usedIDs.end(), id) == lists.usedIDs.end())
            r.Error(path + "/skill_ID", std::to_string(id) + " is not in usedIDs");
    for (std::size_t i = 0; i < lists.subtypes.size(); ++i) {
        const auto list = *lists.ListOf(lists.subtypes[i].type);
        for (std::size_t k = 0; k < lists.subtypes[i].skillIDs.size(); ++k) {
            const int32_t id = lists.subtypes[i].skillIDs[k];
            // The search covers only the list of the subtype's own type. If ID 12 is a buff skill,
            // naming it in an ActiveSkill subtype is an error, even though 12 is a known ID.
            if (std::none_of(list.begin(), list.end(), [id](const auto& s) { return s->skill_ID == id; }))
                r.Error(
                    At(At("/subtypes", i) + "/skillIDs", k),
                    std::to_string(id) + " names no skill of type " + SkillTypeName(lists.subtypes[i].type));
        }
    }
}

}  // namespace

std::shared_ptr<VIDSkillListsV32> ReadSkillLists(std::string_view resourcePath, AssetReader& r) {
    std::optional<Json> root = r.Open(CatalogueFile(resourcePath));
    if (!root) return nullptr;
    r.CheckKeys(*root, "",
                {"version", "autoActiveSkill", "autoPassiveSkill", "autoBuffSkill", "usedIDs",
                 "typesOfUsedIDs", "subtypes", "typeGroups"});
    auto lists = std::make_shared<VIDSkillListsV32>();
    // One map serves all three lists, so that an ID repeated across two of them is caught; it is
    // then reused for the registry check.
    std::map<int32_t, std::string> owners;
    ReadList(r, *root, "autoActiveSkill", SkillType::ActiveSkill, lists->autoActiveSkill, owners,
             [&r](const Json& rec, const std::string& path, ActiveSkill& s) { ReadActive(r, rec, path, s); });
    ReadList(
        r, *root, "autoPassiveSkill", SkillType::PassiveSkill, lists->autoPassiveSkill, owners,
        [&r](const Json& rec, const std::string& path, PassiveSkill& s) { ReadPassive(r, rec, path, s); });
    ReadList(r, *root, "autoBuffSkill", SkillType::BuffSkill, lists->autoBuffSkill, owners,
             [&r](const Json& rec, const std::string& path, BuffSkill& s) { ReadBuff(r, rec, path, s); });
    ReadDefinitionRegistry(r, *root, *lists, Names(kSkillTypeNames), "skillIDs", &SkillSubtypeV25::skillIDs);
    // The cross-check runs only when reading gave no errors, because a record that failed to read
    // could cause misleading follow-up errors. It can add errors of its own, which is why ok() is
    // asked again below.
    if (r.ok()) CheckRegistered(r, *lists, owners);
    return r.ok() ? lists : nullptr;
}

std::shared_ptr<SkillDatabaseV32> ReadSkillDatabase(std::string_view resourcePath, std::string_view listsPath,
                                                    std::shared_ptr<VIDSkillListsV32> lists, AssetReader& r) {
    return ReadDefinitionDatabase<SkillDatabaseV32>(resourcePath, listsPath, std::move(lists), r);
}

}  // namespace catalogue
