#pragma once
// The JSON type of every data file: keeps key order, so files round-trip and
// components are read in the order they are written.
#include <nlohmann/json.hpp>

namespace engine::data {
using Json = nlohmann::ordered_json;
}  // namespace engine::data
