// Given the shop open, when the player buys a pack or exchanges pieces, then
// gold packs take their gems only on the confirmation's OK and grant the coins
// with the acquired-items popup, exchanges take exactly the pieces needed or
// nothing, and gem packs and the event package only start their store
// purchase: the goods come with the store's grant, never with the press.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ShopFixture.h"
#include "catalogue/DB_Talent.h"
#include "core/QVConfig.h"
#include "core/SCGlobal.h"
#include "core/TD.h"
#include "engine/ui/Markup.h"
#include "platform/MyIAPManager.h"
#include "platform/OS_Support.h"
#include "platform/PlatformServices.h"
#include "platform/SimulatedStoreService.h"

namespace {

using Q = QVConfig;
using namespace shop_testing;

const std::string kGold = kPanels + "/Panel_Shop_Gold";
const std::string kPieces = kPanels + "/Panel_Shop_ItemPiece";
const std::string kGems = kPanels + "/Panel_Shop_Diamond";
// The popup hangs directly under the UI root, not in the shop's panels, so it is addressed by a
// full path.
const std::string kAcquired = "UI Root/PopUpAcheiveItem";

class ShopOffersTest : public ShopTest {};

TEST_F(ShopOffersTest, AGoldPackTakesItsGemsAndGrantsItsCoinsOnlyOnTheConfirmationsOk) {
    // The text fields are pointers to members of TD: the table names which text is meant, and
    // td.*(...) reads it when the label is compared.
    struct Pack {
        const char* card;
        int64_t seconds;
        int32_t price;
        std::string TD::*coinName;
        std::string TD::*supplyName;
    };
    const Pack packs[] = {
        {"Card_Gold_1", SCGlobal::EIGHT_HOUR_SECOND, 30, &TD::MENU_SHOP_PILE_OF_COINS,
         &TD::USER_TALENT_SUPPLY_EIGHT_HOUR_REWARD},
        {"Card_Gold_2", SCGlobal::ONE_DAY_SECOND, 80, &TD::MENU_SHOP_HEAP_OF_COINS,
         &TD::USER_TALENT_SUPPLY_ONE_DAY_REWARD},
        {"Card_Gold_3", SCGlobal::THREE_DAY_SECOND, 200, &TD::MENU_SHOP_CHEST_OF_COINS,
         &TD::USER_TALENT_SUPPLY_THREE_DAY_REWARD},
    };
    // Runs parallel to packs, as the label names contain Pile, Heap or Chest where the cards are
    // numbered 1 to 3.
    const std::string names[] = {"Pile", "Heap", "Chest"};
    const TD& td = TD::Ins();
    // Level 10 has no row of its own in the supply table: it pays level 9's rate.
    for (const int32_t level : {0, 3, 10}) {
        profile().setUserTalentSupply(level);
        const int32_t perMinute = DB_Talent::SupplyRewardMinuteGold(std::min(level, 9));
        for (size_t i = 0; i < 3; ++i) {
            const Pack& p = packs[i];
            SCOPED_TRACE(std::string(p.card) + " at supply level " + std::to_string(level));
            const std::string card = kGold + "/" + p.card;
            const std::string labels = card + "/Label_Main_Shop_" + names[i] + "_Of_Gold_";
            // A pack is worth the supply talent's income over its time span. Eight hours are 28800
            // seconds, or 480 times the rate per minute. The product is formed in 64 bits and
            // narrowed after the division.
            const int32_t coins = static_cast<int32_t>(p.seconds * perMinute / 60);
            // Gems are set afresh for each pack, enough for the dearest at 200, while coins add up
            // over the loop and are therefore compared with a starting value.
            profile().setGem(1000);
            const int32_t coinsBefore = profile().getCoin();
            // Entering the tab comes after the supply level is set, so the labels are written for
            // that level.
            openTab("Tap_Gold");
            EXPECT_EQ(ui.labelText(labels + "Count"), std::to_string(coins));
            // The coin name is used at level 0; from level 1 on, the name tells the span of supply
            // income the pack stands for.
            EXPECT_EQ(ui.labelText(labels + "Name"), td.*(level == 0 ? p.coinName : p.supplyName));
            EXPECT_EQ(ui.labelText(card + "/Button_Buy/" + "Label_Main_Shop_" + names[i] + "_Of_Gold_Price"),
                      std::to_string(p.price));

            ui.tap(card + "/Button_Buy");
            // The presses that follow need an open dialog, so the test stops if there is none.
            ASSERT_TRUE(dialogShown());
            // Cancelling comes first and the same button is then pressed again, which also shows
            // that a cancelled purchase leaves the pack open for another try.
            pressCancel();
            EXPECT_EQ(profile().getGem(), 1000) << "cancel changes nothing";
            EXPECT_EQ(profile().getCoin(), coinsBefore);

            ui.tap(card + "/Button_Buy");
            pressOk();
            EXPECT_EQ(profile().getGem(), 1000 - p.price);
            EXPECT_EQ(profile().getCoin(), coinsBefore + coins);
            EXPECT_TRUE(ui.active(kAcquired));
            // Closes the popup so that it is not lying over the shop, or still active, when the
            // next pack is checked.
            ui.tap(kAcquired + "/Button_Exit");
        }
    }
    // Too few gems: the shortage message, no dialog.
    profile().setGem(10);
    openTab("Tap_Gold");
    ui.tap(kGold + "/Card_Gold_1/Button_Buy");
    EXPECT_FALSE(dialogShown());
    EXPECT_EQ(message(), engine::stripMarkup(td.USER_GEM_NOT_ENOUGH));
    EXPECT_EQ(profile().getGem(), 10);
    // A selector outside the packs does nothing.
    for (const int32_t selector : {0, 4, -1}) {
        shop().Buy_Gold(selector);
        EXPECT_FALSE(dialogShown()) << selector;
    }
}

TEST_F(ShopOffersTest, AnExchangeTakesExactlyThePiecesItNeedsOrShowsItsShortageAndTakesNothing) {
    // Pointers to member functions let one loop run all three exchanges. A null item marks the
    // random scroll, which has no single count to read, so scrolls() is used in its place.
    struct Exchange {
        const char* card;
        const char* labels;
        int32_t (DB_PlayerGameData::*pieces)();
        void (DB_PlayerGameData::*setPieces)(int32_t);
        int32_t needed;
        int32_t (DB_PlayerGameData::*item)();
        std::string TD::*shortage;
    };
    using P = DB_PlayerGameData;
    const Exchange exchanges[] = {
        {"Card_Exchange_1", "Label_Main_Shop_Exchange_Gem_", &P::getGemPiece, &P::setGemPiece, 100,
         &P::getGem, &TD::USER_GEM_PIECE_NOT_ENOUGH},
        {"Card_Exchange_2", "Label_Main_Shop_Exchange_RandomScroll_", &P::getUserRandomScrollPiece,
         &P::setUserRandomScrollPiece, 100, nullptr, &TD::USER_RANDOM_SCROLL_PIECE_NOT_ENOUGH},
        {"Card_Exchange_3", "Label_Main_Shop_Exchange_SilverKey_", &P::getSilverKeyPiece,
         &P::setSilverKeyPiece, 200, &P::getSilverKey, &TD::USER_SILVER_KEY_PIECE_NOT_ENOUGH},
    };
    // The random scroll lands on one of the seven kinds.
    const auto scrolls = [this] {
        P& p = profile();
        return p.getUser_Scroll_Weapon() + p.getUser_Scroll_Armor() + p.getUser_Scroll_Ring() +
               p.getUser_Scroll_Helmet() + p.getUser_Scroll_Bracelet() + p.getUser_Scroll_Necklace() +
               p.getUser_Scroll_Sub_Weapon();
    };
    for (const Exchange& e : exchanges) {
        SCOPED_TRACE(e.card);
        const std::string card = kPieces + "/" + e.card;
        const std::string progress = card + "/Button_Exchange/" + e.labels + "Piece";
        (profile().*e.setPieces)(e.needed - 1);
        openTab("Tap_ItemPiece");
        EXPECT_EQ(ui.labelText(progress), std::to_string(e.needed - 1) + "/" + std::to_string(e.needed));
        EXPECT_EQ(ui.labelText(card + "/Picture/" + e.labels + "Count"), "1");
        const int32_t itemBefore = e.item ? (profile().*e.item)() : scrolls();

        ui.tap(card + "/Button_Exchange");
        EXPECT_EQ(message(), engine::stripMarkup(TD::Ins().*e.shortage));
        EXPECT_EQ((profile().*e.pieces)(), e.needed - 1) << "short: nothing taken";
        EXPECT_EQ(e.item ? (profile().*e.item)() : scrolls(), itemBefore);
        EXPECT_FALSE(ui.active(kAcquired));

        (profile().*e.setPieces)(e.needed);
        ui.tap(card + "/Button_Exchange");
        EXPECT_EQ((profile().*e.pieces)(), 0) << "the exact count leaves none";
        EXPECT_EQ(e.item ? (profile().*e.item)() : scrolls(), itemBefore + 1);
        EXPECT_TRUE(ui.active(kAcquired)) << "granted with the acquired-items popup";
        EXPECT_EQ(ui.labelText(progress), "0/" + std::to_string(e.needed)) << "the labels follow the pieces";
        ui.tap(kAcquired + "/Button_Exit");
    }
    // 500 pieces would pay for five gem exchanges, so it is the selector and not a shortage that
    // keeps them in place.
    profile().setGemPiece(500);
    for (const int32_t selector : {0, 4}) shop().EXCHANGE_PIECE(selector);
    EXPECT_EQ(profile().getGemPiece(), 500);
}

// The store set up with nothing delivered yet: what the buy buttons ask of it shows in its record.
class ShopPurchasesTest : public ShopTest {
  protected:
    // The store is put in place before the manager is created and initialised. Initialisation ends
    // some frames later, and a purchase pressed before that would not test the ready store, so
    // SetUp waits for it.
    void SetUp() override {
        ShopTest::SetUp();
        auto made = std::make_unique<SimulatedStoreService>(SimulatedStoreService::Options{});
        // Taken before the move: PlatformServices owns the store from then on, and this plain
        // pointer just reads its record until TearDown replaces the store.
        store = made.get();
        PlatformServices::SetStore(std::move(made));
        OS_Support& os = OS_Support::Ins();
        os.myIAPManager = std::make_shared<MyIAPManager>();
        os.myIAPManager->Init();
        ASSERT_TRUE(ui.framesUntil([&] { return os.myIAPManager->isInitiated; }));
    }
    // The reverse of SetUp: the manager goes first, then the store it was initialised with, then
    // the base fixture.
    void TearDown() override {
        OS_Support::Ins().myIAPManager.reset();
        PlatformServices::SetStore(nullptr);
        ShopTest::TearDown();
    }
    // The products started since the last call.
    std::vector<std::string> started() {
        // The record holds every request the store received, so entries without the
        // "InitiatePurchase " prefix are passed over. That prefix is 17 characters long, and what
        // follows it is the product id.
        std::vector<std::string> out;
        for (size_t i = seen; i < store->received.size(); ++i)
            if (store->received[i].rfind("InitiatePurchase ", 0) == 0)
                out.push_back(store->received[i].substr(17));
        // Moves past everything read so far, so a later empty result means that no purchase was
        // started in between.
        seen = store->received.size();
        return out;
    }
    SimulatedStoreService* store = nullptr;
    size_t seen = 0;
};

TEST_F(ShopPurchasesTest, GemPacksAndTheEventPackageOnlyStartTheirProduct) {
    const int32_t gems = profile().getGem();
    for (int32_t pack = 1; pack <= 6; ++pack) {
        SCOPED_TRACE(pack);
        openTab("Tap_Diamond");
        ui.tap(kGems + "/Card_Gem_" + std::to_string(pack) + "/Button_Buy");
        EXPECT_EQ(started(), std::vector<std::string>{"diamond_" + std::to_string(pack)});
        EXPECT_EQ(profile().getGem(), gems) << "no goods from the press";
    }
    // Packs are numbered 1 to 6; the values just outside must reach the store with nothing.
    for (const int32_t selector : {0, 7}) shop().Buy_Gem(selector);
    EXPECT_TRUE(started().empty());

    // The count of packages bought picks the next product: 0 starts package_limited_01 and 8
    // starts package_limited_09. From 9 on there is none left, so the fixed "_0" in the name is
    // enough.
    for (int32_t bought = 0; bought <= 10; ++bought) {
        SCOPED_TRACE(bought);
        profile().setEventPackageBuyCount(bought);
        openTab("Tap_Pakage");
        ui.tap(kPanels + "/Panel_Shop_Pakage/Button_Buy_Event");
        const std::vector<std::string> want =
            bought < 9 ? std::vector<std::string>{"package_limited_0" + std::to_string(bought + 1)}
                       : std::vector<std::string>{};
        EXPECT_EQ(started(), want) << "none after the ninth";
        // Pressing leaves the count as it was, so the same package remains on offer until the
        // purchase is granted.
        EXPECT_EQ(profile().getEventPackageBuyCount(), bought);
    }
}

}  // namespace
