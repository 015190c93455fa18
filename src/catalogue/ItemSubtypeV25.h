#pragma once
// A named group of definition IDs within one item type ("BASIC" weapons).
#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/ItemType.h"

namespace ItemSystem {

class ItemSubtypeV25 {
  public:
    std::string name;
    ItemType type = ItemType::ItemWeapon;
    std::vector<int32_t> itemIDs;

    ItemSubtypeV25() = default;
    ItemSubtypeV25(std::string subtypeName, ItemType subtype) : name(std::move(subtypeName)), type(subtype) {}
};

}  // namespace ItemSystem
