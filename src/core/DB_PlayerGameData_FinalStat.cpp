#include <array>
#include <optional>
#include <string>

#include "catalogue/DB_Item.h"
#include "catalogue/DB_Talent.h"
#include "core/DB_PlayerGameData.h"
#include "core/EquippedItemStats.h"
#include "core/QVConfig.h"
#include "engine/DiagnosticLog.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "run/BattleMain.h"

// The hero's final stats and the run equipment snapshot they freeze.

namespace {

using Slots = std::array<std::optional<EquippedItemStats>, DB_PlayerGameData::EQUIPMENT_SLOT_COUNT>;

EquippedItemSource* gSource = nullptr;

enum Slot { WEAPON, ARMOR, RING_1, RING_2, HELMET, BRACELET, NECKLACE, SUB_WEAPON };

constexpr int32_t FIRST_KIND = static_cast<int32_t>(DB_Item::ITEM_TYPE_EQUIPMENT::WEAPON);
constexpr int32_t LAST_KIND = static_cast<int32_t>(DB_Item::ITEM_TYPE_EQUIPMENT::SUB_WEAPON);
constexpr int32_t GRADE_COUNT = static_cast<int32_t>(DB_Item::GRADE_MAX_LEVEL.size());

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
        default:
            return DB_Item::SUB_WEAPON_GRADE_UPGRADE_DAMAGE(grade, level, base);
    }
}

bool IsHpSlot(int32_t slot) {
    return slot == ARMOR || slot == HELMET || slot == NECKLACE;
}

// ---- The run equipment snapshot --------------------------------------------------

engine::Json Record(const std::optional<EquippedItemStats>& item) {
    engine::Json record = engine::Json::object();
    record["T"] = item ? item->T : -1;
    record["E"] = item ? item->E : -1;
    record["G"] = item ? item->G : -1;
    record["C"] = item ? item->C : -1;
    record["U"] = item ? item->U : -1;
    return record;
}

int32_t Field(const engine::Json& record, const char* key) {
    const engine::Json* value = engine::JsonChild(record, key);
    if (!value || !value->is_number_integer()) return -1;
    const auto n = value->get<int64_t>();
    return n < INT32_MIN || n > INT32_MAX ? -1 : static_cast<int32_t>(n);
}

void Report(const std::string& details) {
    engine::DiagnosticLog::error(engine::DiagnosticLog::line("DB_PlayerGameData", "FinalStat", details));
}

Slots CurrentSlots() {
    Slots slots;
    if (!gSource) return slots;
    for (int32_t slot = 0; slot < DB_PlayerGameData::EQUIPMENT_SLOT_COUNT; ++slot)
        slots[slot] = gSource->InSlot(slot);
    return slots;
}

// The items of a parsed snapshot; records of unknown kinds or grades are skipped.
Slots SlotsOf(const engine::Json& records) {
    Slots slots;
    for (int32_t slot = 0; slot < DB_PlayerGameData::EQUIPMENT_SLOT_COUNT && gSource; ++slot) {
        const engine::Json* record = engine::JsonElement(records, static_cast<size_t>(slot));
        if (!record || Field(*record, "E") == -1) continue;
        const int32_t T = Field(*record, "T");
        const int32_t G = Field(*record, "G");
        if (T < FIRST_KIND || T > LAST_KIND || G < 0 || G >= GRADE_COUNT) {
            Report("snapshot slot " + std::to_string(slot) + " skipped: kind or grade out of range");
            continue;
        }
        slots[slot] =
            gSource->FromRecord(T, Field(*record, "E"), G, Field(*record, "C"), Field(*record, "U"));
    }
    return slots;
}

}  // namespace

void DB_PlayerGameData::UseEquippedItemSource(EquippedItemSource* source) {
    gSource = source;
}

Stat DB_PlayerGameData::FinalStat(bool isInventory) {
    const std::string KEY(QVConfig::USER_GAME_IS_PLAYING_EQUIPMENT_ITEM);
    const std::string text = GetPrefString(KEY, QVConfig::DB_PLAY_GAME_EQUIPEMNT_DATA);

    Slots slots;
    bool freeze = false;
    if (isInventory || text == QVConfig::DB_PLAY_GAME_EQUIPEMNT_DATA) {
        slots = CurrentSlots();
        freeze = !isInventory;
    } else if (const engine::JsonParseResult parsed = engine::ParseJson(text);
               !parsed || !parsed.value->is_array()) {
        // Kept aside rather than lost; the run goes on with what is equipped now.
        SetPrefString(USER_GAME_IS_PLAYING_EQUIPMENT_ITEM_BACKUP, text);
        Report("snapshot unreadable, kept under the backup key and taken again: " + parsed.error);
        slots = CurrentSlots();
        freeze = true;
    } else if (BM && BM->gameObject().activeInHierarchy()) {
        slots = SlotsOf(*parsed.value);
    }
    if (freeze) {
        engine::Json records = engine::Json::array();
        for (const auto& item : slots) records.push_back(Record(item));
        SetPrefString(KEY, engine::WriteJson(records));
    }

    Stat base;
    base.Hero_BaseStat_Init();
    Stat add;
    add.Stat_Add_Init();
    Stat mul;
    mul.Stat_Mul_Init();

    const float F =
        1 + DB_Talent::USER_TALENT_BASE_EQUIPMENT_STAT_UP * static_cast<float>(getUserTalentRepair());
    for (int32_t slot = 0; slot < EQUIPMENT_SLOT_COUNT; ++slot) {
        const std::optional<EquippedItemStats>& item = slots[slot];
        if (!item || item->G < 0 || item->G >= GRADE_COUNT) continue;
        const Stat& B = item->baseStat;
        Stat S = B.Clone();
        const float mainStat = IsHpSlot(slot) ? B.maxHP : B.damage;
        const auto U =
            static_cast<float>(UpgradeCurve(slot, item->G, item->U, static_cast<int32_t>(mainStat)));
        if (slot == WEAPON) {
            S.damage = (B.attackSpeed * U) * F + S.damage;
        } else if (IsHpSlot(slot)) {
            S.maxHP = F * U;
        } else {
            S.damage = F * U;
        }
        base += S;
        add += item->gradeStat.Clone();
        mul += item->mulStat.Clone();
    }

    if (const int32_t h = getUserTalentHP(); h >= 1) {
        add.maxHP = add.maxHP + static_cast<float>(h * DB_Talent::USER_TALENT_BASE_HP);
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

    base += add;
    base *= mul;
    return base;
}
