/*
 * Turns styled runs into positioned spans in three passes. The runs are first cut into tokens:
 * words, blanks, newlines and single wide characters. The tokens are then placed greedily on
 * lines, with x counted from each line's own left edge. Last, the lines are shifted for alignment
 * and stacked downwards. Text is measured with the size and weight of the run its token came from.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Fonts.h"

namespace engine {
namespace {

// A piece that is never split across lines unless it alone is wider than a line.
struct Token {
    size_t run;
    std::string text;
    bool space = false;
    bool newline = false;
    // Marks a single wide character, so that the character after it opens a new token and a line
    // may break on either side.
    bool wide = false;
};

// Sub- and superscripts take three quarters of the font size, rounded: 24 gives 18. The result for
// them is at least 1.
int runSize(const TextRun& r, int fontSize) {
    return r.script == 0 ? fontSize : std::max(1, static_cast<int>(std::lround(fontSize * 0.75f)));
}

std::vector<Token> tokenize(const std::vector<TextRun>& runs) {
    std::vector<Token> out;
    for (size_t r = 0; r < runs.size(); ++r) {
        const std::string& s = runs[r].text;
        size_t i = 0;
        while (i < s.size()) {
            size_t start = i;
            char32_t cp = decodeUtf8(s, i);
            std::string piece = s.substr(start, i - start);
            if (cp == '\n') {
                out.push_back({r, "", false, true});
            } else if (cp == ' ' || cp == '\t') {
                // A tab counts as one blank, and each blank is its own token so that it can be
                // dropped at a line break.
                out.push_back({r, " ", true, false});
            } else if (isWideChar(cp) || out.empty() || out.back().space || out.back().newline ||
                       out.back().run != r || out.back().wide) {
                // A change of run also opens a token, since a token has one style. A word that is
                // bold only in its second half can therefore wrap at the change.
                out.push_back({r, piece, false, false, isWideChar(cp)});
            } else {
                out.back().text += piece;
            }
        }
    }
    return out;
}

}  // namespace

TextBlock layoutText(const std::vector<TextRun>& runs, int fontSize, float maxWidth, float spacingY,
                     TextAlignment alignment, int maxLines) {
    Fonts& f = fonts();
    TextBlock block;
    float lineH = f.lineHeight(fontSize);
    struct Line {
        std::vector<PlacedSpan> spans;
        // Doubles as the pen position: the next span starts here, before alignment.
        float width = 0;
    };
    // Empty text still counts as one line, so its block has the height of a line.
    std::vector<Line> lines(1);

    auto width = [&](const std::string& text, const TextRun& r) {
        return f.measure(text, runSize(r, fontSize), r.bold);
    };
    auto place = [&](const std::string& text, const TextRun& r) {
        Line& line = lines.back();
        int size = runSize(r, fontSize);
        // One token may come back as several spans; each starts where the one before it ended.
        for (FontSpan& fs : f.spans(text, size, r.bold)) {
            PlacedSpan p;
            static_cast<TextStyle&>(p) = r;
            p.text = std::move(fs.text);
            p.pixelSize = size;
            p.x = line.width;
            p.width = fs.width;
            p.height = f.lineHeight(size);
            // Sub- and superscripts sit low or high in the full-size line box.
            p.y = r.script < 0 ? lineH - p.height : 0;
            // y runs downwards, so this lifts the span above the line's top: by 3 for a line
            // height of 30.
            if (r.script > 0) p.y = -lineH * 0.1f;
            line.width += fs.width;
            line.spans.push_back(std::move(p));
        }
    };
    auto newLine = [&] { lines.emplace_back(); };

    for (const Token& t : tokenize(runs)) {
        const TextRun& r = runs[t.run];
        if (t.newline) {
            newLine();
            continue;
        }
        float w = width(t.text, r);
        // The small slack absorbs rounding in the summed widths, so text that fits exactly does
        // not wrap.
        if (maxWidth > 0 && lines.back().width + w > maxWidth + 0.01f) {
            if (t.space) continue;  // a blank at a break vanishes
            // On a line that is still empty the word stays put, or it would leave a blank line
            // above it.
            if (lines.back().width > 0) newLine();
            if (w > maxWidth) {
                // A word longer than a line breaks between characters.
                size_t i = 0;
                std::string piece;
                while (i < t.text.size()) {
                    size_t start = i;
                    decodeUtf8(t.text, i);
                    std::string next = piece + t.text.substr(start, i - start);
                    // The piece is never empty when it is placed, so each line takes at least one
                    // character even if that is wider than the line. With characters 10 wide and a
                    // maxWidth of 25, "abcde" becomes "ab", "cd", "e".
                    if (!piece.empty() && lines.back().width + width(next, r) > maxWidth) {
                        place(piece, r);
                        newLine();
                        piece = t.text.substr(start, i - start);
                    } else {
                        piece = std::move(next);
                    }
                }
                // The tail stays on the current line, and the next token goes on behind it.
                if (!piece.empty()) place(piece, r);
                continue;
            }
        }
        // While wrapping, blanks at the start of any line but the first are dropped; the first
        // line keeps its indent.
        if (t.space && lines.back().width == 0 && lines.size() > 1 && maxWidth > 0) continue;
        place(t.text, r);
    }

    // Lines are cut before the widths are compared, so a dropped line does not widen the block.
    if (maxLines > 0 && static_cast<int>(lines.size()) > maxLines) lines.resize(maxLines);
    for (const Line& l : lines) block.width = std::max(block.width, l.width);
    float alignWidth = maxWidth > 0 ? maxWidth : block.width;
    for (size_t li = 0; li < lines.size(); ++li) {
        float offset = 0;
        // Rounding down starts the centred line at a whole pixel: a width of 101 in 200 gives 49,
        // not 49.5.
        if (alignment == TextAlignment::Center) offset = std::floor((alignWidth - lines[li].width) * 0.5f);
        if (alignment == TextAlignment::Right) offset = alignWidth - lines[li].width;
        float y = static_cast<float>(li) * (lineH + spacingY);
        for (PlacedSpan s : lines[li].spans) {
            s.x += offset;
            s.y += y;
            block.spans.push_back(std::move(s));
        }
    }
    block.lines = static_cast<int>(lines.size());
    // Spacing lies only between lines: three lines of 30 with a spacing of 4 make 98.
    block.height = block.lines * lineH + std::max(0, block.lines - 1) * spacingY;
    return block;
}

}  // namespace engine
