#include "core/AcheiveItem_Json.h"

void to_json(nlohmann::ordered_json& j, const AcheiveItem_Json& item) {
    j = nlohmann::ordered_json{
        {"ItemType", item.ItemType}, {"acheiveItemType", item.acheiveItemType}, {"value", item.value}};
}

void from_json(const nlohmann::ordered_json& j, AcheiveItem_Json& item) {
    item.ItemType = j.at("ItemType").get<int32_t>();
    item.acheiveItemType = j.at("acheiveItemType").get<int32_t>();
    item.value = j.at("value").get<int32_t>();
}

std::string AcheiveItem_Json::ListToJson(const std::vector<AcheiveItem_Json>& list) {
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const auto& item : list) array.push_back(item);
    return array.dump();
}

std::optional<std::vector<AcheiveItem_Json>> AcheiveItem_Json::ListFromJson(const std::string& text,
                                                                            std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<std::vector<AcheiveItem_Json>> {
        if (error) *error = why;
        return std::nullopt;
    };
    nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded()) return fail("not JSON");
    if (!parsed.is_array()) return fail("not an array");
    std::vector<AcheiveItem_Json> list;
    for (size_t i = 0; i < parsed.size(); ++i) {
        const auto& entry = parsed[i];
        for (const char* member : {"ItemType", "acheiveItemType", "value"}) {
            if (!entry.is_object() || !entry.contains(member) || !entry[member].is_number_integer()) {
                return fail("[" + std::to_string(i) + "]." + member + ": missing or not an integer");
            }
            const auto& number = entry[member];
            const bool fits = number.is_number_unsigned()
                                  ? number.get<uint64_t>() <= uint64_t(INT32_MAX)
                                  : number.get<int64_t>() >= INT32_MIN && number.get<int64_t>() <= INT32_MAX;
            if (!fits) return fail("[" + std::to_string(i) + "]." + member + ": out of 32-bit range");
        }
        list.push_back(entry.get<AcheiveItem_Json>());
    }
    return list;
}
