#include "core/Skill_Json.h"

#include <cstdint>

void to_json(nlohmann::ordered_json& j, const Skill_Json& skill) {
    j = nlohmann::ordered_json{{"skill_ID", skill.skill_ID}, {"skillLevel", skill.skillLevel}};
}

std::string Skill_Json::ListToJson(const std::vector<Skill_Json>& list) {
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const auto& skill : list) array.push_back(skill);
    return array.dump();
}

std::optional<std::vector<Skill_Json>> Skill_Json::ListFromJson(const std::string& text, std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<std::vector<Skill_Json>> {
        if (error) *error = why;
        return std::nullopt;
    };
    const nlohmann::ordered_json parsed =
        nlohmann::ordered_json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded()) return fail("not JSON");
    if (!parsed.is_array()) return fail("not an array");
    std::vector<Skill_Json> list;
    for (size_t i = 0; i < parsed.size(); ++i) {
        const auto& entry = parsed[i];
        int32_t values[2] = {0, 0};
        const char* members[2] = {"skill_ID", "skillLevel"};
        for (int m = 0; m < 2; ++m) {
            const std::string where = "[" + std::to_string(i) + "]." + members[m];
            if (!entry.is_object() || !entry.contains(members[m]) || !entry[members[m]].is_number_integer()) {
                return fail(where + ": missing or not an integer");
            }
            const auto& number = entry[members[m]];
            const bool fits = number.is_number_unsigned()
                                  ? number.get<uint64_t>() <= uint64_t(INT32_MAX)
                                  : number.get<int64_t>() >= INT32_MIN && number.get<int64_t>() <= INT32_MAX;
            if (!fits) return fail(where + ": out of 32-bit range");
            values[m] = static_cast<int32_t>(number.get<int64_t>());
        }
        list.emplace_back(values[0], values[1]);
    }
    return list;
}
