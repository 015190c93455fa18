/*
 * Splits a text with bracketed tags into runs of one style each. parseMarkup walks from bracket to
 * bracket and lets applyTag change the current style; the text between joins the last run or opens
 * a new one. Colours nest on a stack, while the other styles are plain switches, so one closing
 * tag ends them however often they were opened.
 */
#include "engine/ui/Markup.h"

#include <cctype>

#include "engine/render/Atlas.h"

namespace engine {
namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Applies the tag between '[' and ']' to the style; false when it is not markup.
bool applyTag(std::string_view tag, TextStyle& style, std::vector<Color>& colors) {
    if (tag == "-") {
        // The first entry is the default colour and stays, so a surplus [-] keeps it and back()
        // still has an element.
        if (colors.size() > 1) colors.pop_back();
        style.color = colors.back();
        return true;
    }
    if (tag.size() == 6 || tag.size() == 8) {
        Color c;
        // A tag of this length that is no hex colour goes on to the names below.
        if (parseHexColor(tag, c)) {
            colors.push_back(c);
            style.color = c;
            return true;
        }
    }
    std::string t = lower(tag);
    struct Flag {
        const char* name;
        bool TextStyle::*field;
    };
    static const Flag flags[] = {{"b", &TextStyle::bold},
                                 {"i", &TextStyle::italic},
                                 {"u", &TextStyle::underline},
                                 {"s", &TextStyle::strike},
                                 {"c", &TextStyle::ignoreTint}};
    for (const Flag& f : flags) {
        // The comma operator sets the flag and then returns true.
        if (t == f.name) return style.*f.field = true, true;
        if (t.size() == 2 && t[0] == '/' && t.substr(1) == f.name) return style.*f.field = false, true;
    }
    if (t == "sub") return style.script = -1, true;
    if (t == "sup") return style.script = 1, true;
    if (t == "/sub" || t == "/sup") return style.script = 0, true;
    return false;
}

}  // namespace

std::vector<TextRun> parseMarkup(std::string_view text, bool encoding) {
    std::vector<TextRun> runs;
    TextStyle style;
    std::vector<Color> colors{style.color};
    auto append = [&](std::string_view piece) {
        if (piece.empty()) return;
        // Compares the style part alone, so text after a tag that changed nothing joins the run
        // before it.
        if (runs.empty() || static_cast<const TextStyle&>(runs.back()) != style)
            runs.push_back(TextRun{style, {}});
        runs.back().text.append(piece);
    };
    if (!encoding) {
        append(text);
        return runs;
    }
    size_t i = 0;
    while (i < text.size()) {
        size_t open = text.find('[', i);
        if (open == std::string_view::npos) {
            append(text.substr(i));
            break;
        }
        append(text.substr(i, open - i));
        size_t close = text.find(']', open + 1);
        if (close == std::string_view::npos) {
            append(text.substr(open));
            break;
        }
        std::string_view tag = text.substr(open + 1, close - open - 1);
        if (applyTag(tag, style, colors)) {
            i = close + 1;
        } else {
            // Only the bracket becomes text and the scan goes on right behind it, so a tag further
            // in is still found: "[x[b]y" gives plain "[x" and bold "y".
            append(text.substr(open, 1));
            i = open + 1;
        }
    }
    return runs;
}

std::string stripMarkup(std::string_view text) {
    std::string out;
    for (const TextRun& r : parseMarkup(text)) out += r.text;
    return out;
}

}  // namespace engine
