/*
 * Checks incoming settings values and writes the accepted ones straight into the chapter tables.
 * SetRow judges a row field by field, so it can store some values and still return false. The drop
 * setters first ask whether the position's kind takes that value at all, then let Entry find the
 * record, and write only after the last check has passed. Refusals go through Refuse, which logs
 * and returns false, so a caller can return or assign its result directly.
 */
#include "chapters/ChapterSettingsWriter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/DiagnosticLog.h"

namespace {

// Experience and gold entries fall through to false. The range relies on the list order: recovery
// kit and piece entries fill positions 8 to 17 without a gap, so an entry inserted among them
// would become writable too.
bool IsRemoteRate(int position) {
    switch (position) {
        case DropItem::EQUIPMENT_MONSTER:
        case DropItem::EQUIPMENT_BOSS:
        case DropItem::SCROLL_MONSTER:
        case DropItem::SCROLL_BOSS:
            return true;
        default:
            return position >= DropItem::RECOVERY_KIT_MONSTER && position <= DropItem::PIECE_GOLD_KEY_BOSS;
    }
}

// Boss entries only, and not all of them: the boss recovery kit, gold and experience entries are
// left out.
bool IsRemoteMaxValue(int position) {
    switch (position) {
        case DropItem::EQUIPMENT_BOSS:
        case DropItem::SCROLL_BOSS:
        case DropItem::PIECE_DIA_BOSS:
        case DropItem::PIECE_SCROLL_BOSS:
        case DropItem::PIECE_SILVER_KEY_BOSS:
        case DropItem::PIECE_GOLD_KEY_BOSS:
            return true;
        default:
            return false;
    }
}

bool IsRemoteAmounts(int position) {
    return position == DropItem::GOLD_MONSTER || position == DropItem::GOLD_BOSS;
}

// Stores a chance clamped to [0, 1]; a value that is not a number is refused.
bool StoreChance(float& field, float value) {
    // This must come before the clamp, because comparisons with NaN are false and std::clamp would
    // pass it through into the table. Infinities need no such test: they clamp to 0 or 1, just as
    // 1.7 becomes 1.
    if (std::isnan(value)) return false;
    field = std::clamp(value, 0.0f, 1.0f);
    return true;
}

// A multiplier is not clamped, but a negative one would turn enemy power upside down.
bool StoreMultiplier(float& field, float value) {
    if (!std::isfinite(value) || value < 0) return false;
    field = value;
    return true;
}

// A refused value is reported so a bad settings version can be found; clamps
// are silent.
bool Refuse(std::string_view action, const std::string& details) {
    engine::DiagnosticLog::error(engine::DiagnosticLog::line("ChapterSettingsWriter", action, details));
    return false;
}

std::string Where(int listIndex, int position) {
    return "list " + std::to_string(listIndex) + " position " + std::to_string(position);
}

}  // namespace

bool ChapterSettingsWriter::SetRow(int rowIndex, const RowValues& values) {
    const std::string where = "row " + std::to_string(rowIndex);
    // The sign is tested before the cast, which would turn -1 into a huge index. Before the tables
    // are built CHAPTER is empty, so any row is refused.
    if (rowIndex < 0 || static_cast<std::size_t>(rowIndex) >= tables_.CHAPTER.size())
        return Refuse("SetRow", where + " does not exist");
    Chapter& row = tables_.CHAPTER[rowIndex];

    // Goes from true to false and never back. A status of 5 with a goodSkillRate of 0.3 keeps the
    // old status, stores the rate and returns false.
    bool taken = true;
    // Compared as a number before the cast, so an undefined status never reaches the row.
    if (values.chapterStatus == static_cast<int>(ChapterStatus::OPENABLE) ||
        values.chapterStatus == static_cast<int>(ChapterStatus::DEVELOPING))
        row.chapterStatus = static_cast<ChapterStatus>(values.chapterStatus);
    else
        taken =
            Refuse("SetRow", where + " status " + std::to_string(values.chapterStatus) + " is not defined");
    if (!StoreMultiplier(row.stageEnemyPowerUp, values.stageEnemyPowerUp))
        taken = Refuse("SetRow", where + " stageEnemyPowerUp " + std::to_string(values.stageEnemyPowerUp) +
                                     " is negative or not finite");
    if (!StoreChance(row.goodBlessingRate, values.goodBlessingRate))
        taken = Refuse("SetRow", where + " goodBlessingRate is not a number");
    if (!StoreChance(row.goodSkillRate, values.goodSkillRate))
        taken = Refuse("SetRow", where + " goodSkillRate is not a number");
    if (!StoreChance(row.blackMerchantChance, values.blackMerchantChance))
        taken = Refuse("SetRow", where + " blackMerchantChance is not a number");
    row.difficultyStageReduce = values.difficultyStageReduce;
    return taken;
}

bool ChapterSettingsWriter::SetDropRate(int listIndex, int position, float rate) {
    DropItem* entry = IsRemoteRate(position) ? Entry(listIndex, position) : nullptr;
    if (entry == nullptr) return Refuse("SetDropRate", Where(listIndex, position) + " takes no remote rate");
    if (!StoreChance(entry->itemDropRate, rate))
        return Refuse("SetDropRate", Where(listIndex, position) + " rate is not a number");
    return true;
}

bool ChapterSettingsWriter::SetDropMaxValue(int listIndex, int position, int maxValue) {
    DropItem* entry = IsRemoteMaxValue(position) ? Entry(listIndex, position) : nullptr;
    if (entry == nullptr)
        return Refuse("SetDropMaxValue", Where(listIndex, position) + " takes no remote maximum");
    // Compared with the minimum now in the table; an equal maximum is accepted, so an entry with
    // minimum 1 takes 1 but not 0.
    if (maxValue < entry->itemMinValue)
        return Refuse("SetDropMaxValue", Where(listIndex, position) + " maximum " + std::to_string(maxValue) +
                                             " is below the minimum " + std::to_string(entry->itemMinValue));
    entry->itemMaxValue = maxValue;
    return true;
}

bool ChapterSettingsWriter::SetDropAmounts(int listIndex, int position, int minValue, int maxValue) {
    DropItem* entry = IsRemoteAmounts(position) ? Entry(listIndex, position) : nullptr;
    if (entry == nullptr)
        return Refuse("SetDropAmounts", Where(listIndex, position) + " takes no remote amounts");
    // Negatives are raised before the two are compared: -5 and -2 are stored as 0 and 0, while 5
    // and -1 become 5 and 0 and are refused.
    minValue = std::max(minValue, 0);
    maxValue = std::max(maxValue, 0);
    if (minValue > maxValue)
        return Refuse("SetDropAmounts", Where(listIndex, position) + " minimum " + std::to_string(minValue) +
                                            " is above the maximum " + std::to_string(maxValue));
    entry->itemMinValue = minValue;
    entry->itemMaxValue = maxValue;
    return true;
}

DropItem* ChapterSettingsWriter::Entry(int listIndex, int position) {
    // The settings address a drop list through its chapter row, so lists
    // without a row (and all lists before the build) take no writes.
    auto& lists = tables_.CHAPTER_DROP_ITEM_LIST;
    // With 15 lists and 13 rows, indexes 0 to 12 can be written and lists 13 and 14 cannot.
    const std::size_t addressable = std::min(lists.size(), tables_.CHAPTER.size());
    if (listIndex < 0 || static_cast<std::size_t>(listIndex) >= addressable) return nullptr;
    auto& list = lists[listIndex];
    if (position < 0 || static_cast<std::size_t>(position) >= list.size()) return nullptr;
    return &list[position];
}
