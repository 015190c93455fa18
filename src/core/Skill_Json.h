#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// The stored form of a skill learned in a run: its id and the level it reached.
// Saved runs depend on the member names and order.
class Skill_Json {
  public:
    int32_t skill_ID = 0;
    int32_t skillLevel = 0;

    Skill_Json() = default;
    Skill_Json(int32_t _skill_ID, int32_t _skillLevel) : skill_ID(_skill_ID), skillLevel(_skillLevel) {}

    // A list as compact JSON text: [{"skill_ID":-1520,"skillLevel":2}]
    static std::string ListToJson(const std::vector<Skill_Json>& list);
    // The list in `text`, or nothing when the text is not such a list (the error says where).
    static std::optional<std::vector<Skill_Json>> ListFromJson(const std::string& text,
                                                               std::string* error = nullptr);
};

void to_json(nlohmann::ordered_json& j, const Skill_Json& skill);
