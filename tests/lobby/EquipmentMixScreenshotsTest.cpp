// Given a profile with a fusable group among assorted equipment, when the
// fusion panel is drawn with three materials chosen, a second into the fusion
// and once the result is complete, then the captions show glyphs and every
// cell lies on the screen (the pictures stay in the build folder for a look).
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/DB_Item.h"
#include "engine/ui/Fonts.h"
#include "harness/UIHarness.h"
#include "support/EquipmentMixFixture.h"
#include "support/LabelInk.h"
#include "support/PngImage.h"

namespace {

using namespace testing_support;

class EquipmentMixScreenshotsTest : public EquipmentMixTest {
  protected:
    void SetUp() override {
        if (!engine::fonts().provides(U'C')) GTEST_SKIP() << "no font installed";
        EquipmentMixTest::SetUp();
        ui.setServerClock(ui_harness::ServerClock::Connected);
        Own(WEAPON, 1, 0, 9, DB_Item::EQUIPED);
        for (int i = 0; i < 3; ++i) rings.push_back(Own(RING, 2, 1, 4 + 6 * i));
        const int32_t kinds[] = {WEAPON, ARMOR, RING, HELMET, BRACELET, NECKLACE, SUB_WEAPON};
        for (int i = 0; i < 17; ++i) Own(kinds[i % 7], i % 5, i % 4, 1 + i);
        Own(ARMOR, 5, 0, 60);  // the top grade: not listed
    }

    // Draws the frame to <build>/<name>.png; each label shows glyphs of its colour.
    void shoot(const std::string& name, const std::vector<std::string>& labels) {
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
    std::vector<std::shared_ptr<SC_EquipmentItem>> rings;
};

TEST_F(EquipmentMixScreenshotsTest, ThreeMaterialsChosenTheSequenceAndTheResult) {
    OpenMix();
    Choose(rings);
    ui.seconds(0.3);
    shoot("equipment_mix_three_chosen", {kMixTitle, kMixButton + "/Label_Button_Item_Mix"});
    for (int i = 0; i < 3; ++i) {
        const engine::Vec2 at = ui.position(MaterialSlot(i) + "/Sprite_Frame");
        EXPECT_GT(at.y, -260) << "above the tab bar";
    }

    ui.tap(kMixButton);
    ui.seconds(1.0);
    shoot("equipment_mix_sequence", {});
    ui.seconds(4.0);
    const std::string info = kMixResult + "/Part_Info";
    // The left-aligned captions print in a part of their box, which the ink check cannot tell.
    shoot("equipment_mix_result", {kMixResult + "/Part_Title/Label_EquipmentItemMix_Success",
                                   info + "/Label_BeforeMaxLevel", info + "/Label_BeforeOption"});
}

}  // namespace
