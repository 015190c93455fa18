#pragma once
// A screenshot of the UI harness's frame, kept in the build folder for a look,
// with each given label checked for glyphs of its own colour (neither none nor
// a filled block) inside the screen.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "harness/UIHarness.h"
#include "support/LabelInk.h"
#include "support/PngImage.h"

namespace testing_support {

// Draws the frame to <build>/<name>.png and checks the labels on it.
inline void ShootAndExpectGlyphs(const ui_harness::UIHarness& ui, const std::string& name,
                                 const std::vector<std::string>& labels) {
    const std::string file = std::string(VELLMOOR_BINARY_DIR) + "/" + name + ".png";
    std::remove(file.c_str());
    ui.screenshot(file);
    PngImage img(file);
    ASSERT_TRUE(img.loaded()) << file;
    for (const std::string& path : labels) {
        SCOPED_TRACE(path);
        ASSERT_TRUE(ui.active(path));
        const LabelInk ink = InkOf(ui, img, path);
        EXPECT_GE(ink.left, 0);
        EXPECT_LE(ink.right, 1280);
        EXPECT_GT(ink.share, 0.03) << "no glyphs";
        EXPECT_LT(ink.share, 0.6) << "a filled block";
    }
}

}  // namespace testing_support
