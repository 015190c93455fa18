#pragma once
// Where a placeholder sprite writes its name: in its middle, or in the
// top-left corner of a large one (a panel). The name shows whole or not at
// all: smaller sizes are tried down to the least that still reads, and a name
// that fits none, or that the draw's clip would cut, is not written.
#include <optional>
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/ui/Fonts.h"

namespace engine {

struct PlaceholderName {
    static constexpr int kLeastSize = 8;

    int pixelSize = 0;
    ScreenRect rect;  // the text's box in target pixels
    std::vector<FontSpan> spans;
};

std::optional<PlaceholderName> PlacePlaceholderName(const SpriteDraw& d);

}  // namespace engine
