#pragma once
// What the item and skill access points share: loading the two definition
// assets all or nothing, and handing out copies or the stored definitions by
// ID, by name, at random, by subtype or as whole typed lists. Traits name the
// database, lists, record, type and subtype classes, the asset names and
// readers, and how a record gives its ID and a subtype its IDs. Every
// function takes the loaded assets, either of which may be null.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/AssetReader.h"
#include "engine/RandomSource.h"

namespace catalogue {

template <typename Traits>
class DefinitionCatalogue {
  public:
    using Database = typename Traits::Database;
    using Lists = typename Traits::Lists;
    using Record = typename Traits::Record;
    using Type = typename Traits::Type;
    using Subtype = typename Traits::Subtype;

    // Loads whichever of the two assets is not loaded yet. On an error in
    // either file both stay as they were, the errors are logged and the
    // result is false.
    static bool Load(std::shared_ptr<Database>& database, std::shared_ptr<Lists>& vidLists) {
        if (database && vidLists) return true;
        // Both references end on the one lists asset: reuse whichever is loaded.
        std::shared_ptr<Lists> lists = vidLists ? vidLists : database ? database->autoVidLists : nullptr;
        if (!lists) {
            AssetReader reader("catalogue/" + std::string(Traits::listsName) + ".json");
            lists = Traits::ReadLists(Traits::listsName, reader);
            if (!lists) {
                LogErrors(reader);
                return false;
            }
        }
        std::shared_ptr<Database> loaded = database;
        if (!loaded) {
            AssetReader reader("catalogue/" + std::string(Database::dbName) + ".json");
            loaded = Traits::ReadDatabase(Database::dbName, Traits::listsName, lists, reader);
            if (!loaded) {
                LogErrors(reader);
                return false;
            }
        }
        database = std::move(loaded);
        vidLists = std::move(lists);
        return true;
    }

    // The generic copy, then the unique copy of the record's class; null for
    // no record or no definition.
    template <typename T>
    static std::shared_ptr<T> CopyInto(std::shared_ptr<T> record, const std::shared_ptr<Record>& definition) {
        if (!record || !definition) return nullptr;
        record->UpdateGenericProperties(*definition);
        record->UpdateUniqueProperties(*definition);
        return record;
    }

    static std::shared_ptr<Record> ById(const Database* database, int32_t id, Type type) {
        return database ? Traits::ById(*database, id, type) : nullptr;
    }
    static std::shared_ptr<Record> ByName(const Database* database, std::string_view name, Type type) {
        return database ? Traits::ByName(*database, name, type) : nullptr;
    }
    static std::shared_ptr<Record> Random(const Database* database, Type type) {
        return database ? Traits::Random(*database, type) : nullptr;
    }

    static const Subtype* FindSubtype(const Lists* lists, std::string_view name, Type mainType) {
        if (!lists) return nullptr;
        for (const Subtype& subtype : lists->subtypes)
            if (subtype.type == mainType && subtype.name == name) return &subtype;
        return nullptr;
    }

    // One of the subtype's IDs at random, looked up; null when it has none.
    static std::shared_ptr<Record> RandomDefinitionOf(const Database* database, const Subtype& subtype) {
        const auto& ids = Traits::IdsOf(subtype);
        if (ids.empty() || !database) return nullptr;
        const int32_t index = engine::GeneralRandom().nextInt(0, static_cast<int32_t>(ids.size()));
        return Traits::ById(*database, ids[static_cast<std::size_t>(index)], subtype.type);
    }

    static std::string DrawName(const std::vector<std::string>& names) {
        const int32_t index = engine::GeneralRandom().nextInt(0, static_cast<int32_t>(names.size()));
        return names[static_cast<std::size_t>(index)];
    }

    // No subtype of that name and type: the blank record, not null.
    template <typename T>
    static std::shared_ptr<T> RandomCopyOfSubtype(const Database* database, const Lists* lists,
                                                  std::shared_ptr<T> blank, std::string_view subtypeName,
                                                  Type mainType) {
        const Subtype* subtype = FindSubtype(lists, subtypeName, mainType);
        if (!subtype) return blank;
        return CopyInto(blank, RandomDefinitionOf(database, *subtype));
    }

    // Copies of the type's definitions in list order; empty outside the enumeration.
    template <typename T>
    static std::vector<std::shared_ptr<T>> AllOfType(const Lists* lists, Type type) {
        std::vector<std::shared_ptr<T>> result;
        if (!lists) return result;
        if (auto list = lists->ListOf(type))
            for (const auto& definition : *list)
                result.push_back(CopyInto(std::make_shared<T>(), definition));
        return result;
    }

    // Copies of the subtype's definitions in list order.
    template <typename T>
    static std::vector<std::shared_ptr<T>> AllOfSubtype(const Lists* lists, std::string_view subtypeName,
                                                        Type mainType) {
        std::vector<std::shared_ptr<T>> result;
        const Subtype* subtype = FindSubtype(lists, subtypeName, mainType);
        if (!subtype) return result;
        const auto& ids = Traits::IdsOf(*subtype);
        if (ids.empty() || !lists) return result;
        if (auto list = lists->ListOf(mainType))
            for (const auto& definition : *list) {
                if (result.size() >= ids.size()) break;
                if (std::find(ids.begin(), ids.end(), Traits::IdOf(*definition)) != ids.end())
                    result.push_back(CopyInto(std::make_shared<T>(), definition));
            }
        return result;
    }

    // The stored definition of one of the subtype's IDs; null when absent or not a T.
    template <typename T>
    static std::shared_ptr<T> RandomOriginalOfSubtype(const Database* database, const Lists* lists,
                                                      std::string_view subtypeName, Type mainType) {
        const Subtype* subtype = FindSubtype(lists, subtypeName, mainType);
        return subtype ? std::dynamic_pointer_cast<T>(RandomDefinitionOf(database, *subtype)) : nullptr;
    }
};

}  // namespace catalogue
