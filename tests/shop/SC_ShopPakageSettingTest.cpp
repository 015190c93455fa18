// Given the shop's package tab, the chapter-limited package shows only while the
// open chapter has caught up with the purchases and never after the ninth, the
// daily packs show while open today and return on a new server day, a buy press
// only starts its product (the goods come with the store's delivery), and the
// free pack is taken through a rewarded ad whose every ending closes its spinner.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "PakageFixture.h"
#include "catalogue/DB_Item.h"
#include "core/QVConfig.h"
#include "core/TD.h"
#include "engine/ui/UILabel.h"
#include "platform/QVADs.h"
#include "platform/SimulatedAdNetwork.h"

namespace {

using D = DB_Item;
using Q = QVConfig;
using namespace shop_testing;

constexpr int32_t OPEN = Q::PAKAGE_DONT_PURCHASED, TAKEN = Q::PAKAGE_PURCHASED;

// The seven kinds of upgrade scroll, which random scrolls are drawn into.
int64_t Scrolls(DB_PlayerGameData& p) {
    return int64_t{p.getUser_Scroll_Weapon()} + p.getUser_Scroll_Armor() + p.getUser_Scroll_Ring() +
           p.getUser_Scroll_Helmet() + p.getUser_Scroll_Bracelet() + p.getUser_Scroll_Necklace() +
           p.getUser_Scroll_Sub_Weapon();
}

TEST_F(PakageTest, TheChapterPackageWaitsForTheOpenChapterAndEndsAfterTheNinth) {
    struct Row {
        int32_t bought, openChapter;
        bool offered;
    };
    const Row rows[] = {{0, 0, true}, {1, 0, false}, {3, 2, false}, {3, 3, true},
                        {8, 8, true}, {8, 30, true}, {9, 9, false}, {9, 30, false}};
    const TD& td = TD::Ins();
    setDaily(TAKEN, TAKEN, TAKEN);
    for (const Row& row : rows) {
        SCOPED_TRACE("bought " + std::to_string(row.bought) + ", open chapter " +
                     std::to_string(row.openChapter));
        profile().setEventPackageBuyCount(row.bought);
        profile().setOpenChapter(row.openChapter);
        openPakages();
        const std::vector<SC_Pakage*> shown = cells();
        ASSERT_EQ(shown.size(), row.offered ? 1u : 0u);
        if (!row.offered) continue;
        const SC_Pakage& cell = *shown[0];
        const auto n = static_cast<size_t>(row.bought);
        EXPECT_EQ(cell.targetPakage.pakageName, td.MENU_SHOP_EVENT_TITLE);
        EXPECT_EQ(cell.Label_CashPrice->text, TD::GetPriceString(D::ITEM_PACKAGE_SALE_PRICE[n]));
        EXPECT_EQ(cell.targetPakage.pakageList.size(), D::GET_ITEM_CHAPTER_LIMITED_PAKAGE_LIST()[n].size());
        // A purchase the player cancels grants nothing; the page, rebuilt at the
        // press, offers the same package again.
        const int32_t rebuilt = page().rebuilds;
        const int32_t gems = profile().getGem();
        store->dialog.push_back(
            SimulatedStoreService::DialogAnswer::Fail(PurchaseFailureReason::UserCancelled));
        buy(cell);
        ui.seconds(1.5);  // the cancel's message
        ASSERT_TRUE(ui.active("UI Root/UI_POPUP"));
        ui.tap("UI Root/UI_POPUP/gridButtons/Button_OK");
        EXPECT_EQ(started(), std::vector<std::string>{"package_limited_0" + std::to_string(n + 1)});
        EXPECT_EQ(page().rebuilds, rebuilt + 1) << "rebuilt right after the press";
        EXPECT_EQ(profile().getGem(), gems) << "no goods from the press";
        EXPECT_EQ(profile().getEventPackageBuyCount(), row.bought);
        ASSERT_EQ(cells().size(), 1u);

        const int deliveries = store->deliveries;
        buy(*cells()[0]);
        ASSERT_TRUE(delivered(deliveries + 1));
        EXPECT_EQ(started(), std::vector<std::string>{"package_limited_0" + std::to_string(n + 1)});
        EXPECT_GT(profile().getGem(), gems);
        EXPECT_EQ(profile().getEventPackageBuyCount(), row.bought + 1) << "granted on delivery";
    }
}

TEST_F(PakageTest, TheDailyPacksShowWhileOpenTodayAndAllReturnOnTheNextServerDay) {
    const TD& td = TD::Ins();
    profile().setEventPackageBuyCount(9);
    struct Row {
        int32_t supply, growth, advance;
        std::vector<std::string> names;
    };
    const Row rows[] = {
        {OPEN, OPEN, OPEN, {td.DAILY_PAKAGE_SUPPLY, td.DAILY_PAKAGE_GROWTH, td.DAILY_PAKAGE_ADVANCE}},
        {TAKEN, OPEN, TAKEN, {td.DAILY_PAKAGE_GROWTH}},
        {OPEN, TAKEN, OPEN, {td.DAILY_PAKAGE_SUPPLY, td.DAILY_PAKAGE_ADVANCE}},
        {TAKEN, TAKEN, TAKEN, {}},
    };
    for (const Row& row : rows) {
        setDaily(row.supply, row.growth, row.advance);
        openPakages();
        EXPECT_EQ(cellNames(), row.names);
    }
    // The page renews the packs itself once the server's day has turned.
    setServerTime(QVServerAction::TIME_SERVER_DATETIME + SCGlobal::ONE_DAY_SECOND);
    openPakages();
    EXPECT_EQ(cellNames(), rows[0].names);
    EXPECT_EQ(profile().getDailyPakageSupplyAds() + profile().getDailyPakageGrowth() +
                  profile().getDailyPakageAdvance(),
              0);
}

TEST_F(PakageTest, EachDailyCashPackStartsTheProductOfItsTierAndLeavesOnItsDelivery) {
    profile().setEventPackageBuyCount(9);
    setDaily(TAKEN, OPEN, OPEN);
    openPakages();
    ASSERT_EQ(cells().size(), 2u);
    EXPECT_EQ(cells()[0]->Label_CashPrice->text, TD::GetPriceString(Q::ITEM_DAILY_PACKAGE_PRICE_1));
    EXPECT_EQ(cells()[1]->Label_CashPrice->text, TD::GetPriceString(Q::ITEM_DAILY_PACKAGE_PRICE_2));

    const int32_t gems = profile().getGem();
    buy(*cells()[0]);
    EXPECT_EQ(started(), std::vector<std::string>{"package_daily_01"});
    ASSERT_TRUE(delivered(1));
    EXPECT_EQ(profile().getDailyPakageGrowth(), TAKEN);
    EXPECT_EQ(profile().getGem(), gems + 50);
    ASSERT_EQ(cells().size(), 1u) << "the grant rebuilt the page";

    buy(*cells()[0]);
    EXPECT_EQ(started(), std::vector<std::string>{"package_daily_02"});
    ASSERT_TRUE(delivered(2));
    EXPECT_TRUE(cells().empty());
    EXPECT_EQ(profile().getBuyDailyPakagePurchaseCount(), (std::vector<int32_t>{1, 1}));

    // A cash pack whose tier is neither daily price, and any press while the server clock is away.
    setDaily(TAKEN, OPEN, TAKEN);
    openPakages();
    SC_Pakage& cell = *cells()[0];
    PakageDeals odd = cell.targetPakage;
    odd.pakagePriceTire = 7;
    cell.Init(odd);
    cell.BuyPakage();
    ui.setServerClock(ui_harness::ServerClock::Disconnected);
    cells()[0]->BuyPakage();
    EXPECT_TRUE(started().empty());
}

TEST_F(PakageTest, TheNinthPackageGrantsEveryOneOfItsEightRewards) {
    setDaily(TAKEN, TAKEN, TAKEN);
    profile().setEventPackageBuyCount(8);
    profile().setOpenChapter(8);
    openPakages();
    ASSERT_EQ(cells().size(), 1u);
    EXPECT_EQ(cells()[0]->pakgeItemGrid->GetChildList().size(), 8u);
    const int32_t gems = profile().getGem(), keys = profile().getGoldKey();
    const int64_t scrolls = Scrolls(profile());
    const size_t items = inventory();
    buy(*cells()[0]);
    ASSERT_TRUE(delivered(1));
    EXPECT_EQ(profile().getGem(), gems + 6000 + 10000);
    EXPECT_EQ(profile().getGoldKey(), keys + 15 + 30);
    EXPECT_EQ(Scrolls(profile()), scrolls + 300 + 600);
    EXPECT_EQ(inventory(), items + 2 + 3) << "the random epic equipment";
    EXPECT_EQ(profile().getEventPackageBuyCount(), 9);
    EXPECT_TRUE(cells().empty()) << "none after the ninth";
}

// The ad manager on a network that loads and plays at once, with the shop open.
class FreePakageTest : public PakageTest {
  protected:
    void startAds(SimulatedAdNetwork::Script script) {
        auto made =
            std::make_unique<SimulatedAdNetwork>(std::move(script), SimulatedAdNetwork::Clock::Manual);
        network = made.get();
        PlatformServices::SetAds(std::move(made));
        QVADs::Ins().Init();
        settle(1.2);  // the first load starts after a second
    }
    // Time passes for the game and the network alike.
    void settle(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 10); ++i) {
            network->advanceTime(0.1);
            network->waitIdle();
            ui.seconds(0.1);
        }
    }
    bool spinnerShows() const { return ui.activeSelf("UI Root/Progressbars/uiProgressbar_Normal"); }
    SimulatedAdNetwork* network = nullptr;
};

TEST_F(FreePakageTest, TheFreePackComesThroughTheAdAndLeavesThePage) {
    startAds({});
    profile().setEventPackageBuyCount(9);
    setDaily(OPEN, TAKEN, TAKEN);
    openPakages();
    ASSERT_EQ(cellNames(), std::vector<std::string>{TD::Ins().DAILY_PAKAGE_SUPPLY});
    const int32_t gems = profile().getGem(), coins = profile().getCoin(), points = profile().getActionPoint();
    buy(*cells()[0]);
    EXPECT_TRUE(started().empty()) << "no store purchase";
    settle(1.0);
    EXPECT_EQ(profile().getDailyPakageSupplyAds(), TAKEN);
    EXPECT_EQ(profile().getGem(), gems + 30);
    EXPECT_EQ(profile().getCoin(), coins + 1000);
    EXPECT_EQ(profile().getActionPoint(), points + 5);
    EXPECT_TRUE(cells().empty()) << "the reward rebuilt the page";
    EXPECT_FALSE(spinnerShows());
    const std::vector<std::string> events = newEvents();
    EXPECT_NE(std::find(events.begin(), events.end(), "AD_REWARDED_SUCCESS_DAILY_PAKAGE"), events.end());
}

// The press rebuilds the page and destroys the cell it came from: the ad's
// attempts must still run to their end, close the spinner and say why.
TEST_F(FreePakageTest, AnAdThatCannotShowClosesItsSpinnerAndSaysSoThoughTheCellIsGone) {
    startAds({.loads = false});
    profile().setEventPackageBuyCount(9);
    setDaily(OPEN, TAKEN, TAKEN);
    openPakages();
    engine::Ref<SC_Pakage> pressed(cells()[0]);
    buy(*pressed);
    ui.frames(1);
    EXPECT_FALSE(pressed) << "the rebuild replaced the cell";
    EXPECT_TRUE(spinnerShows());
    settle(10);  // three attempts, three real seconds apart
    EXPECT_FALSE(spinnerShows());
    EXPECT_EQ(ui.plainText("UI Root/uiToast/Label"), TD::Ins().AD_REWARDED_ADMOB_NEED_TIME);
    EXPECT_EQ(profile().getDailyPakageSupplyAds(), OPEN);
    EXPECT_EQ(cells().size(), 1u) << "still offered";
}

}  // namespace
