// Given the shop's box tab, a box opening is drawn to pictures in the build
// folder, for a look: the premium box jumping before it opens, the single
// result with its re-open offer, and the ten results.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "GachaFixture.h"
#include "support/PngImage.h"

namespace {

using namespace shop_testing;

class GachaScreenshotsTest : public GachaTest {
  protected:
    void shoot(const std::string& name) {
        const std::string file = std::string(VELLMOOR_BINARY_DIR) + "/" + name + ".png";
        std::remove(file.c_str());
        ui.screenshot(file);
        testing_support::PngImage img(file);
        EXPECT_TRUE(img.loaded()) << file;
    }
};

TEST_F(GachaScreenshotsTest, TheBoxBeforeItOpensTheSingleRevealAndTheTenItemRevealAreDrawn) {
    profile().setGoldKey(3);
    profile().GACHA_PREMIUM_OPEN_COUNT(9);  // this box is the tenth: an epic item
    openBoxes();
    press(kPremiumButton);
    ui.seconds(0.5);
    shoot("gacha_box_before_opening");
    ASSERT_TRUE(finishOpening());
    ui.seconds(0.5);
    shoot("gacha_single_reveal");

    ui.tap(kBack);
    ui.tap(kTaps + "/Tap_Box");
    press(kTenButton);
    ASSERT_TRUE(finishOpening());
    ui.seconds(0.5);
    shoot("gacha_ten_reveal");
}

}  // namespace
