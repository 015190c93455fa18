#pragma once
// The game's scene with the lobby open on its shop, a connected server clock
// and a passed start check, so the shop's buttons are pressed as a player
// presses them.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "core/DB_PlayerGameData.h"
#include "harness/UIHarness.h"
#include "lobby/UIManagerMain.h"
#include "platform/QVFirebase.h"
#include "server/QVServerAction.h"
#include "shop/UIManagerMainShop.h"

namespace shop_testing {

const std::string kLobby = "UI Root/UIManager (Main)/Panel_MainScreen";
const std::string kShop = kLobby + "/Panel_Main_Shop";
const std::string kTaps = kShop + "/shopTaps";
const std::string kPanels = kShop + "/shopPanels";
const std::string kBox = kPanels + "/Panel_Shop_Box";
const std::string kGacha = kLobby + "/Panel_Popup_inShop_Gacha";
const std::string kDialog = "UI Root/SC_PopupMessage";
const std::string kDialogButtons = kDialog + "/Grid_PopupButtonGrid";
const std::string kMessage = "UI Root/SC_ErrorMessage/Label_ErroMessage";

class ShopTest : public testing::Test {
  protected:
    void SetUp() override {
        // What the title's hand-over does once the profile is loaded.
        DB_PlayerGameData::isLoaded = true;
        UIManagerMain::Ins()->Panel_MainScreen->SetActive(true);
        UIManagerMain::Ins()->PressTabButton_Main();
        ui.setServerClock(ui_harness::ServerClock::Connected);
        QVServerAction& server = QVServerAction::Ins();
        server.STATE_TRY_TO_ACCESS_SERVER = server.IS_START_CHECKER_SUCCESS = true;
        QVFirebase::Ins();
        ui.platform().analytics().waitForCompletion();
        ui.frames(2);
        newEvents();
    }
    void TearDown() override { DB_PlayerGameData::isLoaded = false; }

    UIManagerMainShop& shop() const { return *UIManagerMainShop::Ins(); }
    DB_PlayerGameData& profile() const { return DB_PlayerGameData::Ins(); }
    size_t inventory() const { return profile().listEquipment.size(); }

    // The shop from its tab in the bottom bar, then one of its tabs.
    void openShop() { ui.tap(kLobby + "/Panel_Bot_UI/TabButton_Shop"); }
    void openTab(const std::string& tab) {
        openShop();
        ui.tap(kTaps + "/" + tab);
    }
    void returnToShop() {
        if (!ui.active(kShop)) openShop();
    }

    bool dialogShown() const { return ui.active(kDialog); }
    void pressOk() { ui.tap(kDialogButtons + "/Button_Ok"); }
    void pressCancel() { ui.tap(kDialogButtons + "/Obj_ButtonCancle"); }
    std::string message() const { return ui.plainText(kMessage); }
    bool messageShown() const { return ui.active(kMessage) && !message().empty(); }

    // The analytics events logged since the last call.
    std::vector<std::string> newEvents() {
        std::vector<std::string> names;
        const auto& all = ui.platform().analytics().events();
        for (size_t i = seenEvents; i < all.size(); ++i) names.push_back(all[i].name);
        seenEvents = all.size();
        return names;
    }

    ui_harness::UIHarness ui;
    size_t seenEvents = 0;
};

}  // namespace shop_testing
