// Given the shop open on its treasure boxes, when the player presses a box
// button, then the opening is priced by its box kind (free on a timer, a key
// when one is owned, else gems with a confirmation), re-opens climb the gem
// price ladder, and a refused opening (the clock disconnected, the start check
// failed) opens nothing and keeps the free box.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "ShopFixture.h"
#include "catalogue/DB_Item.h"
#include "core/AcheiveItem.h"
#include "core/QVConfig.h"
#include "core/SCGlobal.h"
#include "core/TD.h"
#include "engine/TextFormat.h"
#include "engine/ui/Markup.h"
#include "lobby/UIManagerMain.h"
#include "platform/QVADs.h"
#include "shop/PopUpMainShopGacha.h"

namespace {

using D = DB_Item;
using Q = QVConfig;
using namespace shop_testing;
using ui_harness::ServerClock;

const std::string kNormalButton = kBox + "/Card_Basic/Button_Open";
// The paid button hangs under the Free holder, so it is there to be pressed while the free box
// shows. It lets a player pay for a box without using up the free one.
const std::string kPaidButton = kBox + "/Card_Basic/Normal_TreaseureBox/Free/Button_Open_Paid";
const std::string kPremiumButton = kBox + "/Card_Primium/Button_Open";
const std::string kTenButton = kBox + "/Card_Primium10/Button_Open";

class ShopBoxesTest : public ShopTest {
  protected:
    void SetUp() override {
        ShopTest::SetUp();
        // Enough gems for every opening in a test, so no gem opening here is refused for want of
        // them. It follows the base SetUp, which has to prepare the fixture first.
        profile().setGem(100000);
    }
    // The box tab, with the clock connected again after a refresh the last press
    // started (no server answers here, so it ends disconnected).
    void openBoxes() {
        // The pending refresh has to finish before the clock is set to connected; in the other
        // order its failure would arrive afterwards and disconnect the clock again.
        ui.frames(5);
        ui.setServerClock(ServerClock::Connected);
        // Goes through the main tab so that the shop is entered anew. The table tests count on the
        // previous gacha screen being gone after this, as they expect it hidden until the next
        // opening starts.
        UIManagerMain::Ins()->PressTabButton_Main();
        openTab("Tap_Box");
        ui.frames(1);  // the box states follow the timers
    }
    bool gachaShown() const { return ui.active(kGacha); }
    static int64_t now() { return SCGlobal::getTimeNowSec(); }
    // Free timers that are not due, so a restart shows.
    void timersNotDue() {
        profile().setGachaNormalFreeTimer(1000);
        profile().setGachaPrimiumFreeTimer(1000);
    }
};

// Calls OpenGachaBox with the kind itself, bypassing the buttons, so each row checks one kind's
// price, event, timer and follow-up kind without the choice between free, key and gems.
TEST_F(ShopBoxesTest, EveryBoxKindIsPricedLoggedAndStartedByItsRow) {
    enum class Timer { None, Normal, Premium };
    // Must differ from every follow-up kind in the table, or a row that wrongly wrote gachaType
    // could go unnoticed.
    constexpr int32_t kLeft = 4242;  // a gachaType the row leaves as it is
    struct Case {
        int32_t kind;
        int32_t costCode, cost;
        Timer restarts;
        int32_t gachaTypeAfter;
        bool confirmation;
        const char* event;
    };
    // The 10008 to 10010 and 10100 values are the kinds a re-open will use. A normal gem opening
    // leaves 10008, its 50-gem re-open; a premium one leaves 10009 (280 gems), which in turn
    // leaves 10010 (260 gems), and that one stays. The ten-box opening leaves 10100, itself.
    const Case cases[] = {
        {D::ITEM_TYPE_NORMAL_GACHA_FREE, D::ITEM_TYPE_GEM, 0, Timer::Normal, kLeft, false,
         "GACHA_NORMAL_FREE"},
        {D::ITEM_TYPE_NORMAL_GACHA_KEY, D::ITEM_TYPE_SILVER_KEY, 1, Timer::None, kLeft, false,
         "GACHA_NORMAL_KEY"},
        {D::ITEM_TYPE_NORMAL_GACHA_GEM, D::ITEM_TYPE_GEM, 60, Timer::None, 10008, true,
         "GACHA_NORMAL_DIAMOND"},
        {D::ITEM_TYPE_PRIMIUM_GACHA_FREE, D::ITEM_TYPE_GEM, 0, Timer::Premium, kLeft, false,
         "GACHA_PREMIUM_FREE"},
        {D::ITEM_TYPE_PRIMIUM_GACHA_KEY, D::ITEM_TYPE_GOLD_KEY, 1, Timer::None, kLeft, false,
         "GACHA_PREMIUM_KEY"},
        {D::ITEM_TYPE_PRIMIUM_GACHA_GEM, D::ITEM_TYPE_GEM, 300, Timer::None, 10009, true,
         "GACHA_PREMIUM_DIAMOND"},
        {D::ITEM_TYPE_RE_OPEN_NORMAL_GACHA_GEM, D::ITEM_TYPE_GEM, 50, Timer::None, kLeft, false,
         "GACHA_NORMAL_DIAMOND_REOPEN"},
        {D::ITEM_TYPE_RE_OPEN_PRIMIUM_GACHA_GEM, D::ITEM_TYPE_GEM, 280, Timer::None, 10010, false,
         "GACHA_PREMIUM_DIAMOND_REOPEN"},
        {D::ITEM_TYPE_RE_RE_OPEN_PRIMIUM_GACHA_GEM, D::ITEM_TYPE_GEM, 260, Timer::None, kLeft, false,
         "GACHA_PREMIUM_DIAMOND_RE_REOPEN"},
        {D::ITEM_TYPE_PRIMIUM_10_GACHA_GEM, D::ITEM_TYPE_GEM, 2600, Timer::None, 10100, true,
         "GACHA_PREMIUM_DIAMIND_10_TIMES"},
    };
    // Without its popup the shop only hands the opening over: what it priced stays to be seen.
    const engine::Ref<PopUpMainShopGacha> popup = shop().popUpMainShopGacha;
    shop().popUpMainShopGacha = nullptr;
    profile().setSilverKey(5);
    profile().setGoldKey(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        openBoxes();
        // Done again for each row because a free row restarts one of the timers, and the moments
        // read just below are what the other rows must leave in place.
        timersNotDue();
        const int64_t normalTimer = profile().getGachaNormalFreeTimer();
        const int64_t premiumTimer = profile().getGachaPrimiumFreeTimer();
        shop().gachaType = kLeft;

        shop().OpenGachaBox(c.kind);
        // A reference to the shop's own member, so the checks read what OpenGachaBox wrote. The
        // cost is set before any confirmation, which is why it can be checked ahead of pressOk().
        const AcheiveItem& cost = shop().targetConsumeItem;
        EXPECT_EQ(cost.acheiveItemType, D::ITEM_TYPE_OLD_ACHIVEMENT);
        EXPECT_EQ(cost.acheiveItemSubType, c.costCode);
        EXPECT_EQ(cost.value, c.cost);
        EXPECT_EQ(shop().gachaType, c.gachaTypeAfter);
        // Exactly one event, logged by the opening itself: rows with a confirmation already have
        // it before OK is pressed.
        EXPECT_EQ(newEvents(), std::vector<std::string>{c.event});
        EXPECT_EQ(dialogShown(), c.confirmation);
        EXPECT_EQ(gachaShown(), !c.confirmation) << "started at once, or only after the confirmation";
        if (c.confirmation) {
            EXPECT_EQ(ui.labelText(kDialog + "/Label_PopupMessage"),
                      engine::Format(TD::Ins().GEM_CONSUME_PURCHASE, c.cost));
            pressOk();
            EXPECT_TRUE(gachaShown());
        }
        // A free row moves its own timer to a full waiting time from now and leaves the other
        // box's timer alone; key and gem rows move neither.
        EXPECT_EQ(profile().getGachaNormalFreeTimer(),
                  c.restarts == Timer::Normal ? now() + Q::ITEM_GACHA_NORMAL_FREE_TIME : normalTimer);
        EXPECT_EQ(profile().getGachaPrimiumFreeTimer(),
                  c.restarts == Timer::Premium ? now() + Q::ITEM_GACHA_PRIMIUM_FREE_TIME : premiumTimer);
        // Payment is the popup's part, and the shop has none here. In the button tests below,
        // where the popup is in place, the same openings do take gems and keys.
        EXPECT_EQ(profile().getGem(), 100000) << "the shop pays nothing itself";
        EXPECT_EQ(profile().getSilverKey(), 5);
    }

    // Besides -1 and 0, these include the numbers bordering on valid kinds: 10007 and 10011 around
    // the re-open kinds, and 10101 just past the ten-box kind. A range check in place of exact
    // kinds would let some through.
    for (const int32_t unknown : {-1, 0, 10002, 10007, 10011, 10101}) {
        SCOPED_TRACE(unknown);
        openBoxes();
        timersNotDue();
        const int64_t normalTimer = profile().getGachaNormalFreeTimer();
        shop().gachaType = kLeft;
        // A recognisable earlier cost: its value of 3 must survive, which shows that a refused
        // kind leaves the previous price unwritten.
        shop().targetConsumeItem = AcheiveItem(1, 2, 3);
        shop().OpenGachaBox(unknown);
        EXPECT_EQ(message(), "Error Gacha Order");
        EXPECT_EQ(shop().gachaType, kLeft);
        EXPECT_EQ(shop().targetConsumeItem.value, 3);
        EXPECT_TRUE(newEvents().empty());
        EXPECT_FALSE(dialogShown());
        EXPECT_FALSE(gachaShown());
        EXPECT_EQ(profile().getGachaNormalFreeTimer(), normalTimer);
    }
    // Checks in this test are all EXPECTs, so a failure does not leave early and this line is
    // still reached.
    shop().popUpMainShopGacha = popup;
}

TEST_F(ShopBoxesTest, TheBoxButtonsOpenFreeWhenDueElseWithAKeyWhenOneIsOwnedElseWithGems) {
    struct Case {
        const char* name;
        const std::string* button;
        bool normalDue, premiumDue;
        int32_t silverKeys, goldKeys;
        const char* event;  // the kind opened, by its event
        bool confirmation;
        int32_t gemsPaid, silverKeysPaid, goldKeysPaid, boxes;
    };
    // Each row gives the player more than one way to pay where that matters. "normal due" owns a
    // silver key but spends none, the paid button takes the key although the free box is due, and
    // "ten boxes" ignores both keys and takes 2600 gems. A due premium box is not in the table, as
    // it waits for a clock refresh and has its own test.
    const Case cases[] = {
        {"normal due", &kNormalButton, true, false, 1, 0, "GACHA_NORMAL_FREE", false, 0, 0, 0, 1},
        {"normal, a key", &kNormalButton, false, false, 1, 0, "GACHA_NORMAL_KEY", false, 0, 1, 0, 1},
        {"normal, no key", &kNormalButton, false, false, 0, 0, "GACHA_NORMAL_DIAMOND", true, 60, 0, 0, 1},
        {"paid while due, a key", &kPaidButton, true, false, 1, 0, "GACHA_NORMAL_KEY", false, 0, 1, 0, 1},
        {"paid while due, no key", &kPaidButton, true, false, 0, 0, "GACHA_NORMAL_DIAMOND", true, 60, 0, 0,
         1},
        {"premium, a key", &kPremiumButton, false, false, 0, 1, "GACHA_PREMIUM_KEY", false, 0, 0, 1, 1},
        {"premium, no key", &kPremiumButton, false, false, 0, 0, "GACHA_PREMIUM_DIAMOND", true, 300, 0, 0, 1},
        {"ten boxes", &kTenButton, false, false, 1, 1, "GACHA_PREMIUM_DIAMIND_10_TIMES", true, 2600, 0, 0,
         10},
    };
    const std::string hint = kTaps + "/Tap_Box/Obj_Taps/Mark_Box";
    // Checked before the first opening, so that its absence after every row is known to come from
    // opening a box.
    EXPECT_TRUE(ui.activeSelf(hint));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        profile().setGachaNormalFreeTimer(c.normalDue ? 0 : 1000);
        profile().setGachaPrimiumFreeTimer(c.premiumDue ? 0 : 1000);
        profile().setSilverKey(c.silverKeys);
        profile().setGoldKey(c.goldKeys);
        // Comes after the timers and keys are set, so the buttons on show already match the row
        // when one is tapped.
        openBoxes();
        // Read again for each row, since earlier rows have spent gems and added items; the checks
        // are on the differences.
        const int32_t gems = profile().getGem();
        const size_t items = inventory();

        ui.tap(*c.button);
        EXPECT_EQ(newEvents(), std::vector<std::string>{c.event});
        EXPECT_EQ(dialogShown(), c.confirmation);
        if (c.confirmation) {
            EXPECT_EQ(inventory(), items) << "nothing before the confirmation";
            pressOk();
        }
        EXPECT_TRUE(ui.active(kGacha));
        EXPECT_EQ(inventory(), items + static_cast<size_t>(c.boxes));
        EXPECT_EQ(profile().getGem(), gems - c.gemsPaid);
        EXPECT_EQ(profile().getSilverKey(), c.silverKeys - c.silverKeysPaid);
        EXPECT_EQ(profile().getGoldKey(), c.goldKeys - c.goldKeysPaid);
        EXPECT_FALSE(ui.activeSelf(hint)) << "the box tab's hint goes with the first opening";
    }
}

// The press and the opening are two steps: the tap starts a clock refresh, and PrimiumFreeGacha()
// runs when it ends and decides again whether the box is due.
TEST_F(ShopBoxesTest, ADuePremiumBoxOpensOnlyWhenTheRefreshedClockFindsItDue) {
    profile().setGachaPrimiumFreeTimer(0);
    openBoxes();
    const size_t items = inventory();
    ui.tap(kPremiumButton);
    EXPECT_EQ(QVServerAction::TIME_SERVER_STATUS, -1) << "the clock is being refreshed";
    EXPECT_TRUE(newEvents().empty());
    EXPECT_EQ(inventory(), items) << "nothing opens before the refresh";

    // The refresh's completion, on a connected clock.
    ui.setServerClock(ServerClock::Connected);
    // No server answers in this harness, so the completion is called by hand, once the clock has
    // been put back to connected.
    shop().PrimiumFreeGacha();
    EXPECT_EQ(newEvents(), std::vector<std::string>{"GACHA_PREMIUM_FREE"});
    EXPECT_EQ(inventory(), items + 1);
    EXPECT_EQ(profile().getGachaPrimiumFreeTimer(), now() + Q::ITEM_GACHA_PRIMIUM_FREE_TIME);

    // A completion that finds the box no longer due opens nothing.
    shop().PrimiumFreeGacha();
    EXPECT_TRUE(newEvents().empty());
    EXPECT_EQ(inventory(), items + 1);
}

TEST_F(ShopBoxesTest, TheAdStepOffersTheFreeNormalBoxOnlyWhenTheRefreshedClockPassedTheTimer) {
    profile().setAdFree(Q::AD_FREE_PURCHASED);  // the ad's reward comes at once, with no video
    profile().setGachaNormalFreeTimer(0);
    openBoxes();
    const size_t items = inventory();
    // With the box due, the tap opens it straight away. The exact match on one event also rules
    // out an ad's start event.
    ui.tap(kNormalButton);
    EXPECT_EQ(newEvents(), std::vector<std::string>{"GACHA_NORMAL_FREE"})
        << "the free box opens without an ad";
    EXPECT_EQ(inventory(), items + 1);

    // The refresh's completion finds the timer a day ahead: no ad. (No server
    // answers the refresh here; its completion is called as a good answer would.)
    ui.frames(5);
    ui.setServerClock(ServerClock::Connected);
    shop().ShowRewardAds();
    ui.seconds(0.5);
    EXPECT_TRUE(newEvents().empty());
    EXPECT_EQ(inventory(), items + 1);

    // Once the clock reaches the timer the ad is offered, and its reward opens the free box.
    ui.wallClock().advance(static_cast<double>(Q::ITEM_GACHA_NORMAL_FREE_TIME));
    shop().ShowRewardAds();
    ui.seconds(0.5);
    const std::vector<std::string> events = newEvents();
    // front() on an empty vector is undefined, so the test must stop here if nothing was logged.
    ASSERT_FALSE(events.empty());
    // The ad's start event has to come first, while the box's event is searched for anywhere in
    // the list, because the ad may log more of its own in between.
    EXPECT_EQ(events.front(), QVADs::EventsOf(QVADs::RewardedAd_Reward::BasicGacha).start);
    EXPECT_NE(std::find(events.begin(), events.end(), "GACHA_NORMAL_FREE"), events.end());
    EXPECT_EQ(inventory(), items + 2);
    EXPECT_EQ(profile().getGachaNormalFreeTimer(), now() + Q::ITEM_GACHA_NORMAL_FREE_TIME);

    // Disconnected, the step refuses with the network text.
    ui.wallClock().advance(static_cast<double>(Q::ITEM_GACHA_NORMAL_FREE_TIME));
    ui.setServerClock(ServerClock::Disconnected);
    shop().ShowRewardAds();
    ui.seconds(0.5);
    // Messages are compared without markup: the catalogue text may carry tags that the shown
    // message no longer has.
    EXPECT_EQ(message(), engine::stripMarkup(TD::Ins().NETWORK_ERROR_RETRY));
    EXPECT_TRUE(newEvents().empty());
    EXPECT_EQ(inventory(), items + 2);
}

TEST_F(ShopBoxesTest, RepeatedOpeningsClimbTheGemLadderAndAFreshPressStartsItAgain) {
    // With a free box due, a fresh press would open it for nothing, so both timers are set ahead
    // to bring the ladder's gem prices into play.
    profile().setGachaNormalFreeTimer(1000);
    profile().setGachaPrimiumFreeTimer(1000);
    struct Step {
        const std::string* fresh;  // a box button; null: the re-open of the current kind
        bool confirmation;
        int32_t price;
    };
    // A re-open costs 50 however often it is repeated; pressing the box button again asks for
    // confirmation and returns to 60.
    const std::vector<Step> normal = {{&kNormalButton, true, 60},
                                      {nullptr, false, 50},
                                      {nullptr, false, 50},
                                      {&kNormalButton, true, 60},
                                      {nullptr, false, 50}};
    // The premium price falls twice, 300 to 280 to 260, and then stays at 260 until a fresh press
    // starts again at 300.
    const std::vector<Step> premium = {{&kPremiumButton, true, 300},
                                       {nullptr, false, 280},
                                       {nullptr, false, 260},
                                       {nullptr, false, 260},
                                       {&kPremiumButton, true, 300}};
    // Ten boxes have no cheaper re-open: repeating costs the full 2600 and asks for confirmation
    // again.
    const std::vector<Step> ten = {
        {&kTenButton, true, 2600}, {nullptr, true, 2600}, {&kTenButton, true, 2600}};
    for (const auto* ladder : {&normal, &premium, &ten}) {
        for (const Step& step : *ladder) {
            SCOPED_TRACE(step.price);
            const int32_t gems = profile().getGem();
            if (step.fresh) {
                // Done for fresh presses alone. A re-open has to follow directly on the opening
                // before it, with the shop and its gachaType as that opening left them.
                openBoxes();
                ui.tap(*step.fresh);
            } else {
                // gachaType is what carries the ladder along: each opening leaves the kind for the
                // next, so passing it back in moves one step down in price.
                shop().OpenGachaBox(shop().gachaType);  // the gacha popup's re-open button
            }
            EXPECT_EQ(dialogShown(), step.confirmation);
            if (step.confirmation) pressOk();
            EXPECT_EQ(profile().getGem(), gems - step.price);
        }
    }
}

TEST_F(ShopBoxesTest, ADueFreeBoxRefusedByTheClockOrTheStartCheckOpensNothingAndKeepsItsTimer) {
    const std::string network = engine::stripMarkup(TD::Ins().NETWORK_ERROR_RETRY);
    struct Case {
        const char* name;
        const std::string* button;
        bool disconnected, startCheckPassed;
    };
    const Case cases[] = {
        {"normal, disconnected", &kNormalButton, true, true},
        {"premium, disconnected", &kPremiumButton, true, true},
        {"normal, start check failed", &kNormalButton, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openBoxes();
        const int64_t normalTimer = profile().getGachaNormalFreeTimer();
        const int64_t premiumTimer = profile().getGachaPrimiumFreeTimer();
        // If the boxes were not due, a press would take the key or gem path and the refusal would
        // not be tested. Since a refusal keeps the timers, the boxes are still due in the
        // following rows.
        ASSERT_LE(normalTimer, now());
        ASSERT_LE(premiumTimer, now());
        QVServerAction& server = QVServerAction::Ins();
        server.IS_START_CHECKER_SUCCESS = c.startCheckPassed;
        // The count is kept by a shared object and may already be above zero, so the check below
        // looks at its increase.
        const int gatePopups = server.iServerVailidationFailedPopUpCnt;
        // Has to follow openBoxes(), which sets the clock to connected.
        if (c.disconnected) ui.setServerClock(ServerClock::Disconnected);
        const size_t items = inventory();

        ui.tap(*c.button);
        // Leaves a refresh started by the press time to end before checking that nothing was
        // opened.
        ui.frames(5);
        EXPECT_FALSE(ui.active(kGacha));
        EXPECT_EQ(inventory(), items);
        EXPECT_EQ(profile().getGachaNormalFreeTimer(), normalTimer) << "the free box is kept";
        EXPECT_EQ(profile().getGachaPrimiumFreeTimer(), premiumTimer);
        if (c.disconnected) {
            EXPECT_EQ(message(), network);
        }
        // The failed start check shows its own popup, once; a lost connection shows the network
        // message and leaves this count unchanged.
        EXPECT_EQ(server.iServerVailidationFailedPopUpCnt, gatePopups + (c.startCheckPassed ? 0 : 1));
        // The flag lives in a singleton, so a false left behind would make later rows and tests
        // refuse their openings too.
        server.IS_START_CHECKER_SUCCESS = true;
        // Called to empty the list, so events of one row are not carried into a later look.
        newEvents();
    }
}

}  // namespace
