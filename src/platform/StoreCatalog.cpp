/*
 * Turns the catalogue's JSON text into a list of product ids, refusing the whole file at the first
 * bad row. The shared reader checks the outer frame first; parse then checks rows in file order
 * and appends each accepted id to a catalogue under construction. That catalogue reaches the
 * result only after the last row, so an error comes without a partial list.
 */
#include "platform/StoreCatalog.h"

#include <algorithm>
#include <memory>

#include "engine/Json.h"
#include "platform/VersionedTableFile.h"

namespace {

constexpr size_t MAX_ID_BYTES = 64;

// The ids the stores accept: lower-case letters, digits, "_" and ".", starting
// with a letter or a digit.
bool IsStoreProductId(std::string_view id) {
    // The empty test must come first, since front() below needs a character. An id of 64 bytes
    // passes, one of 65 does not.
    if (id.empty() || id.size() > MAX_ID_BYTES) return false;
    auto allowed = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
    };
    return std::all_of(id.begin(), id.end(), allowed) && id.front() != '_' && id.front() != '.';
}

}  // namespace

engine::AssetResult<StoreCatalog> StoreCatalog::load() {
    return engine::loadAssetOnce<StoreCatalog>(FILE);
}

engine::AssetResult<StoreCatalog> StoreCatalog::parse(std::string_view text, std::string_view file) {
    engine::AssetResult<StoreCatalog> r;
    auto fail = [&](std::string path, std::string field, std::string reason) {
        r.error = {std::string(file), std::move(path), std::move(field), std::move(reason)};
        return r;
    };
    // The reader writes its reason straight into r.error, so returning r is enough on failure.
    const std::optional<engine::Json> products =
        ReadVersionedList(text, file, "products", "catalogue", "products", r.error);
    if (!products) return r;

    auto catalog = std::make_shared<StoreCatalog>();
    for (size_t i = 0; i < products->size(); ++i) {
        const engine::Json& row = (*products)[i];
        const std::string at = "products[" + std::to_string(i) + "]";
        if (!row.is_object()) return fail(at, "", "must be an object");
        // An unknown member is an error, so a misspelt key is reported by its own name.
        for (auto& [key, value] : row.items())
            if (key != "id" && key != "type") return fail(at, key, "is not a member of a product");
        const engine::Json* id = engine::JsonChild(row, "id");
        if (!id || !id->is_string() || !IsStoreProductId(id->get<std::string>()))
            return fail(
                at, "id",
                "must be a product id: 1 to 64 of a-z, 0-9, \"_\" and \".\", starting with a letter or "
                "a digit");
        const std::string productId = id->get<std::string>();
        const engine::Json* type = engine::JsonChild(row, "type");
        if (!type || *type != "consumable") return fail(at, "type", "must be \"consumable\"");
        const std::vector<std::string>& ids = catalog->productIds_;
        // Exact comparison is enough because capitals were refused above. The index in the error
        // is that of the later row.
        if (std::find(ids.begin(), ids.end(), productId) != ids.end())
            return fail(at, "id", "\"" + productId + "\" is listed already");
        catalog->productIds_.push_back(productId);
    }
    r.value = std::move(catalog);
    return r;
}
