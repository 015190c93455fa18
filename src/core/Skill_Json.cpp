/*
 * Writes lists of learned skills as compact JSON text and reads them back, under the same two
 * member names.
 */
#include "core/Skill_Json.h"

#include <cstdint>
#include <string_view>

#include "core/Int32Records.h"

void to_json(nlohmann::ordered_json& j, const Skill_Json& skill) {
    j = nlohmann::ordered_json{{"skill_ID", skill.skill_ID}, {"skillLevel", skill.skillLevel}};
}

std::string Skill_Json::ListToJson(const std::vector<Skill_Json>& list) {
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const auto& skill : list) array.push_back(skill);
    return array.dump();
}

std::optional<std::vector<Skill_Json>> Skill_Json::ListFromJson(const std::string& text, std::string* error) {
    // Their order ties each record to the constructor below: r[0] becomes skill_ID and r[1]
    // skillLevel, so change them together.
    static constexpr std::string_view MEMBERS[] = {"skill_ID", "skillLevel"};
    const auto records = ReadInt32Records(text, MEMBERS, error);
    if (!records) return std::nullopt;
    std::vector<Skill_Json> list;
    for (const std::vector<int32_t>& r : *records) list.emplace_back(r[0], r[1]);
    return list;
}
