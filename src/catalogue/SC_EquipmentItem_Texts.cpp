/*
 * Turns an item's kind, code, grade and level, together with its catalogue copy, into the markup
 * strings of the equipment screens. Names and descriptions are lookups in the TD tables. The main
 * stat goes through MainStatValue, which applies the DB_Item upgrade functions, and Sign adds
 * colour and plus sign. Special options are read from the three stat records through StatsOf and
 * collected by OptionLines. An index outside a table gives empty text, and a missing copy is read
 * as zero records.
 */
#include <cmath>
#include <string>
#include <vector>

#include "catalogue/DB_Item.h"
#include "catalogue/SC_EquipmentItem.h"
#include "core/TD.h"
#include "engine/DiagnosticLog.h"
#include "engine/TextFormat.h"
#include "platform/OS_Support.h"

// The texts the equipment screens show for an item.

namespace {

using Kind = DB_Item::ITEM_TYPE_EQUIPMENT;

constexpr int32_t K(Kind kind) {
    return static_cast<int32_t>(kind);
}

// Goes in front of a new line: it resets the colour first, so the colour of the line above does
// not run on.
constexpr std::string_view LINE = "[ffffff]\n";

// Returns a reference, so the fallback is a static string that outlives the call. The sign is
// tested before the cast, because -1 as size_t would be a huge index.
const std::string& At(const std::vector<std::string>& list, int32_t index) {
    static const std::string none;
    return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)] : none;
}

// A float converted to int toward zero; out of range it stops at the ends, and
// NaN gives 0.
int32_t Trunc(float value) {
    // NaN fails both range tests below and would reach the cast, where the result is undefined.
    if (std::isnan(value)) return 0;
    // As a float this constant rounds up to 2147483648, so the test must be >= to stop that value
    // too; the next lower float, 2147483520, still fits.
    if (value >= 2147483647.0f) return INT32_MAX;
    if (value <= -2147483648.0f) return INT32_MIN;
    // The fraction is dropped, not rounded: 7.9 gives 7 and -7.9 gives -7.
    return static_cast<int32_t>(value);
}

// One shared record that lives until the program ends, so the references in Stats can point at it.
const Stat& Zero() {
    static const Stat zero;
    return zero;
}

// The three stat records of the kind's copy; zero records without a copy.
struct Stats {
    // These are references into the item's copy, so a Stats must not outlive that copy or be used
    // after it is replaced.
    const Stat& base;
    const Stat& grade;
    const Stat& mul;
    int32_t itemGrade;
};

// The member pointers name the three records, which lets one template serve seven classes whose
// fields are named differently.
template <typename T>
Stats StatsOf(const std::shared_ptr<T>& copy, Stat T::*base, Stat T::*grade, Stat T::*mul) {
    // Grade 0 also fails the itemGrade tests that decide on the leading line break.
    if (!copy) return {Zero(), Zero(), Zero(), 0};
    // This is the grade written in the catalogue entry, not the item's own iItemGrade.
    return {(*copy).*base, (*copy).*grade, (*copy).*mul, copy->itemGrade};
}

// Builds the special option lines: each on a line of its own in the grade colour.
class OptionLines {
  public:
    // Keeps a reference to the colour, so the string passed in must outlive this object; a
    // temporary would leave it dangling.
    explicit OptionLines(const std::string& gradeColor) : gradeColor_(gradeColor) {}

    // Adds one more line break. As each option line already starts with a break of its own, this
    // leaves an empty line above the first.
    void Lead() { text_ += "\n"; }
    // label : +N% (value x 100, whole number or, for floatForm, the float text).
    void Percent(const std::string& label, float value, bool floatForm = false) {
        // Values are fractions: 0.125 becomes 12.5, shown as +12% in the whole form, while the
        // float form passes on 12.5. In the whole form 0.005 is cut to 0 and reads 0% without sign
        // or colour.
        const float hundred = value * 100.0f;
        Line(label + " : " +
             (floatForm ? SC_EquipmentItem::Sign(hundred, true)
                        : SC_EquipmentItem::Sign(Trunc(hundred), true)) +
             "%");
    }
    // The label is itself the format text, so its placeholders have to suit the number and order
    // of the arguments.
    template <typename... Args>
    void Formatted(const std::string& label, Args... args) {
        Line(engine::Format(label, args...));
    }
    std::string Text() const { return text_; }

  private:
    // The break and colour reset come before the body, so the text ends with the last body and its
    // colour still open.
    void Line(const std::string& body) {
        text_ += LINE;
        text_ += gradeColor_;
        text_ += body;
    }

    const std::string& gradeColor_;
    std::string text_;
};

}  // namespace

// The grade picks the colour and the code picks the name. An index outside its table leaves that
// part empty, and an unknown kind yields the colour codes alone.
std::string SC_EquipmentItem::GetItemName() {
    TD& t = td();
    std::string name = At(t.GRADE_COLOR, iItemGrade);
    switch (iItemType) {
        case K(Kind::WEAPON):
            name += At(t.ITEM_NAME_WEAPON, iItemCode);
            break;
        case K(Kind::ARMOR):
            name += At(t.ITEM_NAME_ARMOR, iItemCode);
            break;
        case K(Kind::RING):
            // Written only while LOG_SYSTEM is on; the name is the same either way.
            if (OS_Support::LOG_SYSTEM)
                engine::DiagnosticLog::error("[ Equipment ] - iItemCode : " + std::to_string(iItemCode) +
                                             "\n");
            name += At(t.ITEM_NAME_RING, iItemCode);
            break;
        case K(Kind::HELMET):
            name += At(t.ITEM_NAME_HELMET, iItemCode);
            break;
        case K(Kind::BRACELET):
            name += At(t.ITEM_NAME_BRACELET, iItemCode);
            break;
        case K(Kind::NECKLACE):
            name += At(t.ITEM_NAME_NECKLACE, iItemCode);
            break;
        case K(Kind::SUB_WEAPON):
            name += At(t.ITEM_NAME_SUB_WEAPON, iItemCode);
            break;
        default:
            break;
    }
    return name + "[ffffff]";
}

std::string SC_EquipmentItem::GetItemGrade() {
    return At(td().ITEM_GRADE, iItemGrade);
}

// The description depends on kind and code alone, so all grades of one code share it.
std::string SC_EquipmentItem::GetItemInfomation() {
    TD& t = td();
    switch (iItemType) {
        case K(Kind::WEAPON):
            return At(t.ITEM_NAME_WEAPON_INFO, iItemCode);
        case K(Kind::ARMOR):
            return At(t.ITEM_NAME_ARMOR_INFO, iItemCode);
        case K(Kind::RING):
            return At(t.ITEM_NAME_RING_INFO, iItemCode);
        case K(Kind::HELMET):
            return At(t.ITEM_NAME_HELMET_INFO, iItemCode);
        case K(Kind::BRACELET):
            return At(t.ITEM_NAME_BRACELET_INFO, iItemCode);
        case K(Kind::NECKLACE):
            return At(t.ITEM_NAME_NECKLACE_INFO, iItemCode);
        case K(Kind::SUB_WEAPON):
            return At(t.ITEM_NAME_SUB_WEAPON_INFO, iItemCode);
        default:
            return {};
    }
}

// The grouping has to agree with MainStatValue: the kinds labelled ATTACK go through a damage
// curve there, and those labelled MAX_HP through a max HP curve.
std::string SC_EquipmentItem::GetMainOptionType() {
    switch (iItemType) {
        case K(Kind::WEAPON):
        case K(Kind::RING):
        case K(Kind::BRACELET):
        case K(Kind::SUB_WEAPON):
            return td().ATTACK;
        case K(Kind::ARMOR):
        case K(Kind::HELMET):
        case K(Kind::NECKLACE):
            return td().MAX_HP;
        default:
            return {};
    }
}

// The base value is cut to a whole number before it enters the kind's upgrade curve, together with
// the 0-based grade and the level.
int32_t SC_EquipmentItem::MainStatValue() const {
    const int32_t G = iItemGrade;
    const int32_t L = iItemLevel;
    switch (iItemType) {
        case K(Kind::WEAPON): {
            if (!_equipmentWeapon) return 0;
            const Stat& base = _equipmentWeapon->weaponBaseStat;
            const int32_t W = DB_Item::WEAPON_GRADE_UPGRADE_DAMAGE(G, L, Trunc(base.damage));
            // Only the weapon scales the curve's result, by its attack speed, and cuts again: 101
            // at speed 0.5 gives 50.5 and shows as 50.
            return Trunc(base.attackSpeed * static_cast<float>(W));
        }
        case K(Kind::ARMOR):
            return _equipmentArmor ? DB_Item::ARMOR_GRADE_UPGRADE_MAX_HP(
                                         G, L, Trunc(_equipmentArmor->armorBaseStat.maxHP))
                                   : 0;
        case K(Kind::RING):
            return _equipmentRing
                       ? DB_Item::RING_GRADE_UPGRADE_DAMAGE(G, L, Trunc(_equipmentRing->ringBaseStat.damage))
                       : 0;
        case K(Kind::HELMET):
            return _equipmentHelmet ? DB_Item::HELMET_GRADE_UPGRADE_MAX_HP(
                                          G, L, Trunc(_equipmentHelmet->helmatBaseStat.maxHP))
                                    : 0;
        case K(Kind::BRACELET):
            return _equipmentBracelet ? DB_Item::BRACELET_GRADE_UPGRADE_DAMAGE(
                                            G, L, Trunc(_equipmentBracelet->braceletBaseStat.damage))
                                      : 0;
        case K(Kind::NECKLACE):
            return _equipmentNecklace ? DB_Item::NECKLACE_GRADE_UPGRADE_MAX_HP(
                                            G, L, Trunc(_equipmentNecklace->necklaceBaseStat.maxHP))
                                      : 0;
        case K(Kind::SUB_WEAPON):
            return _equipmentSubWeapon ? DB_Item::SUB_WEAPON_GRADE_UPGRADE_DAMAGE(
                                             G, L, Trunc(_equipmentSubWeapon->subWeaponBaseStat.damage))
                                       : 0;
        default:
            return 0;
    }
}

std::string SC_EquipmentItem::GetMainOptionValue() {
    // The range test relies on the seven kinds having consecutive numbers. A kind inside the range
    // but without a copy still gets a text, " +0".
    if (iItemType < K(Kind::WEAPON) || iItemType > K(Kind::SUB_WEAPON)) return {};
    return " +" + std::to_string(MainStatValue());
}

// to_string writes the minus itself, so only the plus is added by hand. Leaving the colour open
// lets a suffix such as % take the same colour.
std::string SC_EquipmentItem::Sign(int32_t value, bool isColor) {
    if (value > 0) return std::string(isColor ? "[00ff00]" : "") + "+" + std::to_string(value);
    if (value < 0) return std::string(isColor ? "[ff0000]" : "") + std::to_string(value);
    return std::to_string(value);
}

// NaN fails both comparisons and is printed without colour or plus sign.
std::string SC_EquipmentItem::Sign(float value, bool isColor) {
    if (value > 0) return std::string(isColor ? "[00ff00]" : "") + "+" + engine::GeneralFloat(value);
    if (value < 0) return std::string(isColor ? "[ff0000]" : "") + engine::GeneralFloat(value);
    return engine::GeneralFloat(value);
}

std::string SC_EquipmentItem::GetOptionInfomation() {
    TD& t = td();
    const int32_t V = MainStatValue();
    // Prepared for every kind, though only the four attack kinds use it below.
    std::string attack = t.ATTACK + " : " + Sign(V, true);
    switch (iItemType) {
        case K(Kind::WEAPON): {
            const Stat& base = _equipmentWeapon ? _equipmentWeapon->weaponBaseStat : Zero();
            std::string text;
            if (V != 0) text += attack;
            // Shown as the raw number in seconds, not as a percentage; MainStatValue uses the same
            // number as its factor.
            if (base.attackSpeed != 0)
                text += std::string(LINE) + t.ATTACK_SPEED + " : [ffff00]" +
                        engine::GeneralFloat(base.attackSpeed) + "s";
            // Stored as a fraction: 0.25 reads +25%.
            if (base.critical != 0)
                text +=
                    std::string(LINE) + t.CRITICAL + " : " + Sign(Trunc(base.critical * 100.0f), true) + "%";
            return text;
        }
        case K(Kind::ARMOR):
        case K(Kind::HELMET):
        case K(Kind::NECKLACE):
            return V != 0 ? t.MAX_HP + " : " + Sign(V, true) : std::string();
        case K(Kind::RING):
            // The ring shows its line even at 0, unlike the other kinds.
            return attack;
        case K(Kind::BRACELET):
            // Hides negative values as well as 0, whereas the weapon and the sub weapon hide only
            // 0.
            return V >= 1 ? attack : std::string();
        case K(Kind::SUB_WEAPON):
            return V != 0 ? attack : std::string();
        default:
            return {};
    }
}

// Each kind reads its own choice of stat fields. Weapon, armor and ring list every option that is
// not 0; helmet, bracelet and necklace show one at most; the sub weapon shows one plus an
// experience line. The order of the tests is the order on screen, or the priority where only one
// is shown.
std::string SC_EquipmentItem::GetSpecialOptionInfomation() {
    TD& t = td();
    // The colour comes from a TD table or from the static empty string in At, so the reference
    // that lines keeps stays valid here.
    OptionLines lines(At(t.GRADE_COLOR, iItemGrade));
    switch (iItemType) {
        case K(Kind::WEAPON): {
            const Stats s =
                StatsOf(_equipmentWeapon, &ItemSystem::ItemWeapon::weaponBaseStat,
                        &ItemSystem::ItemWeapon::weaponGradeStat, &ItemSystem::ItemWeapon::weaponMulStat);
            // Only the leading break depends on the catalogue grade; the options below are tested
            // by value alone. The limit is 2 here and 1 for armor and ring, while the remaining
            // kinds lead without a test.
            if (s.itemGrade >= 2) lines.Lead();
            // The one option in the float form, so a multiplier of 0.125 is not cut to 12.
            if (s.mul.damage != 0) lines.Percent(t.ATTACK, s.mul.damage, true);
            // The grade and multiplier records are added into one figure: 0.25 and 0.5 read +75%.
            // Values that cancel out hide the line.
            if (const float v = s.grade.critical + s.mul.critical; v != 0) lines.Percent(t.CRITICAL, v);
            if (const float v = s.grade.criticalDamage + s.mul.criticalDamage; v != 0)
                lines.Percent(t.CRITICAL_DAMAGE, v);
            if (const float v = s.grade.addInstantDeath + s.mul.addInstantDeath; v != 0)
                lines.Percent(t.SPECIAL_OPTION_INSTANT_DEATH, v);
            if (const float v = s.grade.moveSpeed + s.mul.moveSpeed; v != 0) lines.Percent(t.MOVE_SPEED, v);
            break;
        }
        case K(Kind::ARMOR): {
            const Stats s =
                StatsOf(_equipmentArmor, &ItemSystem::ItemArmor::armorBaseStat,
                        &ItemSystem::ItemArmor::armorGradeStat, &ItemSystem::ItemArmor::armorMulStat);
            // Armor options come from the grade record alone; values in the multiplier record are
            // not shown.
            const Stat& g = s.grade;
            if (s.itemGrade >= 1) lines.Lead();
            if (g.hpStrengthenRecoveryRate != 0)
                lines.Percent(t.HP_STRENGTHEN_RECOVERY, g.hpStrengthenRecoveryRate);
            if (g.avoidRate != 0) lines.Percent(t.AVOID, g.avoidRate);
            if (g.damageReduce != 0) lines.Percent(t.DAMAGE_REDUCE, g.damageReduce);
            if (g.addRollingCooltimeReduce != 0)
                lines.Percent(t.SPECIAL_OPTION_DASH_COOLTIME_REDUCE, g.addRollingCooltimeReduce);
            if (g.addRollingDistance != 0)
                lines.Percent(t.SPECIAL_OPTION_DASH_DISTANCE_INCREASE, g.addRollingDistance);
            // The four reflection texts get the percentage as an uncut float, so 0.125 is passed
            // as 12.5.
            if (const float v = g.addEnemyHitReflectionLightningDamage; v != 0)
                lines.Formatted(t.HIT_REFLECTION_LIGHTNING, v * 100.0f);
            if (const float v = g.addEnemyHitReflectionIceDamage; v != 0)
                lines.Formatted(t.HIT_REFLECTION_ICE, v * 100.0f);
            if (const float v = g.addEnemyHitReflectionPoisonDamage; v != 0)
                lines.Formatted(t.HIT_REFLECTION_POISON, v * 100.0f);
            if (const float v = g.addEnemyHitReflectionFireDamage; v != 0)
                lines.Formatted(t.HIT_REFLECTION_FIRE, v * 100.0f);
            break;
        }
        case K(Kind::RING): {
            const Stats s = StatsOf(_equipmentRing, &ItemSystem::ItemRing::ringBaseStat,
                                    &ItemSystem::ItemRing::ringGradeStat, &ItemSystem::ItemRing::ringMulStat);
            if (s.itemGrade >= 1) lines.Lead();
            // Gold, avoid and critical are read from the grade record, the two speeds from the
            // multiplier record; a value placed in the other record does not appear.
            if (s.grade.addGoldDropIncrease != 0)
                lines.Percent(t.BATTLE_ADD_GOLD_DROP, s.grade.addGoldDropIncrease);
            if (s.grade.avoidRate != 0) lines.Percent(t.AVOID, s.grade.avoidRate);
            if (s.grade.critical != 0) lines.Percent(t.CRITICAL, s.grade.critical);
            if (s.mul.moveSpeed != 0) lines.Percent(t.MOVE_SPEED, s.mul.moveSpeed);
            if (s.mul.attackSpeed != 0) lines.Percent(t.ATTACK_SPEED, s.mul.attackSpeed);
            break;
        }
        case K(Kind::HELMET): {
            const Stats s =
                StatsOf(_equipmentHelmet, &ItemSystem::ItemHelmet::helmatBaseStat,
                        &ItemSystem::ItemHelmet::helmatGradeStat, &ItemSystem::ItemHelmet::helmatMulStat);
            const Stat& g = s.grade;
            // Added without a test, so a helmet with no option still returns a single line break
            // rather than empty text.
            lines.Lead();
            // Only the first option the helmet has is shown.
            const float count = g.addRangeRandomAttackTargetCount;
            // The three attack options share this figure and the target count; the stage recovery
            // text takes neither.
            const float hits = g.addRangeRandomAttackTargetHitCount;
            // Fire goes before lightning, then max HP damage, then stage recovery. The text
            // indexes 0, 2, 3 and 1 follow the table, not this order.
            if (g.addAgrroRangeRandomAttackFireDamage != 0)
                lines.Formatted(At(t.ITEM_HELMET_OPTION, 0), count,
                                g.addAgrroRangeRandomAttackFireDamage * 100.0f, hits);
            else if (g.addAgrroRangeRandomAttackLightningDamage != 0)
                lines.Formatted(At(t.ITEM_HELMET_OPTION, 2), count,
                                g.addAgrroRangeRandomAttackLightningDamage * 100.0f, hits);
            else if (g.addAgrroRangeRandomAttackMaxHPPercentDamage != 0)
                lines.Formatted(At(t.ITEM_HELMET_OPTION, 3), count,
                                g.addAgrroRangeRandomAttackMaxHPPercentDamage * 100.0f, hits);
            else if (g.addNewStageHPRecovery != 0)
                lines.Formatted(At(t.ITEM_HELMET_OPTION, 1), g.addNewStageHPRecovery * 100.0f);
            break;
        }
        case K(Kind::BRACELET): {
            const Stats s = StatsOf(_equipmentBracelet, &ItemSystem::ItemBracelet::braceletBaseStat,
                                    &ItemSystem::ItemBracelet::braceletGradeStat,
                                    &ItemSystem::ItemBracelet::braceletMulStat);
            const Stat& g = s.grade;
            lines.Lead();
            // The order must match ITEM_BRACELET_OPTION, since one index picks both the value and
            // its text. With damage 0 and critical 0.25, index 1 is used and its text receives 25.
            const float values[] = {g.addLessThanHPPercentDamage, g.addLessThanHPPercentCritical,
                                    g.addLessThanHPPercentMoveSpeed, g.addLessThanHPPercentCriticalDamage};
            for (int32_t i = 0; i < 4; ++i) {
                // Zero and negative values are passed over, and the first positive one ends the
                // search.
                if (values[i] > 0) {
                    lines.Formatted(At(t.ITEM_BRACELET_OPTION, i), values[i] * 100.0f);
                    break;
                }
            }
            break;
        }
        case K(Kind::NECKLACE): {
            const Stats s = StatsOf(_equipmentNecklace, &ItemSystem::ItemNecklace::necklaceBaseStat,
                                    &ItemSystem::ItemNecklace::necklaceGradeStat,
                                    &ItemSystem::ItemNecklace::necklaceMulStat);
            // The aura values sit in the base record, not in the grade record that helmet and
            // bracelet read.
            const Stat& b = s.base;
            lines.Lead();
            // The first positive value wins, in the order damage, attack speed, move speed,
            // critical; any later one stays hidden.
            if (b.addNecklaceDamage > 0)
                lines.Formatted(t.EQUIPMENT_NECKLACE_AURA_DAMAGE, b.addNecklaceDamage * 100.0f);
            else if (b.addNecklaceAttackSpeed > 0)
                lines.Formatted(t.EQUIPMENT_NECKLACE_AURA_ATTACK_SPEED, b.addNecklaceAttackSpeed * 100.0f);
            else if (b.addNecklaceMoveSpeed > 0)
                lines.Formatted(t.EQUIPMENT_NECKLACE_AURA_MOVE_SPEED, b.addNecklaceMoveSpeed * 100.0f);
            else if (b.addNecklaceCritical > 0)
                lines.Formatted(t.EQUIPMENT_NECKLACE_AURA_CRITICAL, b.addNecklaceCritical * 100.0f);
            break;
        }
        case K(Kind::SUB_WEAPON): {
            const Stats s = StatsOf(_equipmentSubWeapon, &ItemSystem::ItemSubWeapon::subWeaponBaseStat,
                                    &ItemSystem::ItemSubWeapon::subWeaponGradeStat,
                                    &ItemSystem::ItemSubWeapon::subWeaponMulStat);
            lines.Lead();
            // One line at most from this chain: a positive critical hides critical damage and both
            // speeds.
            if (s.grade.critical > 0)
                lines.Percent(t.CRITICAL, s.grade.critical);
            else if (s.grade.criticalDamage > 0)
                lines.Percent(t.CRITICAL_DAMAGE, s.grade.criticalDamage);
            else if (s.mul.attackSpeed > 0)
                lines.Percent(t.ATTACK_SPEED, s.mul.attackSpeed);
            else if (s.mul.moveSpeed > 0)
                lines.Percent(t.MOVE_SPEED, s.mul.moveSpeed);
            // Stands outside the chain above, so it can follow whichever option was shown; 0.25 is
            // passed as 25.
            if (s.grade.addExp > 0) lines.Formatted(t.BATTLE_ADD_EXP, s.grade.addExp * 100.0f);
            break;
        }
        default:
            // An unknown kind returns empty text, without even the leading break.
            return {};
    }
    return lines.Text();
}
