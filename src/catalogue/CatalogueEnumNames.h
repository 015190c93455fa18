/*
 * Ties each text a definition file may write for an enumeration value to its enumerator, with one
 * constant table per enumeration. Names turns a table into the view that AssetReader::Enum and
 * EnumValue take. Those walk the rows in order and accept the first whose text is exactly equal,
 * case included. Text without a row becomes an error that lists the table's names, and Enum then
 * leaves the field as it was.
 */
#pragma once
// The names the definition files write for enumeration values.
#include <array>
#include <string_view>
#include <utility>

#include "catalogue/AssetReader.h"
#include "catalogue/ItemPet.h"
#include "catalogue/ItemRing.h"
#include "catalogue/ItemType.h"
#include "chapters/DB_Chapter.h"
#include "characters/ActiveSkill.h"
#include "characters/BuffSkill.h"
#include "characters/SkillBase.h"
#include "characters/SkillEffect.h"
#include "characters/WEAPON_TYPE.h"
#include "shop/Sale.h"

namespace catalogue {

// N must equal the number of rows. With N too small the table does not compile. With N one too
// large the last entry has an empty name and enumerator value 0, so an empty string in a file
// would be accepted.
template <typename E, std::size_t N>
using NameTable = std::array<std::pair<std::string_view, E>, N>;

using ItemSystem::ItemType;
// Nothing in the language ties the text on the left to the enumerator on the right. After an
// enumerator is renamed, the text still decides what the files must write.
inline constexpr NameTable<ItemType, 8> kItemTypeNames{{
    {"ItemWeapon", ItemType::ItemWeapon},
    {"ItemArmor", ItemType::ItemArmor},
    {"ItemRing", ItemType::ItemRing},
    {"ItemHelmet", ItemType::ItemHelmet},
    {"ItemBracelet", ItemType::ItemBracelet},
    {"ItemNecklace", ItemType::ItemNecklace},
    {"ItemSubWeapon", ItemType::ItemSubWeapon},
    {"ItemEtc", ItemType::ItemEtc},
}};

// NONE plus six weapon types, the same number as DB_Item::ITEM_EQUIPMENT_WEAPON_TYPE_COUNT.
inline constexpr NameTable<WEAPON_TYPE, 7> kWeaponTypeNames{{
    {"NONE", WEAPON_TYPE::NONE},
    {"RAPIER", WEAPON_TYPE::RAPIER},
    {"NUCKLE", WEAPON_TYPE::NUCKLE},
    {"ARMING_SWORD", WEAPON_TYPE::ARMING_SWORD},
    {"HAMMER", WEAPON_TYPE::HAMMER},
    {"KING_BLADE", WEAPON_TYPE::KING_BLADE},
    {"PIKE", WEAPON_TYPE::PIKE},
}};

using AttackTarget = ItemSystem::ItemRing::ATTACK_TARGET_TYPE;
// The alias only shortens the nested name. The field read through this table must still have the
// type ItemRing::ATTACK_TARGET_TYPE, because Enum deduces one E from both the field and the names.
inline constexpr NameTable<AttackTarget, 7> kAttackTargetNames{{
    {"ALL_MONSTER", AttackTarget::ALL_MONSTER},
    {"NORMAL_MONSTER", AttackTarget::NORMAL_MONSTER},
    {"BOSS_MONSTER", AttackTarget::BOSS_MONSTER},
    {"RANGED_MONSTER", AttackTarget::RANGED_MONSTER},
    {"MELEE_MONSTER", AttackTarget::MELEE_MONSTER},
    {"GROUND_MONSTER", AttackTarget::GROUND_MONSTER},
    {"AERIAL_MONSTER", AttackTarget::AERIAL_MONSTER},
}};

// "GOLD" gives Sale::GOODS::GOLD, while "Gold" is reported as not one of GOLD, DIA, CASH.
inline constexpr NameTable<Sale::GOODS, 3> kGoodsNames{{
    {"GOLD", Sale::GOODS::GOLD},
    {"DIA", Sale::GOODS::DIA},
    {"CASH", Sale::GOODS::CASH},
}};

using SkillSystem::SkillType;
// Mixed case, like the item types. "BUFF" is a name of kEffectTypeNames and is refused here, where
// the text is "BuffSkill".
inline constexpr NameTable<SkillType, 3> kSkillTypeNames{{
    {"ActiveSkill", SkillType::ActiveSkill},
    {"PassiveSkill", SkillType::PassiveSkill},
    {"BuffSkill", SkillType::BuffSkill},
}};

using SkillSystem::SKILL_TARGET_TYPE;
// The first name is "NONE_TARGET". Plain "NONE", which the weapon, maintenance, effect and
// operator tables accept, is an error here.
inline constexpr NameTable<SKILL_TARGET_TYPE, 8> kTargetTypeNames{{
    {"NONE_TARGET", SKILL_TARGET_TYPE::NONE_TARGET},
    {"TARGETING_ALLY", SKILL_TARGET_TYPE::TARGETING_ALLY},
    {"TARGETING_ALL_ALLY", SKILL_TARGET_TYPE::TARGETING_ALL_ALLY},
    {"TARGETING_ALLY_HERO", SKILL_TARGET_TYPE::TARGETING_ALLY_HERO},
    {"TARGETING_ALLY_PET", SKILL_TARGET_TYPE::TARGETING_ALLY_PET},
    {"TARGETING_ENEMY", SKILL_TARGET_TYPE::TARGETING_ENEMY},
    {"TARGETING_ALL_ENEMY", SKILL_TARGET_TYPE::TARGETING_ALL_ENEMY},
    {"TARGETING_ALL", SKILL_TARGET_TYPE::TARGETING_ALL},
}};

using SkillSystem::SKILL_USAGE_STATUS;
// The Windows headers define DELETE as a macro, so a source that needs them has to undefine it
// before including this header.
inline constexpr NameTable<SKILL_USAGE_STATUS, 3> kUsageStatusNames{{
    {"CREATE", SKILL_USAGE_STATUS::CREATE},
    {"ACTIVE", SKILL_USAGE_STATUS::ACTIVE},
    {"DELETE", SKILL_USAGE_STATUS::DELETE},
}};

using SkillSystem::SKILL_APPLICATION_TYPE;
// The whole text is compared, so "HIT" cannot be taken for "ENEMY_HIT" or "GROUND_HIT" whatever
// the row order.
inline constexpr NameTable<SKILL_APPLICATION_TYPE, 8> kApplicationNames{{
    {"GAME_START", SKILL_APPLICATION_TYPE::GAME_START},
    {"SKILL_CASTING", SKILL_APPLICATION_TYPE::SKILL_CASTING},
    {"SKILL_INSTANT", SKILL_APPLICATION_TYPE::SKILL_INSTANT},
    {"HIT", SKILL_APPLICATION_TYPE::HIT},
    {"ENEMY_HIT", SKILL_APPLICATION_TYPE::ENEMY_HIT},
    {"GROUND_HIT", SKILL_APPLICATION_TYPE::GROUND_HIT},
    {"DIE", SKILL_APPLICATION_TYPE::DIE},
    {"ENEMY_DIE", SKILL_APPLICATION_TYPE::ENEMY_DIE},
}};

using AreaType = ActiveSkill::SKILL_AREA_TYPE;
// Nine circle shapes, two capsules and two rectangles make the 13 rows. A new shape needs its row
// and a raised count.
inline constexpr NameTable<AreaType, 13> kAreaTypeNames{{
    {"CIRCLE_ALL", AreaType::CIRCLE_ALL},
    {"CIRCLE_UPPER", AreaType::CIRCLE_UPPER},
    {"CIRCLE_LOWER", AreaType::CIRCLE_LOWER},
    {"CIRCLE_FRONT", AreaType::CIRCLE_FRONT},
    {"CIRCLE_BACK", AreaType::CIRCLE_BACK},
    {"CIRCLE_UPPER_FRONT", AreaType::CIRCLE_UPPER_FRONT},
    {"CIRCLE_UPPER_BACK", AreaType::CIRCLE_UPPER_BACK},
    {"CIRCLE_LOWER_FRONT", AreaType::CIRCLE_LOWER_FRONT},
    {"CIRCLE_LOWER_BACK", AreaType::CIRCLE_LOWER_BACK},
    {"CAPSULE_VERTICAL", AreaType::CAPSULE_VERTICAL},
    {"CAPSULE_HORIZONTAL", AreaType::CAPSULE_HORIZONTAL},
    {"RECTANGLE_VERTICAL", AreaType::RECTANGLE_VERTICAL},
    {"RECTANGLE_HORIZONTAL", AreaType::RECTANGLE_HORIZONTAL},
}};

using Chapter = DB_Chapter::CHAPTER_ORDER;
// The number is part of the text and keeps its leading zero: "CHAPTER_1" is an error, "CHAPTER_01"
// is not. A sixteenth chapter needs an enumerator, a row here and the count 16.
inline constexpr NameTable<Chapter, 15> kChapterNames{{
    {"CHAPTER_01", Chapter::CHAPTER_01},
    {"CHAPTER_02", Chapter::CHAPTER_02},
    {"CHAPTER_03", Chapter::CHAPTER_03},
    {"CHAPTER_04", Chapter::CHAPTER_04},
    {"CHAPTER_05", Chapter::CHAPTER_05},
    {"CHAPTER_06", Chapter::CHAPTER_06},
    {"CHAPTER_07", Chapter::CHAPTER_07},
    {"CHAPTER_08", Chapter::CHAPTER_08},
    {"CHAPTER_09", Chapter::CHAPTER_09},
    {"CHAPTER_10", Chapter::CHAPTER_10},
    {"CHAPTER_11", Chapter::CHAPTER_11},
    {"CHAPTER_12", Chapter::CHAPTER_12},
    {"CHAPTER_13", Chapter::CHAPTER_13},
    {"CHAPTER_14", Chapter::CHAPTER_14},
    {"CHAPTER_15", Chapter::CHAPTER_15},
}};

// The files must use these spellings letter for letter. "INSTANT" would be reported as not one of
// INTANT, PASSIVE, BUFF, AURA, CROWD_CONTRO.
inline constexpr NameTable<SKILL_EFFECT_TYPE, 5> kEffectTypeNames{{
    {"INTANT", SKILL_EFFECT_TYPE::INTANT},
    {"PASSIVE", SKILL_EFFECT_TYPE::PASSIVE},
    {"BUFF", SKILL_EFFECT_TYPE::BUFF},
    {"AURA", SKILL_EFFECT_TYPE::AURA},
    {"CROWD_CONTRO", SKILL_EFFECT_TYPE::CROWD_CONTRO},
}};

// COUNT is a value a file can write like the others, not the number of enumerators.
inline constexpr NameTable<SKILL_MAINTENANCE_TYPE, 4> kMaintenanceNames{{
    {"NONE", SKILL_MAINTENANCE_TYPE::NONE},
    {"COUNT", SKILL_MAINTENANCE_TYPE::COUNT},
    {"SEC", SKILL_MAINTENANCE_TYPE::SEC},
    {"HP_PER_LESS", SKILL_MAINTENANCE_TYPE::HP_PER_LESS},
}};

using SkillSystem::SKILL_EFFECT;
// The texts repeat the enumerators' own spelling, such as "HIT_DAMAMGE" and
// "EMENY_DEATH_SLASH_DAMAGE". Changing a text here makes each file that still uses the old one
// fail to load that field, so table and files have to change together.
inline constexpr NameTable<SKILL_EFFECT, 31> kEffectNames{{
    {"NONE", SKILL_EFFECT::NONE},
    {"HIT_DAMAMGE", SKILL_EFFECT::HIT_DAMAMGE},
    {"HIT_LIGHTNING_DAMAMGE", SKILL_EFFECT::HIT_LIGHTNING_DAMAMGE},
    {"HIT_FIRE_DAMAMGE", SKILL_EFFECT::HIT_FIRE_DAMAMGE},
    {"HIT_ICE_DAMAMGE", SKILL_EFFECT::HIT_ICE_DAMAMGE},
    {"HIT_POISON_DAMAMGE", SKILL_EFFECT::HIT_POISON_DAMAMGE},
    {"ADD_BOSS_DAMAGE", SKILL_EFFECT::ADD_BOSS_DAMAGE},
    {"ADD_MONSTER_DAMAGE", SKILL_EFFECT::ADD_MONSTER_DAMAGE},
    {"ADD_ALL_DAMAGE", SKILL_EFFECT::ADD_ALL_DAMAGE},
    {"ATTACK_SPEED", SKILL_EFFECT::ATTACK_SPEED},
    {"CRITICAL", SKILL_EFFECT::CRITICAL},
    {"CRITICAL_DAMAGE", SKILL_EFFECT::CRITICAL_DAMAGE},
    {"MOVE_SPEED", SKILL_EFFECT::MOVE_SPEED},
    {"MAX_HP", SKILL_EFFECT::MAX_HP},
    {"HP_STRENGTHEN_RECOVERY", SKILL_EFFECT::HP_STRENGTHEN_RECOVERY},
    {"ADD_EXP", SKILL_EFFECT::ADD_EXP},
    {"HP_LOWER_DAMAGE_UP", SKILL_EFFECT::HP_LOWER_DAMAGE_UP},
    {"HP_VAMPIRE", SKILL_EFFECT::HP_VAMPIRE},
    {"ENEMY_DEATH_VAMPIRE", SKILL_EFFECT::ENEMY_DEATH_VAMPIRE},
    {"INSTANT_KILL", SKILL_EFFECT::INSTANT_KILL},
    {"KNOCK_BACK", SKILL_EFFECT::KNOCK_BACK},
    {"ACTIVEI_SKILL_REDUCE_ROLL_DELAY", SKILL_EFFECT::ACTIVEI_SKILL_REDUCE_ROLL_DELAY},
    {"ACTIVEI_SKILL_REDUCE_ROLL_DISTANT", SKILL_EFFECT::ACTIVEI_SKILL_REDUCE_ROLL_DISTANT},
    {"ENEMY_REDUCE_DISTANT_OBJECT_MOVE_SPPED", SKILL_EFFECT::ENEMY_REDUCE_DISTANT_OBJECT_MOVE_SPPED},
    {"ENEMY_REDUCE_DAMAGE", SKILL_EFFECT::ENEMY_REDUCE_DAMAGE},
    {"INCREASED_WEAPON_ATTACK_RANGE", SKILL_EFFECT::INCREASED_WEAPON_ATTACK_RANGE},
    {"EMENY_DEATH_SLASH_DAMAGE", SKILL_EFFECT::EMENY_DEATH_SLASH_DAMAGE},
    {"EVASION", SKILL_EFFECT::EVASION},
    {"HP_LOWER_HP_RECOVERY_UP", SKILL_EFFECT::HP_LOWER_HP_RECOVERY_UP},
    {"HP_LOWER_MOVE_SPEED_UP", SKILL_EFFECT::HP_LOWER_MOVE_SPEED_UP},
    {"HP_LOWER_EVASION_UP", SKILL_EFFECT::HP_LOWER_EVASION_UP},
}};

using SkillSystem::OPERATOR;
// "NONE" lets a file state the value outright. Leaving the member out is different: Enum then
// returns early and the field keeps whatever it held before.
inline constexpr NameTable<OPERATOR, 6> kOperatorNames{{
    {"NONE", OPERATOR::NONE},
    {"PLUS", OPERATOR::PLUS},
    {"MINUS", OPERATOR::MINUS},
    {"MUL", OPERATOR::MUL},
    {"DIV", OPERATOR::DIV},
    {"PERCENT", OPERATOR::PERCENT},
}};

// Needed because a std::array does not convert to a span while a template argument is being
// deduced. Passing a table straight to Enum or EnumValue would not compile unless E were spelled
// out.
template <typename E, std::size_t N>
EnumNames<E> Names(const NameTable<E, N>& table) {
    // The span only points into the table and copies nothing. That holds for the tables above,
    // which live as long as the program; a temporary table would leave it dangling.
    return EnumNames<E>(table.data(), table.size());
}

}  // namespace catalogue
