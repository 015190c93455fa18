#pragma once

#include <cstdint>

// One entry of a chapter drop list: who drops it, what, how likely, how many.
struct DropItem {
    // Position of each entry in a chapter list: monster entries at even
    // positions, boss entries at odd ones, item kind = position / 2.
    enum DROP_ITEM_LIST : int32_t {
        EXP_MONSTER = 0,
        EXP_BOSS = 1,
        EQUIPMENT_MONSTER = 2,
        EQUIPMENT_BOSS = 3,
        SCROLL_MONSTER = 4,
        SCROLL_BOSS = 5,
        GOLD_MONSTER = 6,
        GOLD_BOSS = 7,
        RECOVERY_KIT_MONSTER = 8,
        RECOVERY_KIT_BOSS = 9,
        PIECE_DIA_MONSTER = 10,
        PIECE_DIA_BOSS = 11,
        PIECE_SCROLL_MONSTER = 12,
        PIECE_SCROLL_BOSS = 13,
        PIECE_SILVER_KEY_MONSTER = 14,
        PIECE_SILVER_KEY_BOSS = 15,
        PIECE_GOLD_KEY_MONSTER = 16,
        PIECE_GOLD_KEY_BOSS = 17,
        DROP_ITEM_LIST_END = 18,  // the entry count
    };

    int itemDropTarget;  // DB_Chapter::DROP_TARGET_MONSTER or DROP_TARGET_BOSS
    int itemDropItem;    // DB_Chapter::DROP_ITEM_EXP .. DROP_ITEM_GOLD_KEY_PIECE
    float itemDropRate;  // 0 never .. 1 always
    int itemMinValue;
    int itemMaxValue;

    DropItem(int _itemDropTarget, int _itemDropItem, float _itemDropRate, int _itemMinValue,
             int _itemMaxValue)
        : itemDropTarget(_itemDropTarget),
          itemDropItem(_itemDropItem),
          itemDropRate(_itemDropRate),
          itemMinValue(_itemMinValue),
          itemMaxValue(_itemMaxValue) {}

    DropItem Clone() const { return *this; }

    bool operator==(const DropItem&) const = default;
};
