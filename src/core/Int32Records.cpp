/*
 * Reads saved JSON text strictly: one faulty member refuses the whole text instead of giving a
 * shortened list. ReadInt32Records parses once, asks Int32Member for each wanted member of each
 * element, and puts the element's index and the member name in front of its reason. Malformed text
 * raises no exception; the caller gets an empty optional, and the reason only if it passed a
 * pointer.
 */
#include "core/Int32Records.h"

#include <limits>

std::optional<int32_t> Int32Member(const nlohmann::ordered_json& object, std::string_view member,
                                   std::string* why) {
    auto refuse = [why](const char* reason) -> std::optional<int32_t> {
        if (why) *why = reason;
        return std::nullopt;
    };
    if (!object.is_object()) return refuse("missing or not an integer");
    const auto found = object.find(member);
    if (found == object.end() || !found->is_number_integer()) return refuse("missing or not an integer");
    // The parser keeps non-negative integers as unsigned, so they are compared as uint64_t; read
    // as int64_t first, a value of 2^63 or more would turn negative. 2147483647 fits and
    // 2147483648 does not.
    const bool fits =
        found->is_number_unsigned()
            ? found->get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())
            : found->get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                  found->get<int64_t>() <= std::numeric_limits<int32_t>::max();
    if (!fits) return refuse("out of 32-bit range");
    return static_cast<int32_t>(found->get<int64_t>());
}

std::optional<std::vector<std::vector<int32_t>>> ReadInt32Records(const std::string& text,
                                                                  std::span<const std::string_view> members,
                                                                  std::string* error) {
    auto fail = [error](const std::string& why) -> std::optional<std::vector<std::vector<int32_t>>> {
        if (error) *error = why;
        return std::nullopt;
    };
    const nlohmann::ordered_json parsed =
        nlohmann::ordered_json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded()) return fail("not JSON");
    if (!parsed.is_array()) return fail("not an array");
    std::vector<std::vector<int32_t>> records;
    for (size_t i = 0; i < parsed.size(); ++i) {
        std::vector<int32_t> values;
        for (std::string_view member : members) {
            std::string why;
            const std::optional<int32_t> value = Int32Member(parsed[i], member, &why);
            // An element that is not an object fails here at its first member, so [5] is refused
            // as "[0].<member>".
            if (!value) return fail("[" + std::to_string(i) + "]." + std::string(member) + ": " + why);
            values.push_back(*value);
        }
        records.push_back(std::move(values));
    }
    return records;
}
