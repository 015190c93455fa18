/*
 * Finds an embedded text by exact name, or returns nullopt.
 */
#include "text/EmbeddedTexts.h"

std::optional<std::string_view> FindEmbeddedText(std::string_view name) {
    for (const EmbeddedText& t : EmbeddedTexts())
        if (t.name == name) return t.content;
    return std::nullopt;
}
