/*
 * Checks how SCGlobal takes payment in each currency and what the player sees when it refuses. The
 * consume calls compare a price with the profile's balance and, except for action points, with the
 * server status, then pay, show a short message or open a dialog. A gem purchase that names goods
 * or an action pays nothing at first; pressing OK on the dialog finishes it. Tests therefore set
 * balances and status, make the call, and read back the profile, the message and the popups.
 */
#include <gtest/gtest.h>

#include <string>

#include "catalogue/DB_Item.h"
#include "catalogue/ItemSystemUtility.h"
#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "core/SCGlobal.h"
#include "core/TD.h"
#include "engine/GameObject.h"
#include "engine/data/DataLibrary.h"
#include "lobby/PopUpAcheiveItem.h"
#include "lobby/PopUpMainActionPoint.h"
#include "lobby/SC_ErrorMessage.h"
#include "lobby/SC_PopupMessage.h"
#include "lobby/UIManagerMain.h"
#include "lobby/UIManagerMainCharacter.h"
#include "server/QVServerAction.h"
#include "support/AcquiredPopupCells.h"
#include "support/ProfileClockFixture.h"

namespace {

// The first field of every price and grant here. The second field is what selects the currency, so
// one value serves all the tests.
constexpr int32_t GOODS = DB_Item::ITEM_TYPE_OLD_ACHIVEMENT;

// Builds the lobby objects that payment code reaches through statics and fields. The server counts
// as connected by default, and tests that need another status set it after SetUp.
class ConsumeTest : public testing_support::ProfileClockTest {
  protected:
    void SetUp() override {
        ProfileClockTest::SetUp();
        TD& td = TD::Ins();
        // Each text is short and different, so a test can tell from the message alone which
        // refusal happened.
        td.NETWORK_ERROR_RETRY = "network";
        td.USER_GEM_NOT_ENOUGH = "no gems";
        td.USER_GOLD_NOT_ENOUGH = "no gold";
        td.USER_ACTIONPOINT_NOT_ENOUGH = "no points";
        td.USER_GEM_PIECE_NOT_ENOUGH = "no gem pieces";
        td.USER_RANDOM_SCROLL_PIECE_NOT_ENOUGH = "no scroll pieces";
        td.USER_SILVER_KEY_PIECE_NOT_ENOUGH = "no key pieces";
        td.SHOP = "Shop";
        td.BUY = "Buy";
        td.NOT_ENOUGH_GEM_GOING_BUY = "go to the shop?";
        // The {0} is filled with the price, giving "pay 60 gems?" for 60 gems.
        td.GEM_CONSUME_PURCHASE = "pay {0} gems?";
        dialog = scene().CreateGameObject("PopupMessage")->AddComponent<SC_PopupMessage>();
        // Published by hand, because SCGlobal only publishes the dialog set in its own field when
        // it starts, and that field is not set here.
        SC_PopupMessage::Ins = dialog;
        lobby = scene().CreateGameObject("UIManagerMain")->AddComponent<UIManagerMain>();
        engine::GameObject* characterHost = scene().CreateGameObject("UIManager (Main Character)");
        character = characterHost->AddComponent<UIManagerMainCharacter>();
        actionPointPopup = scene().CreateGameObject("ActionPointPopup")->AddComponent<PopUpMainActionPoint>();
        engine::data::DataLibrary& data = engine::data::library();
        data.install(scene());
        // Built from its layout rather than as a bare component, because the grant test reads the
        // cells shown in it.
        acquiredPopup = data.build(*data.tree("ui/PopUpAcheiveItem.json"), scene(), nullptr)
                            .front()
                            ->GetComponent<PopUpAcheiveItem>();
        character->popUpMainActionPoint = actionPointPopup;
        character->popUpAcheiveItemList = acquiredPopup;
        QVServerAction::TIME_SERVER_STATUS = QVConfig::SERVER_TIME_CONNECTED;
    }
    void TearDown() override {
        // The pointer is static and would otherwise carry this test's dialog into the next test.
        SC_PopupMessage::Ins.reset();
        ItemSystem::ItemSystemUtility::UnloadItemDatabase();  // the popup's cells read the catalogue
        DB_Item::ClearCatalogueLists();
        ProfileClockTest::TearDown();
    }

    SCGlobal& global() { return SCGlobal::Ins(); }
    // The one-line message now shown, or "" when none is.
    std::string message() {
        SC_ErrorMessage& shown = SC_ErrorMessage::Ins();
        // Hiding the message counts as no message, whatever text the object still holds.
        return shown.gameObject().activeSelf() ? shown.errorMessage : "";
    }
    // The time the message has left, which equals its full duration only if no frame has run since
    // it was shown.
    float messageSeconds() { return SC_ErrorMessage::Ins().showTImer; }

    SC_PopupMessage* dialog = nullptr;
    UIManagerMain* lobby = nullptr;
    UIManagerMainCharacter* character = nullptr;
    PopUpMainActionPoint* actionPointPopup = nullptr;
    PopUpAcheiveItem* acquiredPopup = nullptr;
};

// Offline still means a sufficient balance, so a refusal in that case can only come from the
// server status.
enum class Balance { Offline, Short, Enough };

// One row of the payment matrix. The member pointers let a single loop body set and read the
// balance of any currency.
struct Currency {
    const char* name;
    int32_t code;  // the price's item code; -1 coins, -2 action points
    int32_t (DB_PlayerGameData::*get)();
    void (DB_PlayerGameData::*set)(int32_t);
    // The silver and gold keys have no text here: being short of them is refused without telling
    // the player why.
    const char* shortMessage;  // "" for none
    bool needsServer;
};

const Currency kCurrencies[] = {
    {"coins", -1, &DB_PlayerGameData::getCoin, &DB_PlayerGameData::setCoin, "no gold", true},
    {"gems", DB_Item::ITEM_TYPE_GEM, &DB_PlayerGameData::getGem, &DB_PlayerGameData::setGem, "no gems", true},
    {"silver keys", DB_Item::ITEM_TYPE_SILVER_KEY, &DB_PlayerGameData::getSilverKey,
     &DB_PlayerGameData::setSilverKey, "", true},
    {"gold keys", DB_Item::ITEM_TYPE_GOLD_KEY, &DB_PlayerGameData::getGoldKey, &DB_PlayerGameData::setGoldKey,
     "", true},
    {"gem pieces", DB_Item::ITEM_TYPE_GEM_PIECE, &DB_PlayerGameData::getGemPiece,
     &DB_PlayerGameData::setGemPiece, "no gem pieces", true},
    {"random scroll pieces", DB_Item::ITEM_TYPE_RANDOM_SCROLL_PIECE,
     &DB_PlayerGameData::getUserRandomScrollPiece, &DB_PlayerGameData::setUserRandomScrollPiece,
     "no scroll pieces", true},
    {"silver key pieces", DB_Item::ITEM_TYPE_SILVER_KEY_PIECE, &DB_PlayerGameData::getSilverKeyPiece,
     &DB_PlayerGameData::setSilverKeyPiece, "no key pieces", true},
    {"action points", -2, &DB_PlayerGameData::getActionPoint, &DB_PlayerGameData::setActionPoint, "no points",
     false},
};

TEST_F(ConsumeTest, PayingMatrixOfEveryCurrency) {
    constexpr int32_t price = 7;
    for (const Currency& currency : kCurrencies) {
        for (Balance balance : {Balance::Offline, Balance::Short, Balance::Enough}) {
            SCOPED_TRACE(std::string(currency.name) + " balance case " +
                         std::to_string(static_cast<int>(balance)));
            // The message object and the popup counter outlive a round, so both are cleared or an
            // earlier refusal would be read as this one's.
            SC_ErrorMessage::Ins().gameObject().SetActive(false);
            actionPointPopup->shownCount = 0;
            // Short starts at 6 and the others at exactly 7, so a successful payment leaves 0 and
            // shows that a balance equal to the price is enough.
            const int32_t start = balance == Balance::Short ? price - 1 : price;
            (profile().*currency.set)(start);
            QVServerAction::TIME_SERVER_STATUS = balance == Balance::Offline
                                                     ? QVConfig::SERVER_TIME_DISCONNECTED
                                                     : QVConfig::SERVER_TIME_CONNECTED;

            bool paid = false;
            // Coins and action points have their own routines. The remaining currencies go through
            // ConsumeItemBuy, where the first flag asks for payment and the second, false here,
            // would offer the shop when gems run short.
            if (currency.code == -1) {
                paid = global().CoinConsume(price, true);
            } else if (currency.code == -2) {
                paid = global().ActionPointConsome(price);
            } else {
                paid = global().ConsumeItemBuy(AcheiveItem(GOODS, currency.code, price), true, false);
            }

            const bool refusedOffline = balance == Balance::Offline && currency.needsServer;
            const bool canPay = !refusedOffline && balance != Balance::Short;
            EXPECT_EQ(paid, canPay);
            // A refusal must leave the balance whole, not take what is there: 6 stays 6.
            EXPECT_EQ((profile().*currency.get)(), canPay ? start - price : start);
            if (refusedOffline) {
                EXPECT_EQ(message(), "network");
                EXPECT_FLOAT_EQ(messageSeconds(), 3);
            } else if (balance == Balance::Short) {
                EXPECT_EQ(message(), currency.shortMessage);
                // Without a text no message is shown, so there is no duration to check. Shortage
                // messages last 2 seconds, the network message 3.
                if (*currency.shortMessage) {
                    EXPECT_FLOAT_EQ(messageSeconds(), 2);
                }
            } else {
                EXPECT_EQ(message(), "");
            }
            // Running short of action points also opens their own popup once, in addition to the
            // message. No other currency may do so.
            EXPECT_EQ(actionPointPopup->shownCount, currency.code == -2 && balance == Balance::Short ? 1 : 0);
            EXPECT_FALSE(dialog->isShown);
        }
    }
}

// With the consume flag false, a call only answers whether the price can be paid, and every
// balance stays as it was. A price of 0 succeeds even with the flag set and no special case in the
// balance.
TEST_F(ConsumeTest, ATestWithoutConsumePaysNothing) {
    profile().setGem(10);
    profile().setCoin(10);
    profile().setSilverKey(1);
    EXPECT_TRUE(global().ConsumeItemBuy(AcheiveItem(GOODS, DB_Item::ITEM_TYPE_GEM, 10), false, false));
    EXPECT_TRUE(global().CoinConsume(10, false));
    EXPECT_TRUE(global().ConsumeItemBuy(AcheiveItem(GOODS, DB_Item::ITEM_TYPE_SILVER_KEY, 1), false, false));
    EXPECT_TRUE(global().CoinConsume(0, true));
    EXPECT_EQ(profile().getGem(), 10);
    EXPECT_EQ(profile().getCoin(), 10);
    EXPECT_EQ(profile().getSilverKey(), 1);
}

// Subtracting a negative price would add to the balance, 5 - (-3) = 8, so such amounts are refused
// before anything is shown or changed.
TEST_F(ConsumeTest, NegativeAmountsAreRefusedByEveryRoutine) {
    profile().setGem(5);
    profile().setCoin(5);
    profile().setActionPoint(5);
    profile().setGemPiece(5);
    EXPECT_FALSE(global().CoinConsume(-3, true));
    EXPECT_FALSE(global().ActionPointConsome(-3));
    EXPECT_FALSE(global().ConsumeItemBuy(AcheiveItem(GOODS, DB_Item::ITEM_TYPE_GEM, -3), true, false));
    EXPECT_FALSE(global().ConsumeItemBuy(AcheiveItem(GOODS, DB_Item::ITEM_TYPE_GEM_PIECE, -3), true, false));
    EXPECT_FALSE(global().ConsumeItemBuy(AcheiveItem(GOODS, DB_Item::ITEM_TYPE_GEM, -3), true, false,
                                         AcheiveItem(GOODS, DB_Item::ITEM_TYPE_COIN, 100)));
    // A refused purchase must not stay pending, or this call would carry it out.
    global().Consume();
    EXPECT_FALSE(dialog->isShown);
    EXPECT_EQ(message(), "");
    EXPECT_EQ(profile().getGem(), 5);
    EXPECT_EQ(profile().getCoin(), 5);
    EXPECT_EQ(profile().getActionPoint(), 5);
    EXPECT_EQ(profile().getGemPiece(), 5);
}

TEST_F(ConsumeTest, CoinsAndOtherCodesAreNotPricesOfConsumeItemBuy) {
    profile().setCoin(100);
    EXPECT_FALSE(global().ConsumeItemBuy(AcheiveItem(GOODS, DB_Item::ITEM_TYPE_COIN, 1), true, false));
    // The price is 0, which any balance could cover, so the refusal comes from the item code and
    // not from a shortage.
    EXPECT_FALSE(
        global().ConsumeItemBuy(AcheiveItem(GOODS, DB_Item::ITEM_TYPE_GOLD_KEY_PIECE, 0), true, false));
    EXPECT_EQ(profile().getCoin(), 100);
    EXPECT_EQ(message(), "");
}

TEST_F(ConsumeTest, OfflineAndShortOfGemsShowsOnlyTheNetworkMessage) {
    profile().setGem(0);
    QVServerAction::TIME_SERVER_STATUS = QVConfig::SERVER_TIME_DISCONNECTED;
    // Both refusals apply and the shop flag is set, so the server status must be checked before
    // the balance; otherwise the shop dialog would open.
    EXPECT_FALSE(global().ConsumeItemBuy(AcheiveItem(GOODS, DB_Item::ITEM_TYPE_GEM, 60), true, true));
    EXPECT_EQ(message(), "network");
    EXPECT_FALSE(dialog->isShown);
}

TEST_F(ConsumeTest, AFetchStillRunningIsNotOffline) {
    profile().setCoin(10);
    // A status of -1 is not the disconnected value and lets the payment through. Treating
    // everything but connected as offline would block purchases while a fetch runs.
    QVServerAction::TIME_SERVER_STATUS = -1;
    EXPECT_TRUE(global().CoinConsume(10, true));
    EXPECT_EQ(profile().getCoin(), 0);
}

TEST_F(ConsumeTest, ShortOfGemsInTheShopOffersToOpenTheShopTab) {
    lobby->isShopLock = false;  // as the lobby's layout sets it
    profile().setGem(59);
    // One gem short, 59 against 60. With the shop flag set, the dialog takes the place of the "no
    // gems" message.
    EXPECT_FALSE(global().ConsumeItemBuy(AcheiveItem(GOODS, DB_Item::ITEM_TYPE_GEM, 60), true, true));
    ASSERT_TRUE(dialog->isShown);
    EXPECT_EQ(dialog->title, "Shop");
    EXPECT_EQ(dialog->message, "go to the shop?");
    EXPECT_EQ(dialog->popupMessageType, SC_PopupMessage::PopupMessageType::OK_CANCLE);
    EXPECT_EQ(message(), "");
    dialog->Press_Ok();
    EXPECT_EQ(lobby->iMainMenu_BeforeType, UIManagerMain::MAIN_MENU_TYPE_SHOP);
    // OK only moves the player to the shop tab; the purchase is dropped and has to be started
    // again.
    EXPECT_EQ(profile().getGem(), 59);
}

TEST_F(ConsumeTest, GemPurchaseDialogPaysAndGrantsOnlyOnOK) {
    profile().setGem(60);
    profile().setCoin(0);
    // True here means that the price can be met and the dialog is open, not that anything was
    // paid. Callers must not hand out goods on it.
    EXPECT_TRUE(global().ConsumeItemBuy(AcheiveItem(GOODS, DB_Item::ITEM_TYPE_GEM, 60), true, false,
                                        AcheiveItem(GOODS, DB_Item::ITEM_TYPE_COIN, 5000)));
    ASSERT_TRUE(dialog->isShown);
    EXPECT_EQ(dialog->title, "Buy");
    EXPECT_EQ(dialog->message, "pay 60 gems?");
    EXPECT_EQ(profile().getGem(), 60) << "nothing is paid before the OK";

    dialog->Press_Ok();
    EXPECT_EQ(profile().getGem(), 0);
    EXPECT_EQ(profile().getCoin(), 5000);
    // Read from the store itself, since the profile could return 5000 from memory before any save.
    EXPECT_EQ(store.getInt("U1" + std::string(QVConfig::USER_COIN), -1), 5000) << "saved at once";
    const auto cells = testing_support::ShownCells(*acquiredPopup);
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells[0].goodsCode, DB_Item::ITEM_TYPE_COIN);
    EXPECT_EQ(cells[0].count, 5000);
    EXPECT_TRUE(acquiredPopup->gameObject().activeSelf());

    dialog->Press_Ok();  // a closed dialog cannot pay twice
    EXPECT_EQ(profile().getCoin(), 5000);
}

TEST_F(ConsumeTest, OpenDialogPaysThePriceItShowedWhateverCameBetween) {
    profile().setGem(100);
    profile().setSilverKey(3);
    profile().setCoin(0);
    global().ConsumeItemBuy(AcheiveItem(GOODS, DB_Item::ITEM_TYPE_GEM, 60), true, false,
                            AcheiveItem(GOODS, DB_Item::ITEM_TYPE_COIN, 5000));
    ASSERT_TRUE(dialog->isShown);
    // Another price is checked while the dialog stays open.
    EXPECT_TRUE(global().ConsumeItemBuy(AcheiveItem(GOODS, DB_Item::ITEM_TYPE_SILVER_KEY, 1), false, false));
    EXPECT_TRUE(dialog->isShown);
    // The check in between neither closes the dialog nor replaces its pending purchase: 100 - 60
    // leaves 40 gems, and all 3 silver keys remain. If the latest check overwrote the pending
    // price, OK would charge one key instead.
    dialog->Press_Ok();
    EXPECT_EQ(profile().getGem(), 40);
    EXPECT_EQ(profile().getSilverKey(), 3);
    EXPECT_EQ(profile().getCoin(), 5000);
}

TEST_F(ConsumeTest, ConfirmingAfterTheClockWentOfflineNeitherPaysNorGrants) {
    profile().setGem(60);
    profile().setCoin(0);
    global().ConsumeItemBuy(AcheiveItem(GOODS, DB_Item::ITEM_TYPE_GEM, 60), true, false,
                            AcheiveItem(GOODS, DB_Item::ITEM_TYPE_COIN, 5000));
    QVServerAction::TIME_SERVER_STATUS = QVConfig::SERVER_TIME_DISCONNECTED;
    // Server status is checked again at OK, as it may have changed while the dialog was open.
    // Payment and grant fail together.
    dialog->Press_Ok();
    EXPECT_EQ(message(), "network");
    EXPECT_EQ(profile().getGem(), 60);
    EXPECT_EQ(profile().getCoin(), 0);
}

TEST_F(ConsumeTest, ConfirmingAfterTheGemsWereSpentElsewherePaysNothingSilently) {
    profile().setGem(60);
    profile().setCoin(0);
    global().ConsumeItemBuy(AcheiveItem(GOODS, DB_Item::ITEM_TYPE_GEM, 60), true, false,
                            AcheiveItem(GOODS, DB_Item::ITEM_TYPE_COIN, 5000));
    // The balance is checked again too: 59 no longer covers 60. Unlike a shortage found on the
    // first call, this one shows no message.
    profile().setGem(59);
    dialog->Press_Ok();
    EXPECT_EQ(profile().getGem(), 59);
    EXPECT_EQ(profile().getCoin(), 0);
    EXPECT_EQ(message(), "");
}

TEST_F(ConsumeTest, DialogWithAnActionLeavesThePaymentToTheAction) {
    profile().setGem(60);
    int actions = 0;
    // With an action given, OK runs it and takes no gems, so the action must make the payment
    // itself. There are no goods to grant either, hence the nullopt.
    EXPECT_TRUE(global().ConsumeItemBuy(AcheiveItem(GOODS, DB_Item::ITEM_TYPE_GEM, 60), true, false,
                                        std::nullopt, [&] { ++actions; }));
    dialog->Press_Ok();
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(profile().getGem(), 60);
}

TEST_F(ConsumeTest, ConsumeOfAKeyPricePaysButGrantsNothing) {
    profile().setSilverKey(2);
    profile().setCoin(0);
    // The flag is false, so the call takes no keys but remembers the price, which Consume() then
    // charges: 2 - 2 = 0.
    global().ConsumeItemBuy(AcheiveItem(GOODS, DB_Item::ITEM_TYPE_SILVER_KEY, 2), false, false,
                            AcheiveItem(GOODS, DB_Item::ITEM_TYPE_COIN, 5000));
    global().Consume();
    EXPECT_EQ(profile().getSilverKey(), 0);
    // The goods passed with a key price are ignored, so a caller paying in keys must grant them
    // itself.
    EXPECT_EQ(profile().getCoin(), 0);
}

TEST_F(ConsumeTest, ActionPointsArePaidWhileOffline) {
    profile().setActionPoint(5);
    QVServerAction::TIME_SERVER_STATUS = QVConfig::SERVER_TIME_DISCONNECTED;
    // Action points do not depend on the server status, so this payment succeeds where the other
    // currencies would show the network message.
    EXPECT_TRUE(global().ActionPointConsome(5));
    EXPECT_EQ(profile().getActionPoint(), 0);
    EXPECT_EQ(message(), "");
}

TEST_F(ConsumeTest, TheMessageFadesDuringItsLastSecondAndHides) {
    profile().setCoin(0);
    global().CoinConsume(1, true);
    EXPECT_EQ(message(), "no gold");
    seconds(1.5);
    // The message lasts 2 seconds and its alpha follows the time left during the last one: after
    // 1.5 seconds, 0.5 remains. The tolerance absorbs rounding over the frame steps.
    EXPECT_NEAR(SC_ErrorMessage::Ins().alpha, 0.5f, 1e-3f);
    // This brings the total to 2.1 seconds, just past the end, so the object must be hidden and
    // not merely transparent.
    seconds(0.6);
    EXPECT_EQ(message(), "");
}

}  // namespace
