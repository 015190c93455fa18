#pragma once
// A screenshot of the UI harness's frame written to <build>/<name>.png, with a
// check that each named label shows glyphs of its colour on the screen (the
// picture stays in the build folder for a look).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "harness/UIHarness.h"
#include "support/LabelInk.h"
#include "support/PngImage.h"

namespace testing_support {

inline void ShootWithLabels(ui_harness::UIHarness& ui, const std::string& name,
                            const std::vector<std::string>& labels) {
    ui.seconds(0.5);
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
