#pragma once
// Stored JSON records whose members are 32-bit integers: the run's pick-ups and
// learned skills, and the inventory text. Saved data depends on the member names.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

// The member of a stored object when it is a JSON integer in the 32-bit range;
// otherwise nothing, and `why` says "missing or not an integer" or "out of 32-bit
// range". An object that is not a JSON object has no members.
std::optional<int32_t> Int32Member(const nlohmann::ordered_json& object, std::string_view member,
                                   std::string* why = nullptr);

// The records of a text that is a JSON array of objects each holding every one of
// `members`: per record its values in member order. Nothing for any other text, with
// the reason in `error` ("not JSON", "not an array", or the faulty path such as
// "[1].value: out of 32-bit range").
std::optional<std::vector<std::vector<int32_t>>> ReadInt32Records(const std::string& text,
                                                                  std::span<const std::string_view> members,
                                                                  std::string* error);
