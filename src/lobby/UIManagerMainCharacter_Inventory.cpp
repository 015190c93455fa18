// The inventory grid: copies for the fusion mark, the sort keys the grid
// orders by, worn items hidden, the divider under the last row; the sort
// switch, the sort's name and the two stats.
#include <array>
#include <string>

#include "catalogue/DB_Item.h"
#include "catalogue/SC_EquipmentItem.h"
#include "characters/Stat.h"
#include "core/DB_PlayerGameData.h"
#include "core/SaturatingInt.h"
#include "core/TD.h"
#include "engine/GameObject.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "lobby/SC_Equipment.h"
#include "lobby/UIManagerMainCharacter.h"

namespace {

using Kind = DB_Item::ITEM_TYPE_EQUIPMENT;

constexpr int32_t FIRST_KIND = static_cast<int32_t>(Kind::WEAPON);
constexpr int32_t LAST_KIND = static_cast<int32_t>(Kind::SUB_WEAPON);
constexpr size_t COUNT_ROWS = 10, COUNT_COLUMNS = 100;
constexpr int32_t FUSION_COPIES = 3;  // three of one item make the next grade

// The divider: rows of six cells, 100 apart; under the first row at 90.
constexpr int32_t CELLS_PER_ROW = 6;
constexpr float ROW_HEIGHT = 100, FIRST_DIVIDER_Y = 90;

using CountTable = std::array<std::array<int32_t, COUNT_COLUMNS>, COUNT_ROWS>;

}  // namespace

int32_t UIManagerMainCharacter::CatalogueColumn(int32_t kind, int32_t grade, int32_t code) {
    const int32_t perGrade = kind == FIRST_KIND ? DB_Item::ITEM_EQUIPMENT_WEAPON_TYPE_COUNT : 4;
    return code + 1 + grade * perGrade;
}

std::string UIManagerMainCharacter::SortKey(int32_t sortType, int32_t kind, int32_t grade, int32_t code,
                                            int32_t level) {
    // Every key of one sort has as many digits as the others, so the grid's text
    // order is the numeric order.
    if (sortType == DB_Item::ITEM_SORT_SLOT)
        return std::to_string(kind) + std::to_string(999999 - 100 * grade - code - level);
    if (sortType == DB_Item::ITEM_SORT_RARE)
        return std::to_string(10000000 + 100 * kind - 10000 * grade - level);
    return {};
}

void UIManagerMainCharacter::ViewInventoryEquipmentItemEuqip() {
    DB_PlayerGameData& profile = dbPlayer();
    const int32_t sortType = profile.getEquipemntItemSortType();

    CountTable counts{};
    for (const DB_PlayerGameData::EquipmentEntry& entry : profile.listEquipment) {
        SC_Equipment* cell = entry.cell.get();
        if (!cell || !entry.item) continue;
        engine::GameObject& object = cell->gameObject();
        object.SetActive(false);
        const SC_EquipmentItem& item = *entry.item;
        const int32_t K = item.iItemType, G = item.iItemGrade, C = item.iItemCode, L = item.iItemLevel;
        if (K >= FIRST_KIND && K <= LAST_KIND) {
            const int32_t column = CatalogueColumn(K, G, C);
            if (column >= 0 && column < static_cast<int32_t>(COUNT_COLUMNS))
                ++counts[static_cast<size_t>(K - FIRST_KIND)][static_cast<size_t>(column)];
        }
        object.setName(SortKey(sortType, K, G, C, L));
    }

    // Worn items and items of the top grade count too.
    if (mixAbleQuestionMark) mixAbleQuestionMark->SetActive(false);
    isMix = false;
    for (const auto& row : counts) {
        for (int32_t copies : row) {
            if (copies < FUSION_COPIES) continue;
            if (mixAbleQuestionMark) mixAbleQuestionMark->SetActive(true);
            isMix = true;
            break;
        }
        if (isMix) break;
    }

    // Showing a cell refills it and refreshes the upgrade marks.
    iTotalCntInInventory = 0;
    for (const DB_PlayerGameData::EquipmentEntry& entry : profile.listEquipment) {
        SC_Equipment* cell = entry.cell.get();
        if (!cell || !entry.item) continue;
        cell->gameObject().SetActive(true);
        if (entry.item->iItemEquiped != DB_Item::UNEQUIPED)
            cell->gameObject().SetActive(false);
        else
            ++iTotalCntInInventory;
    }
    if (Grid_Character_Inventory) Grid_Character_Inventory->Reposition();
}

void UIManagerMainCharacter::RepositionGridUnderSplit() {
    if (!Obj_Character_Inventory_SplitLine) return;
    const int32_t rows = (iTotalCntInInventory - 1) / CELLS_PER_ROW;  // 0 items: as for one row
    Obj_Character_Inventory_SplitLine->transform().setLocalPosition(
        {0, FIRST_DIVIDER_Y - ROW_HEIGHT * static_cast<float>(rows), 0});
}

void UIManagerMainCharacter::Press_Item_Sort_Change() {
    DB_PlayerGameData& profile = dbPlayer();
    const int32_t sortType = profile.getEquipemntItemSortType();
    if (sortType == DB_Item::ITEM_SORT_SLOT)
        profile.setEquipemntItemSortType(DB_Item::ITEM_SORT_RARE);
    else if (sortType == DB_Item::ITEM_SORT_RARE)
        profile.setEquipemntItemSortType(DB_Item::ITEM_SORT_SLOT);
    ViewInventoryEquipmentItemEuqip();
    UIManagerMainCharacterItem_LC();
}

void UIManagerMainCharacter::UIManagerMainCharacterItem_LC() {
    DB_PlayerGameData& profile = dbPlayer();
    const TD& td = TD::Ins();
    if (Label_User_Item_Sort) {
        const int32_t sortType = profile.getEquipemntItemSortType();
        Label_User_Item_Sort->text = sortType == DB_Item::ITEM_SORT_SLOT   ? td.ITEM_SORT_SLOT
                                     : sortType == DB_Item::ITEM_SORT_RARE ? td.ITEM_SORT_RARE
                                                                           : std::string();
    }
    const Stat stat = profile.FinalStat(true);
    if (Label_User_MainCharacter_Stat_Attack) {
        sb = std::to_string(TruncatedInt32(stat.damage));
        Label_User_MainCharacter_Stat_Attack->text = sb;
    }
    if (Label_User_MainCharacter_Stat_HP) {
        sb = std::to_string(TruncatedInt32(stat.maxHP));
        Label_User_MainCharacter_Stat_HP->text = sb;
    }
}
