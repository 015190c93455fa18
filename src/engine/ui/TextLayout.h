#pragma once
// Lays label runs out in lines: word wrap at blanks and between East Asian
// characters, forced breaks at '\n', alignment within the line width.
// Coordinates are label-local, x right and y down from the top-left corner.
#include <string>
#include <vector>

#include "engine/ui/Markup.h"

typedef struct _TTF_Font TTF_Font;  // NOLINT(bugprone-reserved-identifier): SDL_ttf's own name

namespace engine {

enum class TextAlignment { Left, Center, Right };

// The run's style, kept for drawing; its script is already applied to the size and place.
struct PlacedSpan : TextStyle {
    std::string text;
    int pixelSize = 0;
    float x = 0, y = 0;  // top-left of the span's line box
    float width = 0, height = 0;
};

struct TextBlock {
    std::vector<PlacedSpan> spans;
    float width = 0, height = 0;  // printed size
    int lines = 0;
};

// maxWidth <= 0: no wrapping. maxLines <= 0: no limit.
TextBlock layoutText(const std::vector<TextRun>& runs, int fontSize, float maxWidth, float spacingY,
                     TextAlignment alignment, int maxLines = 0);

}  // namespace engine
