#pragma once
// The parts of the item and skill definition files that have one shape: the
// lists asset's ID registry, subtypes and type groups, and the database asset
// that only names its lists asset. Errors go to the reader with the path
// inside the file and the field.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/AssetReader.h"

namespace catalogue {

// The JSON path of a list's element.
inline std::string At(const std::string& list, std::size_t index) {
    return list + "/" + std::to_string(index);
}

// Each element of the root's list `key` read into a new T by
// `read(record, path, T&)` and appended to `out`; an element that is not an
// object is an error and skipped.
template <typename T, typename Read>
void ReadRecords(AssetReader& r, const engine::Json& root, std::string_view key,
                 std::vector<std::shared_ptr<T>>& out, Read read) {
    const engine::Json* list = r.Array(root, "", key, true);
    if (!list) return;
    const std::string listPath = "/" + std::string(key);
    for (std::size_t i = 0; i < list->size(); ++i) {
        const std::string path = At(listPath, i);
        const engine::Json& record = (*list)[i];
        if (!r.RequireObject(record, path)) continue;
        auto definition = std::make_shared<T>();
        read(record, path, *definition);
        out.push_back(std::move(definition));
    }
}

// "usedIDs", "typesOfUsedIDs" (one type per used ID), "subtypes" (whose ID
// list is `idsKey`, stored in `ids`) and "typeGroups".
template <typename Lists, typename Type, typename Subtype>
void ReadDefinitionRegistry(AssetReader& r, const engine::Json& root, Lists& lists, EnumNames<Type> typeNames,
                            const char* idsKey, std::vector<int32_t> Subtype::*ids) {
    using engine::Json;
    using Group = typename decltype(lists.typeGroups)::value_type;
    r.IntList(root, "", "usedIDs", lists.usedIDs);
    if (const Json* types = r.Array(root, "", "typesOfUsedIDs", true))
        for (std::size_t i = 0; i < types->size(); ++i)
            if (auto t = r.EnumValue((*types)[i], At("/typesOfUsedIDs", i), typeNames))
                lists.typesOfUsedIDs.push_back(*t);
    if (r.ok() && lists.usedIDs.size() != lists.typesOfUsedIDs.size())
        r.Error("/typesOfUsedIDs", "holds " + std::to_string(lists.typesOfUsedIDs.size()) + " types for " +
                                       std::to_string(lists.usedIDs.size()) + " used IDs");
    if (const Json* subtypes = r.Array(root, "", "subtypes", false))
        for (std::size_t i = 0; i < subtypes->size(); ++i) {
            const std::string path = At("/subtypes", i);
            const Json& s = (*subtypes)[i];
            if (!r.RequireObject(s, path)) continue;
            r.CheckKeys(s, path, {"name", "type", idsKey});
            Subtype subtype;
            r.String(s, path, "name", subtype.name, true);
            r.Enum(s, path, "type", subtype.type, typeNames);
            r.IntList(s, path, idsKey, subtype.*ids);
            lists.subtypes.push_back(std::move(subtype));
        }
    if (const Json* groups = r.Array(root, "", "typeGroups", false))
        for (std::size_t i = 0; i < groups->size(); ++i) {
            const std::string path = At("/typeGroups", i);
            const Json& g = (*groups)[i];
            if (!r.RequireObject(g, path)) continue;
            r.CheckKeys(g, path, {"name", "types"});
            Group group;
            r.String(g, path, "name", group.name, true);
            if (const Json* types = r.Array(g, path, "types", false))
                for (std::size_t k = 0; k < types->size(); ++k)
                    if (auto t = r.EnumValue((*types)[k], At(path + "/types", k), typeNames))
                        group.types.push_back(*t);
            lists.typeGroups.push_back(std::move(group));
        }
}

// The database asset from catalogue/<resourcePath>.json. Its "autoVidLists"
// names the lists asset it refers to, which must be `listsPath`; `lists` is
// that asset, already loaded.
template <typename Database, typename Lists>
std::shared_ptr<Database> ReadDefinitionDatabase(std::string_view resourcePath, std::string_view listsPath,
                                                 std::shared_ptr<Lists> lists, AssetReader& r) {
    std::optional<engine::Json> root = r.Open(CatalogueFile(resourcePath));
    if (!root) return nullptr;
    r.CheckKeys(*root, "", {"version", "autoVidLists"});
    std::string named;
    r.String(*root, "", "autoVidLists", named, true);
    if (r.ok() && named != listsPath)
        r.Error("/autoVidLists",
                "\"" + named + "\" is not the lists asset \"" + std::string(listsPath) + "\"");
    if (!r.ok() || !lists) return nullptr;
    auto database = std::make_shared<Database>();
    database->autoVidLists = std::move(lists);
    return database;
}

}  // namespace catalogue
