// The supply popup on the game's scene: what Show starts, the claim closed and
// open around the first whole hour, the timer text up to its 72-hour cap, the
// once-a-minute refresh, the cells gone with the popup, and the presses that
// claim nothing. Its claims against the local server are tested in
// tests/server/QVServerActionSupplyTest.cpp and tests/platform/QVADsSupplyClaimTest.cpp.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SCGlobal.h"
#include "engine/ui/UISprite.h"
#include "lobby/SC_ErrorMessage.h"
#include "shop/PopupSupplyTimerReward.h"
#include "support/SupplyPopupCells.h"
#include "support/TalentPanelFixture.h"

namespace {

using namespace testing_support;
using Record = SupplyRecord;

constexpr int64_t kHour = 3600;
constexpr int64_t kMinute = 60;

class SupplyPopupTest : public TalentPanelTest {
  protected:
    PopupSupplyTimerReward& popup() const { return ui.get<PopupSupplyTimerReward>(kSupplyPopup); }
    // A supply talent at this level whose supply time lies `age` seconds back.
    void supplyAged(int32_t level, int64_t age) {
        // The supply time is set relative to now, so a negative age puts it in the future, as when
        // the clock has been turned back.
        profile().setUserTalentSupply(level);
        profile().setSupplyTimer(SCGlobal::getTimeNowSec() - age);
    }
    std::string text(const std::string& labelPair) const {
        // Each caption is a parent node with the visible label as its child "Text", so callers
        // name only the parent.
        return ui.labelText(kSupplyPopup + "/" + labelPair + "/Text");
    }
    std::string adButton() const {
        return text("Grid_Button/Button_Ads_Reward_Get/Label_Button_Supply_Time_Ads_Reward_Get");
    }
    std::string plainButton() const {
        return text("Grid_Button/Button_Reward_Get/Label_Button_Supply_Time_Reward_Get");
    }
    // Three signs have to agree: the white background, the ad icon and an hour count other than 0.
    // The icon is the answer returned. An hour count of -1 also counts as open, since only 0
    // closes the claim.
    bool claimOpen() const {
        const engine::Color bg = ui.get<engine::UISprite>(kSupplyPopup +
                                                          "/Grid_Button/Button_Ads_Reward_Get/"
                                                          "Sprite_Button_BG")
                                     .color;
        const bool icon = ui.activeSelf(kSupplyPopup + "/Grid_Button/Button_Ads_Reward_Get/Obj_Ads_Icon");
        EXPECT_EQ(bg == engine::Color({1, 1, 1, 1}), icon) << "white with the ad icon, gray without";
        EXPECT_EQ(popup().supplyHour != 0, icon);
        return icon;
    }
};

// A stored time of -1 means the supply has not started. At talent level 0 Show leaves it so; at
// level 1 it writes the current time.
TEST_F(SupplyPopupTest, ShowStartsASupplyThatNeverStartedOnlyWithTheSupplyTalent) {
    const TD& td = TD::Ins();
    profile().setSupplyTimer(-1);
    profile().setUserTalentSupply(0);
    popup().Show();
    EXPECT_EQ(profile().getSupplyTimer(), -1);
    popup().Exit();

    profile().setUserTalentSupply(1);
    popup().Show();
    ui.frames(1);
    EXPECT_EQ(profile().getSupplyTimer(), SCGlobal::getTimeNowSec());
    EXPECT_TRUE(ui.active(kSupplyPopup));
    EXPECT_EQ(SupplyPreview(popup()), (std::vector<Record>{{DB_Item::ITEM_TYPE_COIN, 0}}));
    EXPECT_FALSE(claimOpen());
    EXPECT_EQ(adButton(), td.TIME_REMAINING + "[B]01" + td.HOUR + "00" + td.MINUTE + "00" + td.SECOND)
        << "an hour to go";
    EXPECT_EQ(plainButton(), "");
    EXPECT_EQ(text("Label_Supply_Time_Reward_Title"), "[B]" + td.USER_TALENT_SUPPLY_REWARD_TIME);
    EXPECT_EQ(text("Rate_Coin/Label_Button_Supply_Time_Reward_Coin"), "[b]5/" + td.MINUTE);
    EXPECT_EQ(text("Rate_Scroll/Label_Button_Supply_Time_Reward_Scroll"), "[B]" + td.RANDOM);

    // A started supply is left as it is.
    supplyAged(1, 600);
    const int64_t started = profile().getSupplyTimer();
    popup().Show();
    ui.frames(1);
    EXPECT_EQ(profile().getSupplyTimer(), started);
    // 600 seconds have passed, so 3600 - 600 = 3000 seconds remain: 50 minutes and 0 seconds. The
    // hour part is left out when it is zero.
    EXPECT_EQ(adButton(), td.TIME_REMAINING + "[B]50" + td.MINUTE + "00" + td.SECOND);
}

TEST_F(SupplyPopupTest, TheClaimOpensFromTheFirstWholeHourAndTheTimerStopsAtSeventyTwoHours) {
    const TD& td = TD::Ins();
    const std::string total = td.USER_TALENT_SUPPLY_REWARD_TIMER_TOTAL_TIME + " ";
    struct Case {
        const char* name;
        int64_t age;
        bool open;
        std::string timer;
    };
    const Case cases[] = {
        {"a second short of the hour", kHour - 1, false, "00:59:59"},
        {"the hour", kHour, true, "01:00:00"},
        {"hours, minutes and seconds", 26 * kHour + 2 * kMinute + 3, true, "26:02:03"},
        {"a second short of the cap", 72 * kHour - 1, true, "71:59:59"},
        {"the cap", 72 * kHour, true, "72:00:00"},
        {"past the cap", 100 * kHour, true, "72:00:00"},
        // Kept so: a clock behind the supply time counts a negative time, and a
        // whole negative hour opens a claim that grants nothing.
        {"a clock less than an hour behind", -(kHour - 1), false, "00:-59:-59"},
        {"a clock an hour behind", -kHour, true, "-01:00:00"},
    };
    // In the two negative cases the hour count decides: -3599 seconds hold no whole hour, so the
    // count is 0 and the claim stays closed, while -3600 give -1 and open it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        supplyAged(9, c.age);
        popup().Show();
        ui.frames(1);
        EXPECT_EQ(text("Label_Supply_Time_Reward_Timer"), total + c.timer);
        // The shadow is a label of its own and must carry the same text as the one in front.
        EXPECT_EQ(ui.labelText(kSupplyPopup + "/Label_Supply_Time_Reward_Timer/Shadow"), total + c.timer);
        EXPECT_EQ(claimOpen(), c.open);
        // While the claim is closed the plain button has no caption; the time left stands on the
        // ad button.
        EXPECT_EQ(plainButton(), c.open ? "[u]" + td.GET : "");
        if (c.open) {
            EXPECT_EQ(adButton(), td.SUPPLY_ADS_REWARD_GET);
        }
        if (c.age <= 0) {
            EXPECT_EQ(SupplyPreview(popup()), (std::vector<Record>{{DB_Item::ITEM_TYPE_COIN, 0}}))
                << "nothing accrued";
        }
        // Closed after each case, so the next Show builds the popup from the new age.
        popup().Exit();
    }

    // The coins stop growing at the cap as the timer does.
    supplyAged(9, 72 * kHour);
    popup().Show();
    const std::vector<Record> atCap = SupplyPreview(popup());
    // 72 hours are 4320 minutes, and level 9 earns 23 coins a minute, which makes 99360 coins.
    EXPECT_EQ(atCap.front(), (Record{DB_Item::ITEM_TYPE_COIN, 23 * 4320}));
    supplyAged(9, 90 * kHour);
    // Init fills the open popup again from the changed supply time, without a new Show.
    popup().Init();
    // The whole preview is compared, so other goods may not grow past the cap any more than the
    // coins.
    EXPECT_EQ(SupplyPreview(popup()), atCap);
}

TEST_F(SupplyPopupTest, TheSupplyLevelTenReadsTheRatesOfLevelNine) {
    supplyAged(10, 2 * kHour);
    popup().Show();
    EXPECT_EQ(text("Rate_Coin/Label_Button_Supply_Time_Reward_Coin"), "[b]23/" + TD::Ins().MINUTE);
    // Two hours are 120 minutes at 23 coins, so 2760, the same as level 9 would give.
    EXPECT_EQ(SupplyPreview(popup()).front(), (Record{DB_Item::ITEM_TYPE_COIN, 23 * 120}));
}

TEST_F(SupplyPopupTest, ThePreviewRefreshesOnceAMinuteAndTheCellsGoWithThePopup) {
    // The extra 10 seconds place the start inside minute 120. After 30 more it stands at 40
    // seconds, still the same minute; after another 25 it stands at 65, in minute 121.
    supplyAged(3, 2 * kHour + 10);
    popup().Show();
    ui.frames(1);
    // Read after Show has filled the popup, so only later refreshes are counted.
    const int32_t inits = popup().initCount;
    EXPECT_EQ(SupplyPreview(popup()).front().amount, 8 * 120);
    ui.seconds(30);
    EXPECT_EQ(popup().initCount, inits) << "the same minute";
    ui.seconds(25);
    // Exactly one more: a popup that refreshed on every frame or every second would be far beyond
    // it.
    EXPECT_EQ(popup().initCount, inits + 1) << "the next minute";
    EXPECT_EQ(SupplyPreview(popup()).front().amount, 8 * 121);

    popup().Exit();
    ui.frames(1);
    const std::string grid = kSupplyPopup + "/Grid_AcheivementItemList";
    EXPECT_EQ(ui.find(grid).childCount(), 0u) << "the cells went with the popup";
    popup().Show();
    // Show builds the cells again by itself. The clock is still within minute 121, so the coins
    // are 8 * 121 = 968 as before closing.
    EXPECT_EQ(SupplyPreview(popup()).front().amount, 8 * 121) << "and come back with it";
}

TEST_F(SupplyPopupTest, PressesThatCannotClaimChangeNothingAndLeaveTheButtonsWorking) {
    const TD& td = TD::Ins();
    // Three hours are enough to open the claim, so the refusals below come from the server clock
    // and the start check and not from the supply time.
    supplyAged(5, 3 * kHour);
    popup().Show();
    ui.frames(1);
    const std::vector<Record> shown = SupplyPreview(popup());
    const int32_t coins = profile().getCoin();

    // A disconnected server clock: the retry message, nothing else.
    ui.setServerClock(ui_harness::ServerClock::Disconnected);
    for (const char* press : {"Button_Reward_Get", "Button_Ads_Reward_Get"}) {
        SCOPED_TRACE(press);
        // Emptied before each press, so the second button has to raise the message itself and
        // can't pass on the text left by the first.
        SC_ErrorMessage::Ins().errorMessage.clear();
        ui.tap(kSupplyPopup + "/Grid_Button/" + press);
        EXPECT_EQ(SC_ErrorMessage::Ins().errorMessage, td.NETWORK_ERROR_RETRY);
        // The message has just been started with 3 seconds; the tolerance allows for the frame
        // time that passes during the tap.
        EXPECT_NEAR(SC_ErrorMessage::Ins().showTImer, 3.0f, 0.05f);
        // The flag must be down again after a refusal, so that the next button press is taken up.
        EXPECT_FALSE(popup().isPressGet);
        EXPECT_EQ(SupplyPreview(popup()), shown);
    }

    // No accepted start check: the server client sends nothing, and the popup is
    // back with its cells and its presses free.
    ui.setServerClock(ui_harness::ServerClock::Connected);
    ui.tap(kSupplyPopup + "/Grid_Button/Button_Reward_Get");
    ui.frames(2);
    EXPECT_FALSE(popup().isPressGet);
    EXPECT_EQ(SupplyPreview(popup()), shown);
    EXPECT_EQ(profile().getCoin(), coins);

    // Closed, a press is ignored without a message.
    supplyAged(5, 10);
    popup().Init();
    ui.frames(1);
    // Removes the retry message from the first part, so a text found below could only come from
    // these two presses.
    SC_ErrorMessage::Ins().errorMessage.clear();
    ui.tap(kSupplyPopup + "/Grid_Button/Button_Reward_Get");
    ui.tap(kSupplyPopup + "/Grid_Button/Button_Ads_Reward_Get");
    EXPECT_TRUE(SC_ErrorMessage::Ins().errorMessage.empty());
    EXPECT_FALSE(popup().isPressGet);
}

}  // namespace
