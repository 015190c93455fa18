/*
 * Finds records by ID, name or random draw and keeps the ID registry in order, holding no state of
 * its own: each call works on the lists asset passed in. Lookups by ID first ask Exists, which
 * ignores the type, then scan the list of the type asked for; lookups by name and random draws
 * skip the registry. The methods that add or remove entries change usedIDs and typesOfUsedIDs
 * together, because the two are matched by position.
 */
#pragma once
// The ID registry and the typed lookups the item and skill databases share,
// over a lists asset with `usedIDs`, a parallel `typesOfUsedIDs` and
// `ListOf(type)`. Traits name the lists, record and type classes, and give a
// record's ID and name, a type's name and the words used in the log. A null
// lists asset registers nothing and finds nothing.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/DiagnosticLog.h"
#include "engine/RandomSource.h"

namespace catalogue {

template <typename Traits>
class DefinitionRegistry {
  public:
    using Lists = typename Traits::Lists;
    using Record = typename Traits::Record;
    using Type = typename Traits::Type;

    static bool Exists(const Lists* lists, int32_t id) {
        if (!lists) return false;
        const auto& ids = lists->usedIDs;
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }

    // Makes no duplicate check: an ID added twice has two entries, and DeleteID then takes out
    // just the first. AddMissingIDs asks Exists before calling this.
    static void AddID(Lists* lists, int32_t id, Type type) {
        if (!lists) return;
        lists->usedIDs.push_back(id);
        lists->typesOfUsedIDs.push_back(type);
    }

    static void DeleteID(Lists* lists, int32_t id) {
        if (!lists) return;
        auto& ids = lists->usedIDs;
        auto it = std::find(ids.begin(), ids.end(), id);
        if (it == ids.end()) return;
        // The position is taken before the erase, which invalidates `it`. Deleting 8 from {3, 8,
        // 5} gives index 1, and the type at index 1 goes too.
        const auto index = it - ids.begin();
        ids.erase(it);
        auto& types = lists->typesOfUsedIDs;
        if (index < static_cast<std::ptrdiff_t>(types.size())) types.erase(types.begin() + index);
    }

    // Exists only tells that the ID is registered under some type, so an ID registered as one type
    // and asked for as another still gives -1 if that list lacks it.
    static int32_t IndexOf(const Lists* lists, int32_t id, Type type) {
        if (!Exists(lists, id)) return -1;
        auto list = lists->ListOf(type);
        if (!list) return -1;
        for (std::size_t i = 0; i < list->size(); ++i)
            if (Traits::IdOf(*(*list)[i]) == id) return static_cast<int32_t>(i);
        return -1;
    }

    // Registered IDs only.
    static std::shared_ptr<Record> ById(const Lists* lists, int32_t id, Type type) {
        if (Exists(lists, id)) {
            if (auto list = lists->ListOf(type))
                for (const auto& record : *list)
                    if (Traits::IdOf(*record) == id) return record;
        }
        LogNotFound(type, "ID", std::to_string(id));
        return nullptr;
    }

    static std::shared_ptr<Record> ByName(const Lists* lists, std::string_view name, Type type) {
        if (lists) {
            if (auto list = lists->ListOf(type))
                for (const auto& record : *list)
                    if (Traits::NameOf(*record) == name) return record;
        }
        LogNotFound(type, "Name", std::string(name));
        return nullptr;
    }

    // Drawn with engine::GeneralRandom().
    static std::shared_ptr<Record> Random(const Lists* lists, Type type) {
        auto list = lists ? lists->ListOf(type) : std::nullopt;
        if (!list) {
            engine::DiagnosticLog::error(Traits::TypeName(type) +
                                         " type was not found, did you forget to add a check for it?");
            return nullptr;
        }
        if (list->empty()) {
            engine::DiagnosticLog::error(Traits::TypeName(type) + " has no " + std::string(Traits::plural) +
                                         " in it");
            return nullptr;
        }
        const int32_t index = engine::GeneralRandom().nextInt(0, static_cast<int32_t>(list->size()));
        return (*list)[static_cast<std::size_t>(index)];
    }

    // Where two types share an ID, the first type in `order` owns the entry.
    template <std::size_t N>
    static void AddMissingIDs(Lists* lists, const Type (&order)[N]) {
        if (!lists) return;
        for (Type type : order) {
            // The optional is dereferenced unchecked, so each type in `order` must have a list. If
            // a weapon and a ring both have ID 7 and weapons come first, 7 is registered as a
            // weapon and the ring adds nothing.
            const auto list = *lists->ListOf(type);
            for (const auto& record : list)
                if (!Exists(lists, Traits::IdOf(*record))) AddID(lists, Traits::IdOf(*record), type);
        }
    }

    static void RemoveExtraIDs(Lists* lists) {
        if (!lists) return;
        auto& ids = lists->usedIDs;
        auto& types = lists->typesOfUsedIDs;
        // Runs from the back so that an erase shifts only entries already checked. With {3, 8, 5}
        // and 8 undefined, 5 moves down to index 1 and the loop goes on with index 0.
        for (std::size_t i = ids.size(); i-- > 0;) {
            // An ID past the end of typesOfUsedIDs has no recorded type, so -1 is looked up in its
            // place.
            const Type type = i < types.size() ? types[i] : static_cast<Type>(-1);
            if (HasDefinition(*lists, ids[i], type)) continue;
            ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(i));
            if (i < types.size()) types.erase(types.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }

  private:
    static void LogNotFound(Type type, const std::string& what, const std::string& key) {
        engine::DiagnosticLog::error(std::string(Traits::noun) + " of Type '" + Traits::TypeName(type) +
                                     "' and of " + what + " '" + key + "' Does NOT exist");
    }

    // Looks only in the list of the registered type, so an entry whose record sits in another
    // type's list counts as extra.
    static bool HasDefinition(const Lists& lists, int32_t id, Type type) {
        auto list = lists.ListOf(type);
        if (!list) return false;
        return std::any_of(list->begin(), list->end(),
                           [id](const auto& record) { return Traits::IdOf(*record) == id; });
    }
};

}  // namespace catalogue
