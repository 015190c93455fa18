/*
 * Converts owned-item records to and from a JSON array with one-letter keys. Parsing is strict
 * about the outer array and lenient about its elements: a bad text yields no list at all, while a
 * bad member only leaves its field at the default.
 */
#include "core/DB_Equipment_Json.h"

#include "core/Int32Records.h"
#include "engine/Json.h"

namespace {

// Leaves out untouched when there is no usable value, so the caller's default survives.
void Read(const engine::Json& object, std::string_view key, int32_t& out) {
    if (const std::optional<int32_t> value = Int32Member(object, key)) out = *value;
}

}  // namespace

std::string DB_Equipment_Json::WriteList(const std::vector<DB_Equipment_Json>& records) {
    // An explicit array, so that no records give [] and not null.
    engine::Json list = engine::Json::array();
    for (const DB_Equipment_Json& r : records) {
        engine::Json object = engine::Json::object();
        object["T"] = r.T;
        object["E"] = r.E;
        object["G"] = r.G;
        object["C"] = r.C;
        object["U"] = r.U;
        list.push_back(std::move(object));
    }
    return engine::WriteJson(list);
}

std::optional<std::vector<DB_Equipment_Json>> DB_Equipment_Json::ParseList(std::string_view text,
                                                                           std::string* error) {
    engine::JsonParseResult parsed = engine::ParseJson(text);
    if (!parsed) {
        // The error pointer may be null; the reason is then dropped.
        if (error) *error = parsed.error;
        return std::nullopt;
    }
    if (!parsed.value->is_array()) {
        if (error) *error = "not an array of records";
        return std::nullopt;
    }
    std::vector<DB_Equipment_Json> records;
    for (const engine::Json& element : *parsed.value) {
        // A fresh record per element keeps values from leaking out of the previous one:
        // {"T":100000,"G":2} reads E, C and U as -1.
        DB_Equipment_Json record;
        Read(element, "T", record.T);
        Read(element, "E", record.E);
        Read(element, "G", record.G);
        Read(element, "C", record.C);
        Read(element, "U", record.U);
        records.push_back(record);
    }
    return records;
}
