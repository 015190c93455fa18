// The purchase manager's creation and the buy buttons of OS_Support.

#include <memory>

#include "core/DB_PlayerGameData.h"
#include "core/TD.h"
#include "engine/DiagnosticLog.h"
#include "lobby/UI_Controller.h"
#include "lobby/UI_PopUp.h"
#include "platform/MyIAPManager.h"
#include "platform/OS_Support.h"
#include "platform/QVFirebase.h"
#include "server/QVServerAction.h"

// Checks at once and then every second until both the profile and the lobby controller are ready.
// The manager does not exist before that, so a buy button pressed earlier finds a null pointer and
// takes the "not set up" path of IAB_Purchasing_Init().
engine::Task OS_Support::InitIAP() {
    constexpr float CHECK_SECONDS = 1.0f;
    while (!DB_PlayerGameData::isInited || !UI_Controller::isInited)
        co_await engine::WaitForSeconds(CHECK_SECONDS);
    myIAPManager = std::make_shared<MyIAPManager>();
    myIAPManager->Init();
}

// Common path of all the buy buttons. It only starts a purchase; nothing is granted here.
void OS_Support::IAB_Purchasing_Init(const std::string& SKU, int32_t /*FRIEND_NO*/) {
    UI_Controller* ui = UI_Controller::Ins();
    // Covers two states: no manager yet, because InitIAP() is still waiting, and a manager whose
    // set-up has not succeeded.
    if (!myIAPManager || !myIAPManager->isInitiated) {
        engine::DiagnosticLog::step(LOG_SHOP.name(), "OS_Support", "IAB_Purchasing_Init",
                                    SKU + ": the store is not set up");
        const TD& td = TD::Ins();
        if (UI_PopUp* popUp = UI_PopUp::MakePopUp()) popUp->showPopUp_OK(td.GAME_EXIT, td.IAP_NEED_INIT);
        if (ui) ui->ShowProgressBar_Payload();
        // The press is used to try the set-up again. The SKU is not kept, so the player has to
        // press the button once more after the set-up succeeds.
        if (myIAPManager) myIAPManager->Init();
        return;
    }
    if (ui) ui->ShowProgressBar_Payload();
    myIAPManager->controller->InitiatePurchase(SKU);
    // An assigned server object takes precedence over the shared instance. The payload request
    // runs as that object's coroutine, so its lifetime is tied to the server object and not to
    // this one.
    QVServerAction& server = serverAction ? *serverAction : QVServerAction::Ins();
    server.StartCoroutine(server.payload_generate(SKU));
    // Counts purchases that were started, whatever their outcome; the early return above keeps
    // presses without a ready store out of it.
    QVFirebase::Ins().LogEvent("SHOP", "IAP_START", SKU);
}

// Despite their names, these methods run on the button press, before anything is bought. The
// product id goes unchanged to the store, the payload request and the analytics event, so altering
// one alters all three.
void OS_Support::PurchasedIAP_Diamond_1() {
    IAB_Purchasing_Init("diamond_1");
}
void OS_Support::PurchasedIAP_Diamond_2() {
    IAB_Purchasing_Init("diamond_2");
}
void OS_Support::PurchasedIAP_Diamond_3() {
    IAB_Purchasing_Init("diamond_3");
}
void OS_Support::PurchasedIAP_Diamond_4() {
    IAB_Purchasing_Init("diamond_4");
}
void OS_Support::PurchasedIAP_Diamond_5() {
    IAB_Purchasing_Init("diamond_5");
}
void OS_Support::PurchasedIAP_Diamond_6() {
    IAB_Purchasing_Init("diamond_6");
}
void OS_Support::PurchasedIAP_Package_Newbie_1() {
    IAB_Purchasing_Init("package_newbie_1");
}
void OS_Support::PurchasedIAP_Package_Limited_01() {
    IAB_Purchasing_Init("package_limited_01");
}
void OS_Support::PurchasedIAP_Package_Limited_02() {
    IAB_Purchasing_Init("package_limited_02");
}
void OS_Support::PurchasedIAP_Package_Limited_03() {
    IAB_Purchasing_Init("package_limited_03");
}
void OS_Support::PurchasedIAP_Package_Limited_04() {
    IAB_Purchasing_Init("package_limited_04");
}
void OS_Support::PurchasedIAP_Package_Limited_05() {
    IAB_Purchasing_Init("package_limited_05");
}
void OS_Support::PurchasedIAP_Package_Limited_06() {
    IAB_Purchasing_Init("package_limited_06");
}
void OS_Support::PurchasedIAP_Package_Limited_07() {
    IAB_Purchasing_Init("package_limited_07");
}
void OS_Support::PurchasedIAP_Package_Limited_08() {
    IAB_Purchasing_Init("package_limited_08");
}
void OS_Support::PurchasedIAP_Package_Limited_09() {
    IAB_Purchasing_Init("package_limited_09");
}
void OS_Support::PurchasedIAP_Package_Daily_01() {
    IAB_Purchasing_Init("package_daily_01");
}
void OS_Support::PurchasedIAP_Package_Daily_02() {
    IAB_Purchasing_Init("package_daily_02");
}
void OS_Support::PurchasedIAP_BattlePass() {
    IAB_Purchasing_Init("battle_pass");
}
// The check against buying the status twice is made by PopUpADFree::BuyADFree(), not here, so
// another caller has to make it itself.
void OS_Support::PurchasedIAP_AD_Free() {
    IAB_Purchasing_Init("perfect_ad_free");
}
