/*
 * Lays a label's text out on demand and keeps the result. ProcessText compares the label with the
 * key stored at the last layout and parses the text again only if something differs. The size
 * queries and the geometry update go through it and so share one block. Depending on the overflow
 * mode, a layout also writes the widget's width and height or tries smaller fonts.
 */
#include "engine/ui/UILabel.h"

#include <cmath>

#include "engine/ui/Fonts.h"

namespace engine {

UILabel::Key UILabel::key() const {
    // The values are matched to Key's fields by position, so the order must be the same. A new
    // input to the layout belongs here and in layoutCurrent, or a change to it goes unnoticed.
    return {text,     fontSize,  width,    height,         maxLineCount, static_cast<int>(fonts().language()),
            overflow, alignment, spacingY, supportEncoding};
}

bool UILabel::layoutCurrent() const {
    const Key& k = last_;
    return laidOut_ && k.fontSize == fontSize && k.width == width && k.height == height &&
           k.maxLines == maxLineCount && k.language == static_cast<int>(fonts().language()) &&
           k.overflow == overflow && k.alignment == alignment && k.spacingY == spacingY &&
           k.encoding == supportEncoding && k.text == text;
}

const TextBlock& UILabel::ProcessText() {
    if (layoutCurrent()) return block_;
    std::vector<TextRun> runs = parseMarkup(text, supportEncoding);
    int size = std::max(1, fontSize);
    Overflow mode = overflow;
    // Without a width there is nothing to wrap at. Only the local mode changes; the label's
    // setting stays.
    if (mode != Overflow::ResizeFreely && width <= 0) mode = Overflow::ResizeFreely;
    switch (mode) {
        case Overflow::ResizeFreely:
            block_ = layoutText(runs, size, 0, spacingY, alignment, maxLineCount);
            width = static_cast<int>(std::ceil(block_.width));
            height = static_cast<int>(std::ceil(block_.height));
            break;
        case Overflow::ResizeHeight:
            block_ = layoutText(runs, size, static_cast<float>(width), spacingY, alignment, maxLineCount);
            height = static_cast<int>(std::ceil(block_.height));
            break;
        case Overflow::ClampContent: {
            float lineH = fonts().lineHeight(size) + spacingY;
            // The last line needs no spacing below it, hence the added spacingY. Height 100 with
            // lines of 30 and spacing 5 gives 105 / 35 = 3 lines. One line is kept even if the
            // height is too small.
            int fit = std::max(1, static_cast<int>((height + spacingY) / lineH));
            if (maxLineCount > 0) fit = std::min(fit, maxLineCount);
            block_ = layoutText(runs, size, static_cast<float>(width), spacingY, alignment, fit);
            break;
        }
        case Overflow::ShrinkContent:
            // Each step is a full layout one size smaller, ending at size 1 whether or not the
            // text fits.
            for (;; --size) {
                block_ = layoutText(runs, size, static_cast<float>(width), spacingY, alignment, maxLineCount);
                bool fits = block_.height <= height + 0.5f && block_.width <= width + 0.5f;
                if (fits || size <= 1) break;
            }
            break;
    }
    finalSize_ = size;
    laidOut_ = true;
    last_ = key();  // the resize modes changed the size
    return block_;
}

Vec2 UILabel::printedSize() {
    const TextBlock& b = ProcessText();
    return {b.width, b.height};
}

int UILabel::finalFontSize() {
    ProcessText();
    return finalSize_;
}

void UILabel::MakePixelPerfect() {
    Overflow keep = overflow;
    // Borrows the free mode so that the widget takes the printed size. The stored key holds that
    // mode, so a label with another mode is laid out again on the next call.
    overflow = Overflow::ResizeFreely;
    ProcessText();
    overflow = keep;
}

}  // namespace engine
