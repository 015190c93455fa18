#pragma once
// The store's default product catalogue: the products the purchase manager
// registers before its own twenty. It is the data file assets/store/catalog.json,
// whose format assets/store/README.md describes.
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationAssets.h"

class StoreCatalog {
  public:
    static constexpr std::string_view FILE = "store/catalog.json";

    // The catalogue of FILE, read once; on an error the result names the file, the
    // row and the field.
    static engine::AssetResult<StoreCatalog> load();
    static engine::AssetResult<StoreCatalog> parse(std::string_view text, std::string_view file);

    // The product ids in file order, each once.
    const std::vector<std::string>& productIds() const { return productIds_; }

  private:
    std::vector<std::string> productIds_;
};
