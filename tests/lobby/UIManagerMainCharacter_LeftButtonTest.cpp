// Given the lobby's left button column on the Dungeon tab, when it is
// refreshed over each server clock status and profile, then the first-purchase,
// attendance and ad-free buttons and their marks show as the status and the
// profile say (a pending or lost clock keeps the ad-free button as it was);
// and its buttons open their popups, or refuse while the clock is lost.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "core/SCGlobal.h"
#include "core/TD.h"
#include "harness/UIHarness.h"
#include "lobby/SC_ErrorMessage.h"
#include "lobby/UIManagerMainCharacter.h"
#include "support/CharacterTabFixture.h"

namespace {

using testing_support::kLeftColumn;
using ui_harness::ServerClock;

// Each test gets its own set-up, so clock, profile and popup state do not carry from one TEST_F to
// the next through the fixture. Within a test they do carry over, and the tests below rely on
// that.
class LeftColumnTest : public testing_support::CharacterTabTest {
  protected:
    void SetUp() override {
        CharacterTabTest::SetUp();
        // The base set-up has to come first. The column is read on the tab this press opens, and
        // one frame runs before a test looks at it.
        lobby().PressTabButton_Main();
        ui.frames(1);
    }
    // The rows of the case table fill these six flags by position, and column() returns them in
    // the same order, so a field added or moved here must change in all three places. The
    // defaulted comparison lets one EXPECT_EQ check all six at once.
    struct Column {
        bool firstBuy, firstBuyMark, attendance, attendanceMark, adFree, adFreeMark;
        bool operator==(const Column&) const = default;
    };
    // What shows: a mark only on a shown button.
    Column column() const {
        return {
            ui.active(kLeftColumn + "/Obj_FirstBuyReward"),
            ui.active(kLeftColumn + "/Obj_FirstBuyReward/Obj_FirstBuyReward_Mark"),
            ui.active(kLeftColumn + "/Obj_Daily_Attendance_Check_Btn"),
            ui.active(kLeftColumn + "/Obj_Daily_Attendance_Check_Btn/Obj_Daily_Attendance_Check_Btn_Mark"),
            ui.active(kLeftColumn + "/Obj_PopUpADFree_Btn"),
            ui.active(kLeftColumn + "/Obj_PopUpADFree_Btn/Obj_ADFree_Mark")};
    }
};

TEST_F(LeftColumnTest, TheButtonsFollowTheClockStatusAndTheProfile) {
    const int64_t day = SCGlobal::ONE_DAY_SECOND;
    // Every row sets all the profile inputs and the clock, so the only thing carried from one row
    // to the next is what the column itself keeps. That makes the order of the rows part of the
    // test: the pending row needs the bought row before it, and the lost row needs a connected row
    // that showed the offer.
    struct Case {
        const char* what;
        ServerClock clock;
        int32_t firstBuyStatus, packagesBought, attendanceDays;
        int64_t sinceClaim;  // seconds since the last attendance claim
        int32_t adFree;
        bool adFreeSeen;
        Column shown;
    } cases[] = {
        {"a fresh profile",
         ServerClock::Connected,
         0,
         0,
         0,
         day,
         0,
         false,
         {true, false, true, true, true, true}},
        {"a cash purchase makes the reward claimable",
         ServerClock::Connected,
         0,
         1,
         0,
         day,
         0,
         false,
         {true, true, true, true, true, true}},
        {"the reward taken",
         ServerClock::Connected,
         1,
         1,
         0,
         day,
         0,
         false,
         {false, false, true, true, true, true}},
        {"claimed a second short of a day ago",
         ServerClock::Connected,
         0,
         0,
         3,
         day - 1,
         0,
         false,
         {true, false, true, false, true, true}},
        {"claimed a day ago",
         ServerClock::Connected,
         0,
         0,
         3,
         day,
         0,
         false,
         {true, false, true, true, true, true}},
        {"the seventh claim made",
         ServerClock::Connected,
         0,
         0,
         7,
         2 * day,
         0,
         false,
         {true, false, false, false, true, true}},
        {"the ad-free popup seen",
         ServerClock::Connected,
         0,
         0,
         0,
         day,
         0,
         true,
         {true, false, true, true, true, false}},
        {"ad-free bought",
         ServerClock::Connected,
         0,
         0,
         0,
         day,
         1,
         true,
         {true, false, true, true, false, false}},
        // Without the clock the ad-free button stays as the case before left it.
        {"pending after ad-free was bought",
         ServerClock::Pending,
         0,
         1,
         0,
         day,
         0,
         false,
         {false, false, false, false, false, false}},
        {"connected again",
         ServerClock::Connected,
         0,
         1,
         0,
         day,
         0,
         false,
         {true, true, true, true, true, true}},
        {"lost with the offer shown",
         ServerClock::Disconnected,
         0,
         1,
         0,
         day,
         1,
         false,
         {false, false, false, false, true, true}},
    };
    DB_PlayerGameData& p = profile();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui.setServerClock(c.clock);
        p.setFirstBuyRewardStatus(c.firstBuyStatus);
        p.setEventPackageBuyCount(c.packagesBought);
        p.setDailyAttendanceReward(c.attendanceDays);
        // The profile holds the moment of the last claim, not the time passed, so the row's age is
        // taken off the current time. An age of day - 1 keeps the button but not its mark, day
        // brings the mark back, and after seven claims even 2 * day shows neither.
        p.setDailyAttendanceRewardTimer(SCGlobal::getTimeNowSec() - c.sinceClaim);
        p.setAdFree(c.adFree);
        // The mark depends on this stored preference as well as on the purchase: with adFree 0, a
        // seen popup leaves the button shown and only takes its mark away.
        p.SetPrefBool(QVConfig::AD_FREE_MARK_OPEN, c.adFreeSeen);
        tab().InitLeftButton();
        // Trace of the last row: adFree is 1, which hides the button under a connected clock, yet
        // the button and mark are expected to show because the row before left them so. The
        // pending row is the reverse: adFree is 0, but the button stays hidden.
        EXPECT_EQ(column(), c.shown);
    }
}

TEST_F(LeftColumnTest, TheColumnStacksItsShownButtonsAndTheRefreshAlsoRefreshesTheUpgradeMarks) {
    ui.setServerClock(ServerClock::Connected);
    profile().setFirstBuyRewardStatus(QVConfig::PAKAGE_PURCHASED);
    tab().InitLeftButton();
    // The first-purchase button gone, the attendance button takes the first place.
    EXPECT_EQ(ui.localPosition(kLeftColumn + "/Obj_Daily_Attendance_Check_Btn").y, 0);
    // The stacking step is 84 downwards: with the first button gone, attendance sits at 0 and
    // ad-free one step below at -84.
    EXPECT_EQ(ui.localPosition(kLeftColumn + "/Obj_PopUpADFree_Btn").y, -84);

    // An equipped weapon and a stock of 1000 weapon scrolls give the upgrade mark a reason to
    // show.
    const auto weapon = Own(WEAPON, 0, 0, 1, DB_Item::EQUIPED);
    profile().setUser_Scroll_Weapon(1000);
    // Switched off by hand so that only the refresh on the next line can turn it on; a mark left
    // on from earlier would let the check pass without it.
    tab().Obj_Euipqment_Weapon_Upgrade_Mark->SetActive(false);
    tab().InitLeftButton();
    EXPECT_TRUE(tab().Obj_Euipqment_Weapon_Upgrade_Mark->activeSelf());
    (void)weapon;
}

TEST_F(LeftColumnTest, TheButtonsOpenTheirPopupsAndTheAttendanceRefusesWhileTheClockIsLost) {
    const TD& td = TD::Ins();
    ui.setServerClock(ServerClock::Connected);
    // The refresh must follow the clock change, because the taps below need the buttons a
    // connected clock shows.
    tab().InitLeftButton();

    ui.tap(kLeftColumn + "/Obj_Daily_Attendance_Check_Btn");
    EXPECT_TRUE(ui.active("UI Root/PopupDailyAttendance"));
    EXPECT_EQ(ui.labelText("UI Root/PopupDailyAttendance/Label_Title_Daily_Attendance"),
              td.DAILY_ATTENDANCE_CHECK);
    ui.tap("UI Root/PopupDailyAttendance/Button_Close");
    // The closed checks read the popup's own flag. A check through the parents could also pass
    // because something above the popup was hidden.
    EXPECT_FALSE(ui.activeSelf("UI Root/PopupDailyAttendance"));

    ui.tap(kLeftColumn + "/Obj_FirstBuyReward");
    EXPECT_TRUE(ui.active("UI Root/PopupFirstBuyReward"));
    EXPECT_EQ(ui.labelText("UI Root/PopupFirstBuyReward/Label_First_Buy_Reward"), td.FIRST_BUY_REWATD_TITLE);
    EXPECT_EQ(ui.labelText("UI Root/PopupFirstBuyReward/Label_First_Buy_RewardInfomation"),
              td.FIRST_BUY_REWATD_TITLE_INFOMATION);
    tab().Show_FirstBuyReward();  // the button toggles
    EXPECT_FALSE(ui.activeSelf("UI Root/PopupFirstBuyReward"));

    // The test stops here if the mark is not showing, since the later checks that it is gone would
    // then prove nothing.
    ASSERT_TRUE(ui.activeSelf(kLeftColumn + "/Obj_PopUpADFree_Btn/Obj_ADFree_Mark"));
    ui.tap(kLeftColumn + "/Obj_PopUpADFree_Btn");
    EXPECT_TRUE(ui.active("UI Root/PopUpADFree"));
    EXPECT_EQ(ui.labelText("UI Root/PopUpADFree/Label_AD_Free_Title"), td.AD_FREE_ITEM);
    EXPECT_FALSE(ui.activeSelf(kLeftColumn + "/Obj_PopUpADFree_Btn/Obj_ADFree_Mark")) << "seen";
    // The preference is already stored while the popup is still open, so seeing the offer is
    // enough and closing it plays no part.
    EXPECT_TRUE(profile().GetPrefBool(QVConfig::AD_FREE_MARK_OPEN, false));
    ui.tap("UI Root/PopUpADFree/Button_Close");
    EXPECT_FALSE(ui.activeSelf("UI Root/PopUpADFree"));
    // A refresh works the mark out again from the stored preference, so this tells a lasting
    // change from one made only to the object on screen.
    tab().InitLeftButton();
    EXPECT_FALSE(ui.activeSelf(kLeftColumn + "/Obj_PopUpADFree_Btn/Obj_ADFree_Mark")) << "stays seen";

    // A pending clock still opens the popup; a lost one shows the network message.
    ui.setServerClock(ServerClock::Pending);
    // Called directly because a refresh under a pending or lost clock hides the attendance button,
    // as the table above expects. The handler's own answer to the clock is what counts here.
    tab().Show_Daily_Attendance_Check();
    EXPECT_TRUE(ui.activeSelf("UI Root/PopupDailyAttendance"));
    // Closed before the clock is lost, so that finding it closed afterwards shows the refused
    // press did not open it.
    ui.tap("UI Root/PopupDailyAttendance/Button_Close");
    ui.setServerClock(ServerClock::Disconnected);
    tab().Show_Daily_Attendance_Check();
    EXPECT_FALSE(ui.activeSelf("UI Root/PopupDailyAttendance"));
    EXPECT_EQ(SC_ErrorMessage::Ins().errorMessage, td.NETWORK_ERROR_RETRY);
    EXPECT_EQ(SC_ErrorMessage::Ins().showTImer, 3);
}

}  // namespace
