#pragma once
// The inline markup of label texts:
//   [rrggbb] / [rrggbbaa]  colour from here on (hex, either case); [-] back to the previous one
//   [b]…[/b] or [B]…[/B]   bold     [i]…[/i] italic     [u]…[/u] underline   [s]…[/s] strike
//   [sub]…[/sub]           subscript            [sup]…[/sup] superscript
//   [c]…[/c]               ignore the label's tint (text keeps its own colour)
// An opening bold or style tag without its closing tag lasts to the end. Any
// other bracketed text ("[武器]", "[1]") is shown as it stands.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

// What the markup sets; the layout carries it on to every placed span.
struct TextStyle {
    Color color;  // the markup colour (white unless a colour tag applies)
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool ignoreTint = false;
    int script = 0;  // -1 subscript, 0 normal, 1 superscript
    bool operator==(const TextStyle&) const = default;
};

struct TextRun : TextStyle {
    std::string text;  // UTF-8, markup removed; may hold '\n'
    bool operator==(const TextRun&) const = default;
};

// Splits a text into runs of equal style; adjacent runs always differ in style.
// With encoding off the whole text is one plain run.
std::vector<TextRun> parseMarkup(std::string_view text, bool encoding = true);

// The text without its markup.
std::string stripMarkup(std::string_view text);

}  // namespace engine
