// Given the attendance popup on the game's scene, when a fresh profile opens it,
// claims day after day through the real buttons and waits out the 24 hours,
// then each cell shows its stamp, claim button, countdown or gray future day as
// the count and the last claim say, a claim grants the count's list once and
// rebuilds, the countdown ends in a rebuild at the claim's time the next day,
// reopening re-colours the cells, and refused claims change nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "catalogue/DB_Item.h"
#include "catalogue/ItemBase.h"
#include "core/DB_PlayerGameData.h"
#include "core/SCGlobal.h"
#include "core/TD.h"
#include "engine/GameObject.h"
#include "engine/TextFormat.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "lobby/PopUpAcheiveItem.h"
#include "lobby/PopUpMainCharacterEtcItemInfo.h"
#include "lobby/SC_ErrorMessage.h"
#include "platform/PlatformServices.h"
#include "platform/QVManagerSound.h"
#include "platform/QVNotifly.h"
#include "platform/SimulatedLocalNotificationService.h"
#include "server/QVServerAction.h"
#include "server/ServerClientHooks.h"
#include "shop/Attendance_Reward.h"
#include "shop/PopupDailyAttendance.h"
#include "support/AcquiredPopupCells.h"
#include "support/CharacterTabFixture.h"
#include "support/SoundRecord.h"

namespace {

using namespace testing_support;

const std::string kPopup = "UI Root/PopupDailyAttendance";
constexpr int64_t kDay = SCGlobal::ONE_DAY_SECOND;
using engine::kGray;

// Days run from 1 to 7 here, while the reward lists and the profile's count start at 0: with a
// count of 2, day 3 is the due one and its goods are in list 2.
std::string CellPath(int day) {
    return kPopup + "/attendance_Rewards/Day_" + std::to_string(day);
}

// What a cell shows, told apart the way a player sees it.
enum class Shows { Stamp, Claim, Countdown, Waiting, Gray };
// GoogleTest finds this overload through the argument's namespace, so a row that differs prints as
// words such as "claim" and not as raw values.
void PrintTo(Shows shows, std::ostream* os) {
    // The enum value is the index, so the names must stay in the order of the enumerators, and a
    // new state needs its name at the same position.
    static const char* const kNames[] = {"stamp", "claim", "countdown", "waiting", "gray"};
    *os << kNames[static_cast<int>(shows)];
}

// The fixture drives the popup through taps and the wall clock and reads it back from the scene:
// shows() and row() give the state of the cells, goods() the balances. Tests take a snapshot, act,
// and compare with that snapshot, so they don't depend on what the profile starts with.
class PopupDailyAttendanceTest : public CharacterTabTest {
  protected:
    void SetUp() override {
        CharacterTabTest::SetUp();
        // A claim needs both a connected server clock and a passed start check. Both are granted
        // here, so a test that wants a refusal has to take one of them away itself.
        ui.setServerClock(ui_harness::ServerClock::Connected);
        QVServerAction& server = QVServerAction::Ins();
        server.STATE_TRY_TO_ACCESS_SERVER = server.IS_START_CHECKER_SUCCESS = true;
        lobby().PressTabButton_Main();
        ui.frames(1);
    }

    PopupDailyAttendance& popup() const { return ui.get<PopupDailyAttendance>(kPopup); }
    Attendance_Reward& cell(int day) const { return ui.get<Attendance_Reward>(CellPath(day)); }
    static int64_t now() { return SCGlobal::getTimeNowSec(); }

    // Opens the popup as the left column's button does, the stamps all shown.
    void open() {
        ui.tap(kLeftColumn + "/Obj_Daily_Attendance_Check_Btn");
        ui.seconds(1);
    }
    void close() { ui.tap(kPopup + "/Button_Close"); }
    // The second that passes after the tap lets the popup react before the caller looks. It also
    // moves the clock, so a test that needs the moment of the claim must read now() before calling
    // this.
    void claim(int day) {
        ui.tap(CellPath(day) + "/Obj_Get");
        ui.seconds(1);
    }
    // Moves the clock to `before` seconds before the end of the 24 hours after the last claim.
    void toNextClaim(int64_t before = 0) {
        // The jump is measured from the stored claim time, so seconds spent in earlier steps don't
        // add up. With a claim at 1000, now at 1002 and before = 2, it advances 1000 + 86400 - 2 -
        // 1002 = 86396 seconds, to 87398, two short of the full day at 87400.
        ui.wallClock().advance(
            static_cast<double>(profile().getDailyAttendanceRewardTimer() + kDay - before - now()));
    }

    // A single sprite in another colour is enough for false. Labels aren't looked at, and a cell
    // without sprites would count as gray.
    bool Gray(int day) const {
        for (const engine::UISprite* sprite :
             ui.find(CellPath(day)).GetComponentsInChildren<engine::UISprite>())
            if (sprite->color != kGray) return false;
        return true;
    }
    // The three markers are read first and the colour is asked for last, so Gray and Waiting both
    // mean a cell without stamp, button or countdown. The expectations in here don't stop the
    // test: a cell with two markers is reported and still gets the first match as its state.
    Shows shows(int day) const {
        const std::string at = CellPath(day);
        const bool stamp = ui.active(at + "/Obj_Attendance_Reward_Get");
        const bool claimButton = ui.active(at + "/Obj_Get");
        const bool countdown = ui.active(at + "/Obj_Attendance_Reward_Timer");
        // Stamp, claim button and countdown exclude each other. None of them showing is allowed,
        // as on the days ahead.
        EXPECT_LE(int(stamp) + int(claimButton) + int(countdown), 1) << "day " << day;
        // Exactly one of stamp and reward button is active, so a cell with both and a cell with
        // neither fail here alike.
        EXPECT_NE(stamp, ui.active(at + "/Obj_RewardItem/Button_Item_Left")) << "the stamp covers the reward";
        if (stamp) return Shows::Stamp;
        if (claimButton) return Shows::Claim;
        if (countdown) return Shows::Countdown;
        return Gray(day) ? Shows::Gray : Shows::Waiting;
    }
    // Entry 0 is day 1, so an expected row reads from left to right as the seven days.
    std::vector<Shows> row() const {
        std::vector<Shows> all;
        for (int day = 1; day <= 7; ++day) all.push_back(shows(day));
        return all;
    }
    std::string timerText(int day) const {
        return ui.labelText(CellPath(day) + "/Obj_Attendance_Reward_Timer/Label_Attendance_Reward_Timer");
    }
    // The countdown to `end` as its last step wrote it: the time left now or a
    // second ago (it writes every 0.4 s).
    bool countsDownTo(int day, int64_t end) {
        // The label is read once, before the clock is touched, so both candidates are compared
        // with the same text.
        const std::string shown = timerText(day);
        const std::string current = SCGlobal::Timer(end, 1);
        // The clock goes back one second to format the older candidate and is then put forward
        // again, so the caller sees no change of time. No frame runs in between, so the popup
        // never works with the shifted clock.
        ui.wallClock().advance(-1);
        const std::string earlier = SCGlobal::Timer(end, 1);
        ui.wallClock().advance(1);
        // Without this, an empty label could pass if the formatted time were empty too.
        EXPECT_NE(shown, "");
        return shown == current || shown == earlier;
    }
    // Every sprite's and label's colour of the cell, in tree order.
    std::vector<engine::Color> colours(int day) const {
        // Sprites come first and labels after them, so two lists can be compared only between
        // cells with the same layout, or for one cell at two moments.
        std::vector<engine::Color> all;
        const engine::GameObject& at = ui.find(CellPath(day));
        for (const auto* sprite : at.GetComponentsInChildren<engine::UISprite>(true))
            all.push_back(sprite->color);
        for (const auto* label : at.GetComponentsInChildren<engine::UILabel>(true))
            all.push_back(label->color);
        return all;
    }
    // The defaulted comparison lets a test check all three balances at once, so a grant of the
    // wrong kind fails as well as a missing one.
    struct Goods {
        int32_t gems, goldKeys, scrolls;
        bool operator==(const Goods&) const = default;
    };
    Goods goods() const {
        DB_PlayerGameData& p = profile();
        // The seven scroll kinds are added up because day 3 grants random scrolls: how the 30
        // spread over the kinds isn't fixed, but their sum is.
        return {p.getGem(), p.getGoldKey(),
                p.getUser_Scroll_Weapon() + p.getUser_Scroll_Armor() + p.getUser_Scroll_Ring() +
                    p.getUser_Scroll_Helmet() + p.getUser_Scroll_Bracelet() + p.getUser_Scroll_Necklace() +
                    p.getUser_Scroll_Sub_Weapon()};
    }
    PopUpAcheiveItem& acquired() const { return ui.get<PopUpAcheiveItem>("UI Root/PopUpAcheiveItem"); }
};

// One letter per state keeps an expected row on one line: {S, T, G, G, G, G, W} is day 1 stamped,
// day 2 counting down, days 3 to 6 gray and day 7 waiting in its normal colours.
constexpr Shows S = Shows::Stamp, C = Shows::Claim, T = Shows::Countdown, W = Shows::Waiting, G = Shows::Gray;

TEST_F(PopupDailyAttendanceTest, AFreshProfileClaimsDayOneAtOnceAndGraysTheDaysAheadButTheGoldKeyDays) {
    // Cleared before the popup opens, because the check below compares the whole list of sounds
    // and would also see earlier ones.
    engine::useNullAudio().clearRecord();
    open();
    EXPECT_TRUE(ui.active(kPopup));
    EXPECT_EQ(row(), (std::vector<Shows>{C, W, G, G, G, G, W}));
    using Sound = QVManagerSound::SOUND_ID;
    EXPECT_EQ(SoundsHeard(), (std::vector<std::string>{SoundPath(Sound::SOUND_ATTENDANCE_CHECK_SCREW),
                                                       SoundPath(Sound::SOUND_ELEVATOR_2)}));

    const TD& td = TD::Ins();
    EXPECT_EQ(ui.labelText(kPopup + "/Label_Title_Daily_Attendance"), td.DAILY_ATTENDANCE_CHECK);
    // The amount shows from 2 up: the gold key's 1 shows none.
    const char* amounts[] = {"x100", nullptr, "x30", "x100", "x100", "x100", nullptr};
    // List day - 1 belongs to cell day, and the icon is checked against the first entry of that
    // list.
    const auto& lists = DB_Item::GET_ITEM_DAILY_ATTENDANCE_REWARD_LIST();
    for (int day = 1; day <= 7; ++day) {
        SCOPED_TRACE(day);
        const std::string at = CellPath(day);
        EXPECT_EQ(ui.labelText(at + "/Label_Attendance_Reward_Day"), td.DAY);
        EXPECT_EQ(ui.labelText(at + "/Label_Attendance_Reward_Day_Number"), std::to_string(day));
        EXPECT_EQ(ui.labelText(at + "/Obj_Get/Label_Get"), td.GET);
        const std::string amount = at + "/Obj_RewardItem/Button_Item_Left/Label_Item_Value";
        EXPECT_EQ(ui.active(amount), amounts[day - 1] != nullptr);
        // The label text is compared only where an amount is expected; for days 2 and 7 it's
        // enough that the label is inactive.
        if (amounts[day - 1]) {
            EXPECT_EQ(ui.labelText(amount), amounts[day - 1]);
        }
        const auto item = DB_Item::getItemEtc(lists[static_cast<size_t>(day - 1)][0].acheiveItemSubType);
        // Stops the test here, since the next checks read the item through this reference.
        ASSERT_TRUE(item);
        const auto& icon = ui.get<engine::UISprite>(at + "/Obj_RewardItem/Button_Item_Left/Sprite_Item_Icon");
        EXPECT_EQ(icon.spriteName, item->itemIcon);
        // Only the longer side has to equal the icon size, so an icon that isn't square may have a
        // smaller second side.
        EXPECT_EQ(std::max(icon.width, icon.height), Attendance_Reward::ICON_SIZE) << "the longer side";
        EXPECT_EQ(ui.active(at + "/Obj_Effect/Effect_Glow"), true) << "unclaimed days keep their effect";
    }

    // The item button names the day's reward with its amount.
    ui.tap(CellPath(3) + "/Obj_RewardItem/Button_Item_Left");
    const auto& info = ui.get<PopUpMainCharacterEtcItemInfo>("UI Root/PopUpMainCharacterEtcItemInfo");
    EXPECT_TRUE(info.gameObject().activeInHierarchy());
    ASSERT_TRUE(info.itemEtc);
    EXPECT_EQ(info.itemEtc->itemID, DB_Item::ITEM_TYPE_ALL_RANDOM_SCROLL);
    EXPECT_EQ(info.itemCount, 30);
}

TEST_F(PopupDailyAttendanceTest, AClaimGrantsTheDayCountsDownToTheSameTimeNextDayAndRebuildsThen) {
    // The list of pending notifications belongs to the simulated service. If another service is
    // installed, the cast gives null and the assertion ends the test before the pointer is used.
    auto* notifications =
        dynamic_cast<SimulatedLocalNotificationService*>(&PlatformServices::Notifications());
    ASSERT_NE(notifications, nullptr);
    QVNotifly& notifly = *QVNotifly::Ins;
    notifly.iLoopMax = QVNotifly::SETUP_DONE;
    // Set to true beforehand so that a run of the set-up can be seen: it leaves the flag false,
    // which is what the check after the claim looks for.
    notifly.isInitialized_Notification = true;
    const size_t pendingBefore = notifications->pending().size();
    const double saveBefore = QVServerAction::Ins().dForceCloudSaveTimeSec;
    const Goods before = goods();

    open();
    // Taken directly before the claim, because the stored claim time is later expected to equal it
    // to the second.
    const int64_t claimedAt = now();
    // SOUND_ELEVATOR_2 already plays when the popup opens. Without clearing the record here, that
    // earlier sound would satisfy the check for the claim's own.
    engine::useNullAudio().clearRecord();
    claim(1);
    EXPECT_EQ(profile().getDailyAttendanceReward(), 1);
    using Sound = QVManagerSound::SOUND_ID;
    const std::vector<std::string> heard = SoundsHeard();
    // Here the sounds only have to be present, in whatever order and among others, unlike the
    // exact list checked on opening.
    for (const Sound sound : {Sound::SOUND_ELEVATOR_2, Sound::SOUND_CONGRATULATION})
        EXPECT_NE(std::find(heard.begin(), heard.end(), SoundPath(sound)), heard.end()) << SoundPath(sound);
    EXPECT_EQ(profile().getDailyAttendanceRewardTimer(), claimedAt);
    EXPECT_EQ(goods(), (Goods{before.gems + 100, before.goldKeys, before.scrolls}));
    EXPECT_TRUE(ui.active("UI Root/PopUpAcheiveItem")) << "the acquired-items popup shows the grant";
    EXPECT_EQ(ShownGoodsCodes(acquired()), std::vector<int32_t>{DB_Item::ITEM_TYPE_GEM});
    EXPECT_GT(QVServerAction::Ins().dForceCloudSaveTimeSec, saveBefore) << "a forced cloud save started";
    EXPECT_FALSE(notifly.isInitialized_Notification) << "the notification set-up ran";
    EXPECT_EQ(notifications->pending().size(), pendingBefore) << "the set-up schedules nothing";
    EXPECT_FALSE(
        ui.active(kLeftColumn + "/Obj_Daily_Attendance_Check_Btn/Obj_Daily_Attendance_Check_Btn_Mark"));
    acquired().Exit();

    // With one claim made, day 2 is next and shows the time left. Day 7 keeps its normal colours
    // although it is days away.
    EXPECT_EQ(row(), (std::vector<Shows>{S, T, G, G, G, G, W}));
    EXPECT_TRUE(countsDownTo(2, claimedAt + kDay)) << timerText(2);

    // A second before the day is over the countdown still runs; at that moment the popup rebuilds.
    toNextClaim(2);
    // Half a second is longer than the 0.4 s step, so the countdown has rewritten its label after
    // the jump, while about 1.5 s of the day remain.
    ui.seconds(0.5);
    EXPECT_EQ(shows(2), T);
    EXPECT_TRUE(countsDownTo(2, claimedAt + kDay)) << timerText(2);
    // Shows that the wait below begins before the day is over. Otherwise a rebuild that came too
    // early would go unnoticed.
    ASSERT_LT(now(), claimedAt + kDay);
    // Frames run until day 2 offers its button, at most 150 of them. The clock is read right after
    // that, so the two checks below bound the moment of the rebuild from both sides.
    EXPECT_TRUE(ui.framesUntil([&] { return shows(2) == C; }, 150));
    EXPECT_GE(now(), claimedAt + kDay);
    EXPECT_LE(now(), claimedAt + kDay + 1) << "within one step of the countdown";
    ui.seconds(0.5);  // the stamps come back one after another
    EXPECT_EQ(row(), (std::vector<Shows>{S, C, G, G, G, G, W}));
    EXPECT_TRUE(
        ui.active(kLeftColumn + "/Obj_Daily_Attendance_Check_Btn/Obj_Daily_Attendance_Check_Btn_Mark"))
        << "the left column was refreshed";

    // The second day grants one gold key and leaves the gems at the 100 from day 1.
    claim(2);
    EXPECT_EQ(goods(), (Goods{before.gems + 100, before.goldKeys + 1, before.scrolls}));
    EXPECT_EQ(row(), (std::vector<Shows>{S, S, T, G, G, G, W})) << "day 3 lost its gray for the countdown";
}

TEST_F(PopupDailyAttendanceTest, SevenClaimsGrantTheRunOnceAndLeaveNoClaimButton) {
    const Goods before = goods();
    open();
    for (int day = 1; day <= 7; ++day) {
        SCOPED_TRACE(day);
        // Fatal on purpose: if a day isn't claimable, the tap and the popup that should follow
        // make no sense, and neither do the later days.
        ASSERT_EQ(shows(day), C);
        claim(day);
        acquired().Exit();
        // Puts the clock exactly on the end of the 24 hours. The second that follows gives the
        // countdown a step in which to notice it.
        toNextClaim();
        ui.seconds(1);  // the countdown ends and rebuilds
    }
    EXPECT_EQ(profile().getDailyAttendanceReward(), 7);
    // Days 1, 4, 5 and 6 give 100 gems each, which makes 400; days 2 and 7 give one gold key each;
    // day 3 gives the 30 scrolls.
    EXPECT_EQ(goods(), (Goods{before.gems + 400, before.goldKeys + 2, before.scrolls + 30}));
    EXPECT_EQ(row(), std::vector<Shows>(7, S));
    EXPECT_FALSE(ui.active(kLeftColumn + "/Obj_Daily_Attendance_Check_Btn")) << "the run is over";

    close();
    // Opened directly, since the button in the left column is gone once the run is over.
    popup().Show();
    ui.seconds(1);
    EXPECT_EQ(row(), std::vector<Shows>(7, S));
}

TEST_F(PopupDailyAttendanceTest, ACountAtOrPastTheSevenListsOrBelowZeroGrantsNothing) {
    // Seven lists have the indexes 0 to 6, so 7 is the first count without a list. 8 and 1000 lie
    // further out, and -1 lies below the first.
    for (const int32_t count : {7, 8, 1000, -1}) {
        SCOPED_TRACE(count);
        // Two days back, so the 24-hour wait is over and can't be what refuses the claim; only the
        // count is left as the reason.
        const int64_t lastClaim = now() - 2 * kDay;
        profile().setDailyAttendanceReward(count);
        profile().setDailyAttendanceRewardTimer(lastClaim);
        popup().Show();
        ui.seconds(1);
        for (int day = 1; day <= 7; ++day) EXPECT_NE(shows(day), C) << day;
        const Goods before = goods();
        // Calls the cell's handler itself, because no cell offers a claim button to tap in this
        // state.
        cell(7).AttendanceRewardGet();  // pressed past any button
        ui.seconds(1);
        EXPECT_EQ(goods(), before);
        EXPECT_EQ(profile().getDailyAttendanceReward(), count);
        // The old claim time must stay too: a refused claim that wrote it would start a new wait.
        EXPECT_EQ(profile().getDailyAttendanceRewardTimer(), lastClaim);
        EXPECT_FALSE(ui.active("UI Root/PopUpAcheiveItem"));
        popup().Exit();
    }
}

TEST_F(PopupDailyAttendanceTest, AReopenedPopupRecoloursTheCellsTheLastBuildGrayed) {
    open();
    // Day 2 is never gray (a gold-key day), so it shows the colours the layout gives every cell.
    const std::vector<engine::Color> authored = colours(2), grayed = colours(4);
    ASSERT_EQ(shows(4), G);
    // If gray and normal colours were the same, the comparisons after reopening would pass without
    // proving a change.
    ASSERT_NE(grayed, authored);
    close();
    // A cloud restore brings three days claimed, the next one due.
    profile().setDailyAttendanceReward(3);
    // The last claim is two days old, so day 4 is claimable at once and shows its button, not a
    // countdown.
    profile().setDailyAttendanceRewardTimer(now() - 2 * kDay);
    open();
    EXPECT_EQ(row(), (std::vector<Shows>{S, S, S, C, G, G, W}));
    EXPECT_EQ(colours(4), authored) << "the claimable day has the layout's colours again";
    // Day 3 was gray in the first build as well and is now stamped, so a stamped cell has to get
    // its colours back just like the claimable one.
    EXPECT_EQ(colours(3), authored);
    close();
    // And back: the same cells gray as on the first opening.
    profile().setDailyAttendanceReward(0);
    open();
    EXPECT_EQ(row(), (std::vector<Shows>{C, W, G, G, G, G, W}));
    EXPECT_EQ(colours(4), grayed);
    EXPECT_EQ(colours(2), authored);
}

TEST_F(PopupDailyAttendanceTest, ClaimsRefusedByTheClockTheStartCheckOrTheDayChangeNothing) {
    std::vector<std::string> popups;  // the server client's popups, by message
    // Records the message and never calls the callback, so a test can tell a popup of the server
    // client from the fading message.
    ServerClientHooks::Get().PopUpOK = [&](const std::string&, const std::string& message,
                                           std::function<void()>) { popups.push_back(message); };
    QVServerAction& server = QVServerAction::Ins();
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::string message;  // the fading message; empty for none
        std::vector<std::string> popups;
    };
    const TD& td = TD::Ins();
    // Each refusal has its own sign: a lost clock gives the fading message, a missing start check
    // a popup, and a claim that is too early gives neither.
    const Case cases[] = {
        {"the server clock lost",
         [&] { ui.setServerClock(ui_harness::ServerClock::Disconnected); },
         engine::stripMarkup(td.NETWORK_ERROR_RETRY),
         {}},
        {"the start check not passed",
         [&] { server.IS_START_CHECKER_SUCCESS = false; },
         "",
         {td.SERVER_CHECK_VALIDATION_FAILED}},
        {"a second before 24 hours",
         [&] { profile().setDailyAttendanceRewardTimer(now() - kDay + 1); },
         "",
         {}},
    };
    // Opened once for all cases. The cells were built while day 1 was claimable, so the button is
    // still there when the third case moves the claim time.
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        popups.clear();
        const Goods before = goods();
        const int64_t timer = profile().getDailyAttendanceRewardTimer();
        ASSERT_EQ(shows(1), C);
        c.arrange();
        // Read again after arranging, because the third case sets the claim time itself. The claim
        // has to leave that value alone, not the one from before.
        const int64_t arranged = profile().getDailyAttendanceRewardTimer();
        claim(1);
        EXPECT_EQ(goods(), before);
        EXPECT_EQ(profile().getDailyAttendanceReward(), 0);
        EXPECT_EQ(profile().getDailyAttendanceRewardTimer(), arranged);
        EXPECT_EQ(shows(1), C) << "the button stays for a later try";
        EXPECT_FALSE(ui.active("UI Root/PopUpAcheiveItem"));
        // The text counts only while the message object is active; a hidden message is treated as
        // no message.
        EXPECT_EQ(SC_ErrorMessage::Ins().gameObject().activeSelf() ? SC_ErrorMessage::Ins().errorMessage : "",
                  c.message);
        EXPECT_EQ(popups, c.popups);
        ui.setServerClock(ui_harness::ServerClock::Connected);
        server.IS_START_CHECKER_SUCCESS = true;
        // The clock, the start check and the claim time are all put back whichever case ran, so
        // the next one begins with a claimable day 1.
        profile().setDailyAttendanceRewardTimer(timer);
        // Waits until the message is hidden again, or the next case would take it for its own.
        ui.seconds(3.5);  // the message fades
    }
    claim(1);
    EXPECT_EQ(profile().getDailyAttendanceReward(), 1) << "none of them used up the claim";
}

}  // namespace
