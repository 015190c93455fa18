#pragma once
// Parses a data file's JSON and refuses an object that names one key twice,
// which a plain parse would silently reduce to one of the values.
#include <string>
#include <string_view>

#include "engine/Json.h"

namespace engine::data {

// Throws DataError naming the file and, for a repeated key, its JSON path.
Json parseStrictJson(std::string_view text, const std::string& file);

}  // namespace engine::data
