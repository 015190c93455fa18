// Given a profile with a fusable group among assorted equipment, when the
// fusion panel is drawn with three materials chosen, a second into the fusion
// and once the result is complete, then the captions show glyphs and every
// cell lies on the screen (the pictures stay in the build folder for a look).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "catalogue/DB_Item.h"
#include "engine/ui/Fonts.h"
#include "harness/UIHarness.h"
#include "support/EquipmentMixFixture.h"
#include "support/ScreenshotLabels.h"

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

    std::vector<std::shared_ptr<SC_EquipmentItem>> rings;
};

TEST_F(EquipmentMixScreenshotsTest, ThreeMaterialsChosenTheSequenceAndTheResult) {
    OpenMix();
    Choose(rings);
    ui.seconds(0.3);
    ShootAndExpectGlyphs(ui, "equipment_mix_three_chosen",
                         {kMixTitle, kMixButton + "/Label_Button_Item_Mix"});
    for (int i = 0; i < 3; ++i) {
        const engine::Vec2 at = ui.position(MaterialSlot(i) + "/Sprite_Frame");
        EXPECT_GT(at.y - 60, -260) << "the slot lies above the tab bar";
    }

    ui.tap(kMixButton);
    ui.seconds(1.0);
    ShootAndExpectGlyphs(ui, "equipment_mix_sequence", {});
    ui.seconds(4.0);
    const std::string info = kMixResult + "/Part_Info";
    // The left-aligned captions print in a part of their box, which the ink check cannot tell.
    ShootAndExpectGlyphs(ui, "equipment_mix_result",
                         {kMixResult + "/Part_Title/Label_EquipmentItemMix_Success",
                          info + "/Label_BeforeMaxLevel", info + "/Label_BeforeOption"});
    // Every text of the info part prints inside its frame, clear of its 24-pixel border.
    const float frameX = ui.position(info + "/Frame_Info").x;
    const float inner = 560.0f / 2 - 30;
    for (const char* name :
         {"Label_EquipmentItem_Name", "Label_EquipmentItem_Grade", "Label_MaxLevel", "Label_BeforeMaxLevel",
          "Label_NowMaxLevel", "Label_Option", "Label_BeforeOption", "Label_NowOption"}) {
        SCOPED_TRACE(name);
        const std::string path = info + "/" + name;
        auto& label = ui.get<engine::UILabel>(path);
        const float x = ui.position(path).x, width = label.printedSize().x;
        EXPECT_GT(width, 0) << "printed";
        // A left-pivoted label prints from its position rightwards.
        const bool fromLeft = label.pivot == engine::Pivot::Left;
        const float left = fromLeft ? x : x - width / 2, right = fromLeft ? x + width : x + width / 2;
        EXPECT_GE(left, frameX - inner);
        EXPECT_LE(right, frameX + inner);
    }
}

}  // namespace
