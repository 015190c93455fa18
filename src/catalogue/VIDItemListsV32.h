#pragma once
// The lists asset: every item definition by type, the ID registry, subtypes
// and type groups. Loaded once from its resource path and never changed by
// the game.
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "catalogue/DefinitionIndex.h"
#include "catalogue/ItemArmor.h"
#include "catalogue/ItemBase.h"
#include "catalogue/ItemBracelet.h"
#include "catalogue/ItemHelmet.h"
#include "catalogue/ItemNecklace.h"
#include "catalogue/ItemRing.h"
#include "catalogue/ItemSkin.h"
#include "catalogue/ItemSubWeapon.h"
#include "catalogue/ItemSubtypeV25.h"
#include "catalogue/ItemTypeGroup.h"
#include "catalogue/ItemWeapon.h"

namespace ItemSystem {

// The registry, subtypes and type groups come from the shared index.
class VIDItemListsV32 : public catalogue::DefinitionIndex<ItemType, ItemSubtypeV25, ItemTypeGroup> {
  public:
    static constexpr std::string_view itemListsName = "VIDItemListsV32";

    std::vector<std::shared_ptr<ItemWeapon>> autoItemWeapon;
    std::vector<std::shared_ptr<ItemArmor>> autoItemArmor;
    std::vector<std::shared_ptr<ItemRing>> autoItemRing;
    std::vector<std::shared_ptr<ItemSkin>> autoItemSkin;
    std::vector<std::shared_ptr<ItemBase>> autoItemEtc;
    std::vector<std::shared_ptr<ItemHelmet>> autoItemHelmet;
    std::vector<std::shared_ptr<ItemNecklace>> autoItemNecklace;
    std::vector<std::shared_ptr<ItemSubWeapon>> autoItemSubWeapon;
    std::vector<std::shared_ptr<ItemBracelet>> autoItemBracelet;

    // The type's list as base records in list order; nullopt for a type
    // outside the enumeration.
    std::optional<std::vector<std::shared_ptr<ItemBase>>> ListOf(ItemType type) const;
};

}  // namespace ItemSystem
