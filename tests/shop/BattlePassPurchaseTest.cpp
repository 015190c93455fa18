// Given the battle pass open on a simulated store that signs its deliveries,
// when the player buys the pass from its purchase popup, then the press only
// starts the store purchase, once, and the pass is granted when the store
// delivers it and its transaction is recorded as granted; and a
// purchase that ends without the pass (cancelled, failed, the store not set up,
// a delivery whose signature does not check) leaves the buy button working.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "BattlePassFixture.h"
#include "core/QVConfig.h"
#include "lobby/UI_Controller.h"
#include "lobby/UI_Progressbar.h"
#include "platform/MyIAPManager.h"
#include "platform/OS_Support.h"
#include "platform/SimulatedStoreService.h"
#include "support/SignedSimulatedStore.h"

namespace {

using namespace battle_pass_testing;
using Q = QVConfig;
using Answer = SimulatedStoreService::DialogAnswer;

class BattlePassPurchaseTest : public BattlePassTest {
  protected:
    void SetUp() override {
        BattlePassTest::SetUp();
        store = testing_support::InstallSignedSimulatedStore();
        ASSERT_TRUE(store);
        profile().setBattlePassKillCount(300);  // level 2
        openPass();
    }
    void TearDown() override {
        testing_support::RemoveSignedSimulatedStore();
        BattlePassTest::TearDown();
    }

    void setUpStore() {
        OS_Support& os = OS_Support::Ins();
        os.myIAPManager = std::make_shared<MyIAPManager>();
        os.myIAPManager->Init();
        ASSERT_TRUE(ui.framesUntil([&] { return os.myIAPManager->isInitiated; }));
    }
    // The purchase popup's buy button, then frames until the store and the grant are done.
    void pressBuy() {
        if (!ui.active(kBuyPopup)) ui.tap(kPass + "/Obj_BattlePassBuy");
        ui.tap(kBuyPopup + "/Button_Buy");
        settle();
    }
    void settle() {
        ui.framesUntil([&] { return store->Idle() && !spinnerShows(); }, 600);
        ui.seconds(1.5);  // the failure popup comes a moment later
    }
    bool spinnerShows() const {
        const UI_Progressbar* spinner = UI_Controller::Ins()->uiProgressbar_Payload.get();
        return spinner && spinner->gameObject().activeSelf();
    }
    size_t purchasesStarted() const {
        return static_cast<size_t>(
            std::count(store->received.begin(), store->received.end(), "InitiatePurchase battle_pass"));
    }
    std::string popUpMessage() {
        const std::string popUp = "UI Root/UI_POPUP";
        return ui.tryFind(popUp) && ui.active(popUp) ? ui.plainText(popUp + "/Label_Message") : "";
    }
    void dismissPopUp() {
        if (ui.tryFind("UI Root/UI_POPUP") && ui.active("UI Root/UI_POPUP"))
            ui.tap("UI Root/UI_POPUP/gridButtons/Button_OK");
    }

    SimulatedStoreService* store = nullptr;
};

TEST_F(BattlePassPurchaseTest, APressStartsThePurchaseOnceAndTheDeliveryGrantsThePass) {
    setUpStore();
    store->dialog.push_back(Answer::Buy());
    ui.tap(kPass + "/Obj_BattlePassBuy");
    pass().PressBattlePassBuy();
    pass().PressBattlePassBuy();  // a second press before the store answered
    EXPECT_EQ(purchasesStarted(), 1u);
    EXPECT_EQ(profile().getBattlePassBuy(), Q::BATTLE_PASS_DONT_PURCHASED) << "nothing from the press";

    settle();
    EXPECT_EQ(profile().getBattlePassBuy(), Q::BATTLE_PASS_PURCHASED);
    ASSERT_EQ(store->Unconfirmed().size(), 0u) << "confirmed to the store";
    const auto confirm =
        std::find_if(store->received.begin(), store->received.end(),
                     [](const std::string& r) { return r.rfind("ConfirmPendingPurchase ", 0) == 0; });
    ASSERT_NE(confirm, store->received.end());
    EXPECT_TRUE(DB_PlayerGameData::IsPurchaseGranted(confirm->substr(23)));
    EXPECT_FALSE(ui.active(kBuyPopup));
    EXPECT_FALSE(ui.active(kPass + "/Obj_BattlePassBuy"));
    EXPECT_FALSE(pass().isPressBattlePass);
    EXPECT_EQ(mark(1, false), "get") << "the paid track's reached levels open";
    EXPECT_EQ(mark(2, false), "");
    EXPECT_EQ(mark(3, false), "lock");
}

TEST_F(BattlePassPurchaseTest, APurchaseEndingWithoutThePassLeavesTheBuyButtonWorking) {
    struct Case {
        const char* name;
        bool storeSetUp;
        Answer answer;
        std::string popUp;  // the message shown
    };
    const TD& td = TD::Ins();
    const Case cases[] = {
        {"store not set up", false, Answer::Buy(), td.IAP_NEED_INIT},
        {"cancelled", true, Answer::Fail(PurchaseFailureReason::UserCancelled), td.IAP_ERROR_UserCancelled},
        {"payment declined", true, Answer::Fail(PurchaseFailureReason::PaymentDeclined),
         td.IAP_ERROR_PaymentDeclined},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.storeSetUp && !OS_Support::Ins().myIAPManager) setUpStore();
        store->dialog.push_back(c.answer);
        const size_t started = purchasesStarted();
        pressBuy();
        EXPECT_EQ(purchasesStarted(), started + (c.storeSetUp ? 1u : 0u));
        EXPECT_FALSE(pass().isPressBattlePass);
        EXPECT_EQ(profile().getBattlePassBuy(), Q::BATTLE_PASS_DONT_PURCHASED);
        EXPECT_TRUE(ui.active(kPass + "/Obj_BattlePassBuy"));
        EXPECT_EQ(popUpMessage(), c.popUp);
        dismissPopUp();
        store->dialog.clear();
    }

    // The button still starts a purchase, which the store now completes.
    const size_t started = purchasesStarted();
    pressBuy();
    EXPECT_EQ(purchasesStarted(), started + 1);
    EXPECT_EQ(profile().getBattlePassBuy(), Q::BATTLE_PASS_PURCHASED);
}

TEST_F(BattlePassPurchaseTest, ADeliveryWhoseSignatureDoesNotCheckGrantsNothingAndFreesTheButton) {
    setUpStore();
    store->forgeSignatures = true;
    pressBuy();
    EXPECT_EQ(profile().getBattlePassBuy(), Q::BATTLE_PASS_DONT_PURCHASED);
    EXPECT_EQ(store->Unconfirmed().size(), 1u) << "kept pending with the store";
    EXPECT_FALSE(pass().isPressBattlePass);

    // Pressed again, the store refuses while its purchase is pending: still no dead button.
    const size_t started = purchasesStarted();
    pressBuy();
    EXPECT_EQ(purchasesStarted(), started + 1);
    EXPECT_FALSE(pass().isPressBattlePass);
    EXPECT_EQ(popUpMessage(), TD::Ins().IAP_ERROR_ExistingPurchasePending);
}

}  // namespace
