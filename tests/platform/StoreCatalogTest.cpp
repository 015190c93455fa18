// Given the store's catalogue file, then it lists the twenty products the
// purchase manager sells, in its order; and a malformed catalogue names the
// file, the row and the field.
#include "platform/StoreCatalog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/MyIAPManager.h"

namespace {

TEST(StoreCatalog, TheAssetListsTheTwentyProductsInRegistrationOrder) {
    const auto catalog = StoreCatalog::load();
    ASSERT_TRUE(catalog) << catalog.error.describe();
    // Copied into a vector of strings to compare whole lists: a missing, extra or swapped product
    // fails.
    const std::vector<std::string> expected(MyIAPManager::PRODUCT_IDS.begin(),
                                            MyIAPManager::PRODUCT_IDS.end());
    EXPECT_EQ(catalog.value->productIds(), expected);
}

TEST(StoreCatalog, AMalformedCatalogueNamesTheRowAndTheField) {
    // `path` names the row and is empty for a fault at the top level. `field` is empty when the
    // row itself is wrong, as with the bare 3 in products[1], which is no object.
    struct Case {
        const char* text;
        const char* path;
        const char* field;
    };
    // Unknown fields are refused as well as missing ones, ids may not be empty or hold a capital,
    // and a repeated id is blamed on the second row that has it.
    const Case cases[] = {
        {R"({"version": 2, "products": []})", "", "version"},
        {R"({"version": 1})", "", "products"},
        {R"({"version": 1, "products": [], "extra": 1})", "", "extra"},
        {R"({"version": 1, "products": [{"id": "diamond_1", "type": "consumable"}, 3]})", "products[1]", ""},
        {R"({"version": 1, "products": [{"id": "Diamond_1", "type": "consumable"}]})", "products[0]", "id"},
        {R"({"version": 1, "products": [{"id": "", "type": "consumable"}]})", "products[0]", "id"},
        {R"({"version": 1, "products": [{"id": "diamond_1", "type": "subscription"}]})", "products[0]",
         "type"},
        {R"({"version": 1, "products": [{"id": "diamond_1", "type": "consumable", "price": 1}]})",
         "products[0]", "price"},
        {R"({"version": 1, "products": [{"id": "a", "type": "consumable"}, {"id": "a", "type": "consumable"}]})",
         "products[1]", "id"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto r = StoreCatalog::parse(c.text, "store/catalog.json");
        // Stops here on an unexpected success, when there would be no error to compare.
        ASSERT_FALSE(r);
        // The name passed to parse serves to label errors; the text comes from the case.
        EXPECT_EQ(r.error.file, "store/catalog.json");
        EXPECT_EQ(r.error.path, c.path);
        EXPECT_EQ(r.error.field, c.field);
    }
    EXPECT_FALSE(StoreCatalog::parse("not json", "f"));
}

}  // namespace
