#pragma once
// A screenshot holds a picture when no one colour fills most of it and a few
// colours share the rest (a clear colour or one backdrop alone fails).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>

#include "support/PngImage.h"

namespace testing_support {

inline void ExpectNotBlank(const std::string& path) {
    const PngImage png(path);
    ASSERT_TRUE(png.loaded()) << path;
    std::map<uint32_t, int> counts;
    int samples = 0;
    for (int y = 0; y < png.height(); y += 4)
        for (int x = 0; x < png.width(); x += 4, ++samples) ++counts[png.at(x, y)];
    int most = 0;
    for (const auto& [colour, n] : counts) most = std::max(most, n);
    EXPECT_GE(counts.size(), 16u) << path;
    EXPECT_LT(static_cast<double>(most) / samples, 0.85) << path;
}

}  // namespace testing_support
