// The chapter drop lists.

#include "chapters/DB_Chapter.h"

namespace {

constexpr int MONSTER = DB_Chapter::DROP_TARGET_MONSTER;
constexpr int BOSS = DB_Chapter::DROP_TARGET_BOSS;

// clang-format off
// The common list, in DROP_ITEM_LIST order; lists 1 to 14 are exactly this.
const std::array<DropItem, DropItem::DROP_ITEM_LIST_END> kCommonList = {{
    //       target   item                                       rate    min max
    DropItem(MONSTER, DB_Chapter::DROP_ITEM_EXP,                 1.0f,   1,  1),   //  0
    DropItem(BOSS,    DB_Chapter::DROP_ITEM_EXP,                 1.0f,   1,  1),   //  1
    DropItem(MONSTER, DB_Chapter::DROP_ITEM_EQUIPMENT_ITEM,      0.005f, 1,  1),   //  2
    DropItem(BOSS,    DB_Chapter::DROP_ITEM_EQUIPMENT_ITEM,      0.015f, 1,  1),   //  3
    DropItem(MONSTER, DB_Chapter::DROP_ITEM_SCROLL,              0.07f,  1,  1),   //  4
    DropItem(BOSS,    DB_Chapter::DROP_ITEM_SCROLL,              0.5f,   1,  1),   //  5
    DropItem(MONSTER, DB_Chapter::DROP_ITEM_GOLD,                1.0f,   3,  4),   //  6
    DropItem(BOSS,    DB_Chapter::DROP_ITEM_GOLD,                1.0f,   40, 44),  //  7
    DropItem(MONSTER, DB_Chapter::DROP_ITEM_RECOVERY_KIT,        0.04f,  1,  1),   //  8
    DropItem(BOSS,    DB_Chapter::DROP_ITEM_RECOVERY_KIT,        1.0f,   1,  1),   //  9
    DropItem(MONSTER, DB_Chapter::DROP_ITEM_GEM_PIECE,           0.01f,  1,  1),   // 10
    DropItem(BOSS,    DB_Chapter::DROP_ITEM_GEM_PIECE,           0.5f,   1,  1),   // 11
    DropItem(MONSTER, DB_Chapter::DROP_ITEM_RANDOM_SCROLL_PIECE, 0.01f,  1,  1),   // 12
    DropItem(BOSS,    DB_Chapter::DROP_ITEM_RANDOM_SCROLL_PIECE, 0.5f,   1,  1),   // 13
    DropItem(MONSTER, DB_Chapter::DROP_ITEM_SILVER_KEY_PIECE,    0.0f,   1,  1),   // 14
    DropItem(BOSS,    DB_Chapter::DROP_ITEM_SILVER_KEY_PIECE,    0.05f,  1,  1),   // 15
    DropItem(MONSTER, DB_Chapter::DROP_ITEM_GOLD_KEY_PIECE,      0.0f,   1,  1),   // 16
    DropItem(BOSS,    DB_Chapter::DROP_ITEM_GOLD_KEY_PIECE,      0.0f,   1,  1),   // 17
}};

// Where the first chapter's list differs: no equipment, less boss gold, more
// recovery kits.
const std::array<DropItem, 4> kFirstChapterChanges = {{
    DropItem(MONSTER, DB_Chapter::DROP_ITEM_EQUIPMENT_ITEM,      0.0f,   1,  1),   //  2
    DropItem(BOSS,    DB_Chapter::DROP_ITEM_EQUIPMENT_ITEM,      0.0f,   1,  1),   //  3
    DropItem(BOSS,    DB_Chapter::DROP_ITEM_GOLD,                1.0f,   38, 42),  //  7
    DropItem(MONSTER, DB_Chapter::DROP_ITEM_RECOVERY_KIT,        0.05f,  1,  1),   //  8
}};
// Paired by index with kFirstChapterChanges, so both arrays must keep the same order and length. A
// position left out here would be filled with 0 and its change would overwrite the monster
// experience entry.
constexpr std::array<int, 4> kFirstChapterPositions = {
    DropItem::EQUIPMENT_MONSTER, DropItem::EQUIPMENT_BOSS, DropItem::GOLD_BOSS, DropItem::RECOVERY_KIT_MONSTER};
// clang-format on

}  // namespace

// Chapter_Init calls this once, before it sets isInit. Another run would put the compiled-in
// values back and discard whatever ChapterSettingsWriter had stored in the lists.
void DB_Chapter::BuildDropLists() {
    std::vector<std::vector<DropItem>> lists(DROP_LIST_COUNT);
    // Each list gets its own copies, so a later write to one chapter's entry leaves the other
    // chapters and the common table alone. The order is kept because entries are found by their
    // DropItem position.
    for (std::vector<DropItem>& list : lists) list.assign(kCommonList.begin(), kCommonList.end());
    // Replaces whole entries in list 0 only. For i = 2 the position is GOLD_BOSS, 7, so boss gold
    // goes from 40 to 44 down to 38 to 42; the 14 positions not named stay common.
    for (std::size_t i = 0; i < kFirstChapterChanges.size(); ++i)
        lists[0][kFirstChapterPositions[i]] = kFirstChapterChanges[i];
    // The member is replaced in one step, after the first chapter's changes are in.
    CHAPTER_DROP_ITEM_LIST = std::move(lists);
}
