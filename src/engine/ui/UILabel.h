#pragma once
// A text widget. The text carries the inline markup of Markup.h; the label's
// colour tints it and its optional vertical gradient shades each line from
// top to bottom. The size follows the overflow mode:
//   ResizeFreely   one line per '\n', the widget takes the printed size
//   ResizeHeight   wraps at the width, the height follows
//   ClampContent   wraps at the width, lines beyond the height are cut
//   ShrinkContent  wraps at the width, the font shrinks until the text fits
#include <string>

#include "engine/ui/TextLayout.h"
#include "engine/ui/UIWidget.h"

namespace engine {

class UILabel : public UIWidget {
  public:
    enum class Overflow { ShrinkContent, ClampContent, ResizeFreely, ResizeHeight };

    std::string text;
    int fontSize = 24;
    Overflow overflow = Overflow::ResizeFreely;
    TextAlignment alignment = TextAlignment::Center;
    float spacingY = 0;
    int maxLineCount = 0;  // 0: no limit
    bool supportEncoding = true;
    bool applyGradient = false;
    Color gradientTop{1, 1, 1, 1};
    Color gradientBottom{0.7f, 0.7f, 0.7f, 1};

    // Lays the text out now (sizes included) and returns the result.
    const TextBlock& ProcessText();
    // The size the text takes, in virtual pixels.
    Vec2 printedSize();
    int finalFontSize();
    void MakePixelPerfect() override;
    void UpdateGeometry() override { ProcessText(); }

  private:
    struct Key {
        std::string text;
        int fontSize, width, height, maxLines, language;
        Overflow overflow;
        TextAlignment alignment;
        float spacingY;
        bool encoding;
    };
    Key key() const;
    // Whether the kept layout is of the label as it is now; compared in place,
    // as a copy of the text every frame would cost more than the compare.
    bool layoutCurrent() const;
    bool laidOut_ = false;
    Key last_{};
    TextBlock block_;
    int finalSize_ = 0;
};

}  // namespace engine
