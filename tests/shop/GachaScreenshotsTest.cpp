// Given the shop's box tab, a box opening is drawn to pictures in the build
// folder, for a look: the premium box jumping before it opens, the single
// result with its re-open offer, and the ten results; the captions in the
// label's own colour show glyphs inside the screen.
#include <gtest/gtest.h>

#include <string>

#include "GachaFixture.h"
#include "engine/ui/Fonts.h"
#include "support/ScreenshotLabels.h"

namespace {

using namespace shop_testing;
using testing_support::ShootAndExpectGlyphs;

const std::string kReOpenLabel = kReOpen + "/Label_Button_ReOpen";
const std::string kReOpenPrice = kReOpen + "/Label_Button_Reopen_Price";

class GachaScreenshotsTest : public GachaTest {
  protected:
    void SetUp() override {
        if (!engine::fonts().provides(U'C')) GTEST_SKIP() << "no font installed";
        GachaTest::SetUp();
    }
};

TEST_F(GachaScreenshotsTest, TheBoxBeforeItOpensTheSingleRevealAndTheTenItemRevealAreDrawn) {
    profile().setGoldKey(3);
    profile().GACHA_PREMIUM_OPEN_COUNT(9);  // this box is the tenth: an epic item
    openBoxes();
    press(kPremiumButton);
    ui.seconds(0.5);
    ShootAndExpectGlyphs(ui, "gacha_box_before_opening", {});
    ASSERT_TRUE(finishOpening());
    ui.seconds(0.5);
    // The grade and the name print in the grade's colour, not the label's: looked at, not measured.
    ShootAndExpectGlyphs(ui, "gacha_single_reveal", {kOne + "/Label_Item_Info", kReOpenLabel, kReOpenPrice});

    ui.tap(kBack);
    ui.tap(kTaps + "/Tap_Box");
    press(kTenButton);
    ASSERT_TRUE(finishOpening());
    ui.seconds(0.5);
    ShootAndExpectGlyphs(ui, "gacha_ten_reveal",
                         {kTen + "/Label_Gacha_10_Title", kReOpenLabel, kReOpenPrice});
}

}  // namespace
