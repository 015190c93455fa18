#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// The stored form of a reward record. Its member names are shifted against
// AcheiveItem: `ItemType` holds the kind and `acheiveItemType` the item code.
// Saved runs depend on these names and on the member order.
class AcheiveItem_Json {
  public:
    int32_t ItemType = 0;
    int32_t acheiveItemType = 0;
    int32_t value = 0;

    AcheiveItem_Json() = default;

    // A list as compact JSON text: [{"ItemType":100000000,"acheiveItemType":0,"value":150}]
    static std::string ListToJson(const std::vector<AcheiveItem_Json>& list);
    // The list in `text`, or nothing when the text is not such a list (the error says where).
    static std::optional<std::vector<AcheiveItem_Json>> ListFromJson(const std::string& text,
                                                                     std::string* error = nullptr);
};

void to_json(nlohmann::ordered_json& j, const AcheiveItem_Json& item);
