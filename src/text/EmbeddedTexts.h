#pragma once

#include <optional>
#include <span>
#include <string_view>

// The files of assets/text/, built into the program so the texts need no
// file access at run time (cmake/EmbedTexts.cmake generates the data).
struct EmbeddedText {
    std::string_view name;  // file name, as "ENG.txt"
    std::string_view content;
};

// Every embedded file, sorted by name.
std::span<const EmbeddedText> EmbeddedTexts();
std::optional<std::string_view> FindEmbeddedText(std::string_view name);
