/*
 * Lets an ordered map be stored in templates as two parallel lists. When read, the codec fills the
 * lists of a temporary map, has OnAfterDeserialize build the entries from them, and only then
 * moves the result to the caller. The lists are a snapshot, not a live view: after the map changes
 * they are stale until OnBeforeSerialize runs.
 */
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/Json.h"
#include "engine/data/Codec.h"

// A map that a template stores as two parallel lists, `keys` and `values`.
// OnBeforeSerialize fills the lists from the map; OnAfterDeserialize rebuilds
// the map from them and refuses lists of different lengths or a repeated key.
class SerializationException : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

template <class TKey, class TValue>
class SerializableDictionary : public std::map<TKey, TValue> {
  public:
    std::vector<TKey> keys;
    std::vector<TValue> values;

    // Walks the map in key order, so the lists come out sorted by key, whatever order they were
    // read in.
    void OnBeforeSerialize() {
        keys.clear();
        values.clear();
        for (const auto& [key, value] : *this) {
            keys.push_back(key);
            values.push_back(value);
        }
    }

    void OnAfterDeserialize() {
        // Old entries go before the checks, so a length mismatch leaves the map empty, and a
        // repeated key leaves the entries before it: keys a, b, a throw at index 2 with a and b in
        // place.
        this->clear();
        if (keys.size() != values.size())
            throw SerializationException("there are " + std::to_string(keys.size()) + " keys and " +
                                         std::to_string(values.size()) +
                                         " values after deserialization. Make sure that both key and value "
                                         "types are serializable.");
        // Entries pair up by position. emplace reports a key that is already there, where
        // operator[] would silently overwrite its value.
        for (size_t i = 0; i < keys.size(); ++i)
            if (!this->emplace(keys[i], values[i]).second)
                throw SerializationException("the key at index " + std::to_string(i) +
                                             " repeats an earlier key");
    }
};

namespace engine::data {

// Written {"keys": [...], "values": [...]}, the lists the map is saved as.
template <class K, class V>
struct Codec<SerializableDictionary<K, V>> {
    // The map counts as a reference type as soon as its keys or its values do.
    static constexpr bool kReference = Codec<K>::kReference || Codec<V>::kReference;
    static void read(const Json& j, SerializableDictionary<K, V>& out, ReadContext& ctx) {
        if (!j.is_object()) failType(j, "an object with \"keys\" and \"values\"", ctx);
        // Refuses other names, so a misspelled list is reported instead of being taken for a
        // missing one.
        for (auto it = j.begin(); it != j.end(); ++it)
            if (it.key() != "keys" && it.key() != "values")
                ctx.fail("unknown key \"" + it.key() + "\" (a map has \"keys\" and \"values\")");
        SerializableDictionary<K, V> read;
        // Either list may be absent and then counts as empty: {} reads as an empty map, while two
        // keys without \"values\" fail as 2 against 0.
        if (auto k = j.find("keys"); k != j.end()) {
            ReadContext::Step step(ctx, "keys");
            Codec<std::vector<K>>::read(*k, read.keys, ctx);
        }
        if (auto v = j.find("values"); v != j.end()) {
            ReadContext::Step step(ctx, "values");
            Codec<std::vector<V>>::read(*v, read.values, ctx);
        }
        // Turns the map's own exception into a failure of the read context, like the other errors
        // found here.
        try {
            read.OnAfterDeserialize();
        } catch (const SerializationException& e) {
            ctx.fail(e.what());
        }
        out = std::move(read);
    }
};

}  // namespace engine::data
