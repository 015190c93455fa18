#pragma once
// The game's scene with the lobby open on its talent tab, as the title leaves it
// once the profile is loaded, on a fresh store with the server clock connected
// (no game server answers). An account is set through the profile's own API,
// which rebuilds the panel.
#include <gtest/gtest.h>

#include <string>

#include "catalogue/DB_Item.h"
#include "catalogue/ItemSystemUtility.h"
#include "core/DB_PlayerGameData.h"
#include "core/TD.h"
#include "harness/UIHarness.h"
#include "lobby/UIManagerMain.h"
#include "lobby/UIManagerMainCharacter.h"

namespace testing_support {

inline const std::string kTalentLobby = "UI Root/UIManager (Main)/Panel_MainScreen";
inline const std::string kTalentPanel = kTalentLobby + "/Panel_Main_Skill";
inline const std::string kTalentMain = kTalentPanel + "/Obj_MainTalent";
inline const std::string kTalentInfo = kTalentPanel + "/Obj_TalentInfomation";
inline const std::string kTalentBuy = kTalentMain + "/Button_Talent_Upgrade";
inline const std::string kTalentLevelNotice = kTalentMain + "/Obj_Talent_Not_Enought_Upgrade_Level";
inline const std::string kTalentDoneNotice = kTalentMain + "/Obj_Talent_All_Upgrade_Complete";
inline const std::string kSupplyButton = kTalentLobby +
                                         "/UIManager (Main Chapter)/Panel_Main_Planet/Grid_LeftButton/"
                                         "Obj_Talent_Supply_Time_Reward";
inline const std::string kSupplyPopup = "UI Root/PopupSupplyTimerReward";

// The cell of talent kind i.
inline std::string TalentCell(int i) {
    return kTalentMain + "/Grid_Talent_Slot/Talent_" + std::to_string(i);
}

class TalentPanelTest : public testing::Test {
  protected:
    void SetUp() override {
        DB_PlayerGameData::isLoaded = true;
        ui.setServerClock(ui_harness::ServerClock::Connected);
        ui.find(kTalentLobby).SetActive(true);
        UIManagerMain::Ins()->PressTabButton_Skill();
        ui.frames(2);
    }
    void TearDown() override {
        DB_PlayerGameData::isLoaded = false;
        ItemSystem::ItemSystemUtility::UnloadItemDatabase();
        DB_Item::ClearCatalogueLists();
        TD::Release();
    }

    UIManagerMainCharacter& tab() const { return *UIManagerMainCharacter::Ins(); }
    DB_PlayerGameData& profile() const { return DB_PlayerGameData::Ins(); }

    // An account with `total` talents learned at this account level and coins; the
    // level's setter rebuilds the panel.
    void account(int32_t total, int32_t level, int32_t coins) {
        profile().setUserTalentTotalLevel(total);
        profile().setCoin(coins);
        profile().LoadTalent();
        profile().setUserLevel(level);
    }

    ui_harness::UIHarness ui;
};

}  // namespace testing_support
