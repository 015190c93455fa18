#pragma once
// A named group of item types (authoring only; the game reads none).
#include <string>
#include <vector>

#include "catalogue/ItemType.h"

namespace ItemSystem {

class ItemTypeGroup {
  public:
    std::string name;
    std::vector<ItemType> types;

    ItemTypeGroup() = default;
    ItemTypeGroup(std::string groupName, ItemType defaultType)
        : name(std::move(groupName)), types{defaultType} {}
};

}  // namespace ItemSystem
