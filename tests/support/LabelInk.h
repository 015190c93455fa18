#pragma once
// How a shown label came out on a screenshot of the UI harness: the share of
// its printed rectangle drawn in the label's own colour (about none without
// glyphs, most of it for a filled block) and the rectangle's horizontal edges
// in the picture's pixels (1280 x 720, the UI root's virtual space).
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/Math.h"
#include "engine/ui/UILabel.h"
#include "harness/UIHarness.h"
#include "support/PngImage.h"

namespace testing_support {

struct LabelInk {
    double share = 0;
    int left = 0, right = 0;
};

inline LabelInk InkOf(const ui_harness::UIHarness& ui, const PngImage& img, const std::string& path) {
    auto& label = ui.get<engine::UILabel>(path);
    const engine::Vec2 c = ui.position(path), size = label.printedSize();
    const int x0 = static_cast<int>(640 + c.x - size.x / 2), x1 = static_cast<int>(640 + c.x + size.x / 2);
    const int y0 = static_cast<int>(360 - c.y - size.y / 2), y1 = static_cast<int>(360 - c.y + size.y / 2);
    const auto byte = [](float v) { return static_cast<uint32_t>(std::lround(v * 255.0f)); };
    const engine::Color k = label.color;
    return {img.colourShare(x0, y0, x1, y1, byte(k.r) << 16 | byte(k.g) << 8 | byte(k.b)), x0, x1};
}

}  // namespace testing_support
