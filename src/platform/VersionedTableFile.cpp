/*
 * Checks the outer frame of a versioned table and hands back its list, leaving the rows to the
 * caller. The first failed check fills the caller's error and ends the read.
 */
#include "platform/VersionedTableFile.h"

#include <string>

std::optional<engine::Json> ReadVersionedList(std::string_view text, std::string_view file,
                                              std::string_view listKey, std::string_view table,
                                              std::string_view rows, engine::AssetError& error) {
    auto fail = [&](std::string field, std::string reason) {
        // The path stays empty because these errors concern the file's frame, not a row.
        error = {std::string(file), "", std::move(field), std::move(reason)};
        return std::nullopt;
    };
    engine::JsonParseResult parsed = engine::ParseJson(text);
    if (!parsed) return fail("", "is not JSON: " + parsed.error);
    engine::Json& root = *parsed.value;
    if (!root.is_object()) return fail("", "must hold a JSON object");
    const engine::Json* version = engine::JsonChild(root, "version");
    // Tested before the member names, so another version is reported as such.
    if (!version || *version != 1) return fail("version", "must be 1");
    for (auto& [key, value] : root.items())
        if (key != "version" && key != listKey)
            return fail(key, "is not a member of the " + std::string(table));
    const engine::Json* list = engine::JsonChild(root, listKey);
    if (!list || !list->is_array())
        return fail(std::string(listKey), "must be a list of " + std::string(rows));
    // Returned as a copy, since list points into parsed, which ends with this call.
    return *list;
}
