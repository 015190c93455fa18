// Given the shop open, each of its tabs and the treasure boxes in their free,
// key and gem states are drawn to a picture in the build folder, for a look.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ShopFixture.h"
#include "support/PngImage.h"

namespace {

using namespace shop_testing;

class ShopScreenshotsTest : public ShopTest {};

TEST_F(ShopScreenshotsTest, EveryTabAndEachTreasureBoxStateIsDrawn) {
    profile().setGem(1234);
    profile().setEventPackageBuyCount(4);
    profile().setGemPiece(37);
    const std::vector<std::pair<std::string, std::function<void()>>> screens = {
        {"shop_package", [this] { openShop(); }},
        {"shop_box_free", [this] { ui.tap(kTaps + "/Tap_Box"); }},
        {"shop_box_key_gem",
         [this] {
             profile().setGachaNormalFreeTimer(5000);
             profile().setGachaPrimiumFreeTimer(3 * 86400 + 100);
             profile().setSilverKey(0);
             profile().setGoldKey(2);
         }},
        {"shop_gems", [this] { ui.tap(kTaps + "/Tap_Diamond"); }},
        {"shop_gold", [this] { ui.tap(kTaps + "/Tap_Gold"); }},
        {"shop_pieces", [this] { ui.tap(kTaps + "/Tap_ItemPiece"); }},
    };
    for (const auto& [name, show] : screens) {
        SCOPED_TRACE(name);
        show();
        ui.seconds(0.5);  // the cells laid out, the touch feedback gone
        const std::string file = std::string(VELLMOOR_BINARY_DIR) + "/" + name + ".png";
        std::remove(file.c_str());
        ui.screenshot(file);
        testing_support::PngImage img(file);
        EXPECT_TRUE(img.loaded()) << file;
    }
}

}  // namespace
