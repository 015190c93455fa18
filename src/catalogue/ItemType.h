#pragma once
#include <cstdint>
#include <string>

namespace ItemSystem {

// Selects both the definition list and the record class.
enum class ItemType : int32_t {
    ItemWeapon = 0,
    ItemArmor = 1,
    ItemRing = 2,
    ItemHelmet = 3,
    ItemBracelet = 4,
    ItemNecklace = 5,
    ItemSubWeapon = 6,
    ItemEtc = 7,
};

inline constexpr int ITEM_TYPE_COUNT = 8;

// The enumeration name ("ItemRing"), or the number for a value outside it.
std::string ItemTypeName(ItemType type);

}  // namespace ItemSystem
