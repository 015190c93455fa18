// Given a profile with worn and unworn equipment and goods, when the character
// tab is drawn in both sorts, in its skin view, and the Dungeon tab with the
// left button column and the attendance popup (fresh, counting down after a
// claim, and after the seventh claim), then the captions show glyphs and every
// cell, slot and button lies on the screen (the pictures stay in the build
// folder for a look).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/DB_Item.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/UILabel.h"
#include "harness/UIHarness.h"
#include "lobby/UIManagerMainCharacter.h"
#include "server/QVServerAction.h"
#include "shop/PopupDailyAttendance.h"
#include "support/CharacterTabFixture.h"
#include "support/ScreenshotLabels.h"

namespace {

using namespace testing_support;

class CharacterTabScreenshotsTest : public CharacterTabTest {
  protected:
    void SetUp() override {
        if (!engine::fonts().provides(U'C')) GTEST_SKIP() << "no font installed";
        CharacterTabTest::SetUp();
        ui.setServerClock(ui_harness::ServerClock::Connected);
        Own(WEAPON, 2, 4, 12, DB_Item::EQUIPED);
        Own(ARMOR, 1, 0, 7, DB_Item::EQUIPED);
        Own(RING, 3, 1, 5, DB_Item::EQUIPED_LEFT);
        Own(HELMET, 0, 2, 3, DB_Item::EQUIPED);
        const int32_t kinds[] = {WEAPON, ARMOR, RING, HELMET, BRACELET, NECKLACE, SUB_WEAPON};
        for (int i = 0; i < 16; ++i) Own(kinds[i % 7], i % 6, i % 4, 1 + i);
        profile().setUser_Scroll_Weapon(40);
        profile().setUser_Scroll_Ring(3);
        profile().setGoldKey(2);
        profile().setResurectionKit(1);
        profile().setGemPiece(35);
        tab().IsEquipmentItemUpgrade();
    }

    // Half a second on (the touch feedback of the last tap is gone), then the picture.
    void shoot(const std::string& name, const std::vector<std::string>& labels) {
        ui.seconds(0.5);
        ShootAndExpectGlyphs(ui, name, labels);
    }
};

const std::vector<std::string> kTabLabels = {
    kStatsPart + "/Label_User_MainCharacter_Stat_Attack",
    kStatsPart + "/Label_User_MainCharacter_Stat_HP",
    kInventoryPart + "/Button_Item_Sort/Label_User_Item_Sort",
};

TEST_F(CharacterTabScreenshotsTest, TheTabInBothSortsTheSkinViewAndTheLeftColumn) {
    tab().UIManagerMainCharacterItem_LC();
    shoot("character_tab_by_slot", kTabLabels);
    ui.tap(kInventoryPart + "/Button_Item_Sort");
    shoot("character_tab_by_rarity", kTabLabels);
    ui.tap(kStatsPart + "/Button_Skin");
    shoot("character_tab_skin_view", {});
    ui.tap(kSkinBar + "/Button_SkinBack");
    ui.seconds(0.5);
    lobby().PressTabButton_Main();
    shoot("lobby_left_column", {});
    ui.tap(kLeftColumn + "/Obj_Daily_Attendance_Check_Btn");
    shoot("lobby_attendance_popup", {"UI Root/PopupDailyAttendance/Label_Title_Daily_Attendance"});
}

TEST_F(CharacterTabScreenshotsTest, TheAttendancePopupFreshCountingDownAndAfterTheRun) {
    const std::string popup = "UI Root/PopupDailyAttendance";
    const auto day = [&](int d) { return popup + "/attendance_Rewards/Day_" + std::to_string(d); };
    QVServerAction& server = QVServerAction::Ins();
    server.STATE_TRY_TO_ACCESS_SERVER = server.IS_START_CHECKER_SUCCESS = true;
    lobby().PressTabButton_Main();
    ui.seconds(0.5);
    ui.tap(kLeftColumn + "/Obj_Daily_Attendance_Check_Btn");
    ui.seconds(1);
    shoot("lobby_attendance_fresh", {popup + "/Label_Title_Daily_Attendance", day(1) + "/Obj_Get/Label_Get",
                                     day(1) + "/Obj_RewardItem/Button_Item_Left/Label_Item_Value"});

    ui.tap(day(1) + "/Obj_Get");
    ui.seconds(1);
    shoot("lobby_attendance_claimed", {"UI Root/PopUpAcheiveItem/Label_PopUp_Title"});
    ui.tap("UI Root/PopUpAcheiveItem/Button_Exit");
    ui.seconds(1);
    shoot("lobby_attendance_countdown",
          {day(2) + "/Obj_Attendance_Reward_Timer/Label_Attendance_Reward_Timer",
           day(3) + "/Obj_RewardItem/Button_Item_Left/Label_Item_Value"});

    profile().setDailyAttendanceReward(7);
    ui.tap(popup + "/Button_Close");
    lobby().PressTabButton_Main();
    tab().popupDailyAttendance->Show();
    ui.seconds(1);
    shoot("lobby_attendance_done", {popup + "/Label_Title_Daily_Attendance"});
}

}  // namespace
