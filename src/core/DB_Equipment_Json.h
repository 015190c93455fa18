#pragma once
// One owned item as the inventory text stores it, and the text itself: a
// compact JSON array of objects {"T":kind,"E":state,"G":grade,"C":code,"U":level}
// in inventory order. The inventory text holds grade and code 1-based; the run
// equipment snapshot uses the same record 0-based. A new record, and a key a
// stored object lacks (or holds as anything but a 32-bit integer), reads -1.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct DB_Equipment_Json {
    int32_t T = -1;  // kind, 100000 weapon .. 100006 sub weapon
    int32_t E = -1;  // equip state
    int32_t G = -1;  // grade
    int32_t C = -1;  // code within kind and grade
    int32_t U = -1;  // upgrade level

    bool operator==(const DB_Equipment_Json&) const = default;

    static std::string WriteList(const std::vector<DB_Equipment_Json>& records);
    // The records of a text that is a JSON array; nullopt (and the reason in
    // `error`) for any other text. An element that is not an object reads as a
    // new record.
    static std::optional<std::vector<DB_Equipment_Json>> ParseList(std::string_view text, std::string* error);
};
