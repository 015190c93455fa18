#pragma once
// The frame of the platform's small data tables (the sound path table, the
// store catalogue): a JSON object with "version": 1 and one list, and no other
// member.
#include <optional>
#include <string_view>

#include "engine/Json.h"
#include "engine/anim/AnimationAssets.h"

// The list under `listKey` of such a file. When the text is not one, fills
// `error` with the file, the field and the reason and gives none; `table` and
// `rows` name the table and its entries in the reasons ("table", "rows").
std::optional<engine::Json> ReadVersionedList(std::string_view text, std::string_view file,
                                              std::string_view listKey, std::string_view table,
                                              std::string_view rows, engine::AssetError& error);
