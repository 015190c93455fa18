/*
 * Adds up the hero's stats from eight equipment slots and the talents, and fixes a run's equipment
 * at its start. FinalStat fills the slots either from the character screen or from the stored
 * snapshot, and StatsOf turns each item into copied stat records. A run without a usable snapshot
 * takes the current equipment and stores it, so later calls in that run keep reading the same
 * items. The sum then collects base, added and percent stats separately and combines them at the
 * end.
 */
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/DB_Item.h"
#include "catalogue/DB_Talent.h"
#include "catalogue/SC_EquipmentItem.h"
#include "core/DB_Equipment_Json.h"
#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "engine/DiagnosticLog.h"
#include "engine/GameObject.h"
#include "lobby/SC_Equipment.h"
#include "lobby/UIManagerMainCharacter.h"
#include "run/BattleMain.h"

// The hero's final stats and the run equipment snapshot they freeze.

namespace {

using Kind = DB_Item::ITEM_TYPE_EQUIPMENT;

// The order is shared by the cell list in CurrentSlots and by the positions in the stored
// snapshot. Changing it would make existing snapshots load items into the wrong slots.
enum Slot { WEAPON, ARMOR, RING_1, RING_2, HELMET, BRACELET, NECKLACE, SUB_WEAPON };

// Valid grades run from 0 to GRADE_COUNT - 1.
constexpr int32_t GRADE_COUNT = static_cast<int32_t>(DB_Item::GRADE_MAX_LEVEL.size());

// What the sum reads of one equipped item: its record and its kind's three stat records.
struct Equipped {
    DB_Equipment_Json record;  // grade and code 0-based
    Stat baseStat;             // the main stat follows the kind's upgrade curve
    Stat gradeStat;            // added
    Stat mulStat;              // percent
    WEAPON_TYPE weaponType = WEAPON_TYPE::NONE;
};
using Slots = std::array<std::optional<Equipped>, DB_PlayerGameData::EQUIPMENT_SLOT_COUNT>;

// One body serves all seven kinds: the member pointers say which fields of the catalogue record
// hold the three stats. The stats are cloned, so the sum works on its own copies.
template <typename Record>
std::optional<Equipped> From(const SC_EquipmentItem& item, const std::shared_ptr<Record>& kind,
                             Stat Record::*base, Stat Record::*grade, Stat Record::*mul) {
    if (!kind) return std::nullopt;
    Equipped e;
    // Filled by position, so this order has to match the members of DB_Equipment_Json.
    e.record = {item.iItemType, item.iItemEquiped, item.iItemGrade, item.iItemCode, item.iItemLevel};
    e.baseStat = ((*kind).*base).Clone();
    e.gradeStat = ((*kind).*grade).Clone();
    e.mulStat = ((*kind).*mul).Clone();
    return e;
}

// The item's own copy of its catalogue kind; nothing for an item without one.
std::optional<Equipped> StatsOf(const SC_EquipmentItem& item) {
    using namespace ItemSystem;
    switch (static_cast<Kind>(item.iItemType)) {
        case Kind::WEAPON: {
            auto e = From(item, item._equipmentWeapon, &ItemWeapon::weaponBaseStat,
                          &ItemWeapon::weaponGradeStat, &ItemWeapon::weaponMulStat);
            // From gives nothing when the item has no weapon record, so this test also guards the
            // pointer read after it. Other kinds keep WEAPON_TYPE::NONE.
            if (e) e->weaponType = item._equipmentWeapon->weaponType;
            return e;
        }
        case Kind::ARMOR:
            return From(item, item._equipmentArmor, &ItemArmor::armorBaseStat, &ItemArmor::armorGradeStat,
                        &ItemArmor::armorMulStat);
        case Kind::RING:
            return From(item, item._equipmentRing, &ItemRing::ringBaseStat, &ItemRing::ringGradeStat,
                        &ItemRing::ringMulStat);
        case Kind::HELMET:
            return From(item, item._equipmentHelmet, &ItemHelmet::helmatBaseStat,
                        &ItemHelmet::helmatGradeStat, &ItemHelmet::helmatMulStat);
        case Kind::BRACELET:
            return From(item, item._equipmentBracelet, &ItemBracelet::braceletBaseStat,
                        &ItemBracelet::braceletGradeStat, &ItemBracelet::braceletMulStat);
        case Kind::NECKLACE:
            return From(item, item._equipmentNecklace, &ItemNecklace::necklaceBaseStat,
                        &ItemNecklace::necklaceGradeStat, &ItemNecklace::necklaceMulStat);
        case Kind::SUB_WEAPON:
            return From(item, item._equipmentSubWeapon, &ItemSubWeapon::subWeaponBaseStat,
                        &ItemSubWeapon::subWeaponGradeStat, &ItemSubWeapon::subWeaponMulStat);
    }
    // Reached by an item type outside the listed kinds; its slot then counts as empty.
    return std::nullopt;
}

// The main stat of each slot on its kind's upgrade curve.
int32_t UpgradeCurve(int32_t slot, int32_t grade, int32_t level, int32_t base) {
    switch (slot) {
        case WEAPON:
            return DB_Item::WEAPON_GRADE_UPGRADE_DAMAGE(grade, level, base);
        case ARMOR:
            return DB_Item::ARMOR_GRADE_UPGRADE_MAX_HP(grade, level, base);
        case RING_1:
        case RING_2:
            return DB_Item::RING_GRADE_UPGRADE_DAMAGE(grade, level, base);
        case HELMET:
            return DB_Item::HELMET_GRADE_UPGRADE_MAX_HP(grade, level, base);
        case BRACELET:
            return DB_Item::BRACELET_GRADE_UPGRADE_DAMAGE(grade, level, base);
        case NECKLACE:
            return DB_Item::NECKLACE_GRADE_UPGRADE_MAX_HP(grade, level, base);
        // Serves SUB_WEAPON, the one slot not named above.
        default:
            return DB_Item::SUB_WEAPON_GRADE_UPGRADE_DAMAGE(grade, level, base);
    }
}

// Has to agree with UpgradeCurve: these are the slots whose curve gives maximum health, and
// FinalStat uses this test both to pick the curve's input and to decide which stat receives the
// result.
bool IsHpSlot(int32_t slot) {
    return slot == ARMOR || slot == HELMET || slot == NECKLACE;
}

void Report(const std::string& details) {
    engine::DiagnosticLog::error(engine::DiagnosticLog::line("DB_PlayerGameData", "FinalStat", details));
}

// The character screen's eight slot cells in slot order.
Slots CurrentSlots() {
    Slots slots;
    UIManagerMainCharacter* screen = UIManagerMainCharacter::Ins();
    // Without the character screen all slots stay empty, and the sum holds just the hero's base
    // and the talents.
    if (!screen) return slots;
    const engine::Ref<SC_Equipment>* cells[] = {
        &screen->Equip_Weapon, &screen->Equip_Armor,    &screen->Equip_Ring_1,   &screen->Equip_Ring_2,
        &screen->Equip_Helmet, &screen->Equip_Bracelet, &screen->Equip_Necklace, &screen->Equip_SubWeapon,
    };
    for (size_t slot = 0; slot < slots.size(); ++slot) {
        const SC_Equipment* cell = cells[slot]->get();
        if (cell && cell->equipmentItem) slots[slot] = StatsOf(*cell->equipmentItem);
    }
    return slots;
}

// A snapshot record (grade and code 0-based) that names an item of the catalogue.
bool NamesAnItem(const DB_Equipment_Json& record) {
    // The kind is checked first because the code count below is looked up by it. For a kind with 5
    // codes, codes 0 to 4 pass and 5 does not.
    if (record.T < static_cast<int32_t>(Kind::WEAPON) || record.T > static_cast<int32_t>(Kind::SUB_WEAPON) ||
        record.G < 0 || record.G >= GRADE_COUNT)
        return false;
    const int32_t codes = DB_Item::EquipmentCountOfSlot(DB_Item::EquipmentSlot(static_cast<Kind>(record.T)));
    return record.C >= 0 && record.C < codes;
}

}  // namespace

// With isInventory set, the result reflects what is equipped now and the snapshot is neither used
// nor written. Otherwise a readable snapshot decides, even if the player's equipment has changed
// since.
Stat DB_PlayerGameData::FinalStat(bool isInventory) {
    const std::string KEY(QVConfig::USER_GAME_IS_PLAYING_EQUIPMENT_ITEM);
    const std::string text = GetPrefString(KEY, QVConfig::DB_PLAY_GAME_EQUIPEMNT_DATA);

    Slots slots;
    bool freeze = false;
    std::string error;
    // The default text means that no snapshot has been taken for this run yet.
    if (isInventory || text == QVConfig::DB_PLAY_GAME_EQUIPEMNT_DATA) {
        slots = CurrentSlots();
        freeze = !isInventory;
    } else if (const auto records = DB_Equipment_Json::ParseList(text, &error); !records) {
        // Kept aside rather than lost; the run goes on with what is equipped now.
        BackUpPrefString(USER_GAME_IS_PLAYING_EQUIPMENT_ITEM_BACKUP, text);
        Report("snapshot unreadable, kept under the backup key and taken again: " + error);
        slots = CurrentSlots();
        freeze = true;
    } else if (BM && BM->gameObject().activeInHierarchy()) {
        // A snapshot is turned into items only while the battle object is active. Both bounds are
        // needed: a shorter list leaves the remaining slots empty, and extra records are ignored.
        for (size_t slot = 0; slot < slots.size() && slot < records->size(); ++slot) {
            const DB_Equipment_Json& record = (*records)[slot];
            // -1 marks a slot without an item, so it is passed over without a report, unlike a
            // damaged record.
            if (record.E == -1) continue;
            if (!NamesAnItem(record)) {
                Report("snapshot slot " + std::to_string(slot) +
                       " skipped: kind, grade or code out of range");
                continue;
            }
            // StatsOf copies everything the sum needs, so the item made here does not have to be
            // kept.
            slots[slot] = StatsOf(*MakeInventoryItem(record, false, false));
            if (slot == WEAPON && slots[slot] && BM->scHero)
                BM->scHero->setWeaponType(slots[slot]->weaponType);
        }
    }
    if (freeze) {
        std::vector<DB_Equipment_Json> records;
        // Empty slots get a record too, because a record's position is what tells its slot when
        // the snapshot is read back.
        for (const auto& item : slots) records.push_back(item ? item->record : DB_Equipment_Json{});
        SetPrefString(KEY, DB_Equipment_Json::WriteList(records));
    }

    Stat base;
    base.Hero_BaseStat_Init();
    Stat add;
    add.Stat_Add_Init();
    Stat mul;
    mul.Stat_Mul_Init();

    // The repair talent scales the curve result of every slot: with a step of 0.01 and talent
    // level 5, F is 1.05.
    const float F =
        1 + DB_Talent::USER_TALENT_BASE_EQUIPMENT_STAT_UP * static_cast<float>(getUserTalentRepair());
    for (int32_t slot = 0; slot < EQUIPMENT_SLOT_COUNT; ++slot) {
        const std::optional<Equipped>& item = slots[static_cast<size_t>(slot)];
        // Items from the character screen have not passed NamesAnItem, so the grade is checked
        // here before it reaches the upgrade curve.
        if (!item || item->record.G < 0 || item->record.G >= GRADE_COUNT) continue;
        const Stat& B = item->baseStat;
        Stat S = B.Clone();
        const float mainStat = IsHpSlot(slot) ? B.maxHP : B.damage;
        // The curve takes whole numbers, so a main stat of 12.7 goes in as 12.
        const auto U = static_cast<float>(
            UpgradeCurve(slot, item->record.G, item->record.U, static_cast<int32_t>(mainStat)));
        if (slot == WEAPON) {
            // A weapon adds its scaled curve value to its base damage, while the other slots
            // replace their main stat. With damage 10, attack speed 1.5, U 20 and F 1.1, a weapon
            // gives 1.5 * 20 * 1.1 + 10 = 43; a ring with the same U and F gives 22.
            S.damage = (B.attackSpeed * U) * F + S.damage;
        } else if (IsHpSlot(slot)) {
            S.maxHP = F * U;
        } else {
            S.damage = F * U;
        }
        base += S;
        add += item->gradeStat;
        mul += item->mulStat;
    }

    if (const int32_t h = getUserTalentHP(); h >= 1) {
        add.maxHP = add.maxHP + static_cast<float>(h * DB_Talent::USER_TALENT_BASE_HP);
        // Current health follows the whole added maximum, including the share from item grades. At
        // talent level 0 this step is skipped and the summed hp stays.
        add.hp = add.maxHP;
    }
    if (const int32_t p = getUserTalentPower(); p >= 1) {
        add.damage = add.damage + static_cast<float>(p * DB_Talent::USER_TALENT_BASE_DAMAGE);
    }
    if (const int32_t e = getUserTalentEvasion(); e >= 1) {
        add.avoidRate = add.avoidRate + DB_Talent::USER_TALENT_BASE_AVOID * static_cast<float>(e);
    }
    if (const int32_t b = getUserTalentBooster(); b >= 1) {
        add.moveSpeed = add.moveSpeed + DB_Talent::USER_TALENT_BASE_MOVE_SPEED * static_cast<float>(b);
    }

    // Added stats go in before the percentages, so the percentages raise them as well: 100 base,
    // 20 added and ten percent give 132, where the reverse order would give 130.
    base += add;
    base *= mul;
    return base;
}
