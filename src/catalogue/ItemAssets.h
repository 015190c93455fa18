#pragma once
// The item definition files (format: assets/catalogue/README.md).
#include <memory>
#include <string_view>

#include "catalogue/AssetReader.h"
#include "catalogue/ItemDatabaseV32.h"
#include "catalogue/VIDItemListsV32.h"

namespace catalogue {

// The lists asset from catalogue/<resourcePath>.json; null when the file has
// any error (every error is in `reader`).
std::shared_ptr<ItemSystem::VIDItemListsV32> ReadItemLists(std::string_view resourcePath,
                                                           AssetReader& reader);

// The database asset from catalogue/<resourcePath>.json. Its "autoVidLists"
// names the lists asset it refers to, which must be `listsPath`; `lists` is
// that asset, already loaded.
std::shared_ptr<ItemSystem::ItemDatabaseV32> ReadItemDatabase(
    std::string_view resourcePath, std::string_view listsPath,
    std::shared_ptr<ItemSystem::VIDItemListsV32> lists, AssetReader& reader);

}  // namespace catalogue
