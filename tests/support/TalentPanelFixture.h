#pragma once
// The game's scene with the lobby open on its talent tab, as the title leaves it
// once the profile is loaded, on a fresh store with the server clock connected
// (no game server answers). An account is set through the profile's own API,
// which rebuilds the panel.
#include <string>

#include "support/CharacterTabFixture.h"

namespace testing_support {

inline const std::string kTalentPanel = kLobby + "/Panel_Main_Skill";
inline const std::string kTalentMain = kTalentPanel + "/Obj_MainTalent";
inline const std::string kTalentInfo = kTalentPanel + "/Obj_TalentInfomation";
inline const std::string kTalentBuy = kTalentMain + "/Button_Talent_Upgrade";
inline const std::string kTalentLevelNotice = kTalentMain + "/Obj_Talent_Not_Enought_Upgrade_Level";
inline const std::string kTalentDoneNotice = kTalentMain + "/Obj_Talent_All_Upgrade_Complete";
inline const std::string kSupplyButton = kLeftColumn + "/Obj_Talent_Supply_Time_Reward";
inline const std::string kSupplyPopup = "UI Root/PopupSupplyTimerReward";

// The cell of talent kind i.
inline std::string TalentCell(int i) {
    return kTalentMain + "/Grid_Talent_Slot/Talent_" + std::to_string(i);
}

class TalentPanelTest : public CharacterTabTest {
  protected:
    void SetUp() override {
        CharacterTabTest::SetUp();
        ui.setServerClock(ui_harness::ServerClock::Connected);
        lobby().PressTabButton_Skill();
        ui.frames(2);
    }

    // An account with `total` talents learned at this account level and coins; the
    // level's setter rebuilds the panel.
    void account(int32_t total, int32_t level, int32_t coins) {
        profile().setUserTalentTotalLevel(total);
        profile().setCoin(coins);
        profile().LoadTalent();
        profile().setUserLevel(level);
    }
};

}  // namespace testing_support
