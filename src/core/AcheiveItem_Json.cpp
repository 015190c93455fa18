/*
 * Turns reward lists into compact JSON text and back. Writing goes through the to_json overload,
 * which the JSON library finds by argument type; reading goes through a shared reader of integer
 * records, whose columns are then put into named fields.
 */
#include "core/AcheiveItem_Json.h"

#include <string_view>

#include "core/Int32Records.h"

void to_json(nlohmann::ordered_json& j, const AcheiveItem_Json& item) {
    j = nlohmann::ordered_json{
        {"ItemType", item.ItemType}, {"acheiveItemType", item.acheiveItemType}, {"value", item.value}};
}

std::string AcheiveItem_Json::ListToJson(const std::vector<AcheiveItem_Json>& list) {
    // Made an array explicitly, so an empty list is written as [] and not as null.
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const auto& item : list) array.push_back(item);
    return array.dump();
}

std::optional<std::vector<AcheiveItem_Json>> AcheiveItem_Json::ListFromJson(const std::string& text,
                                                                            std::string* error) {
    // This order fixes the indices below: r[0] is the kind, r[1] the item code, r[2] the amount.
    static constexpr std::string_view MEMBERS[] = {"ItemType", "acheiveItemType", "value"};
    const auto records = ReadInt32Records(text, MEMBERS, error);
    if (!records) return std::nullopt;
    std::vector<AcheiveItem_Json> list;
    for (const std::vector<int32_t>& r : *records) {
        AcheiveItem_Json item;
        item.ItemType = r[0];
        item.acheiveItemType = r[1];
        item.value = r[2];
        list.push_back(item);
    }
    return list;
}
