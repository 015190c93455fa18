#pragma once
// The game's scene with the lobby open on its settings tab, filled as the
// profile start-up fills it, on a fresh store; the language popup and the
// notice popup of the scene beside it.
#include <gtest/gtest.h>

#include <string>

#include "core/DB_PlayerGameData.h"
#include "core/TD.h"
#include "harness/UIHarness.h"
#include "lobby/UIManagerMain.h"
#include "lobby/UIManagerMainSetting.h"
#include "server/ServerClientHooks.h"

namespace testing_support {

inline const std::string kSettingLobby = "UI Root/UIManager (Main)/Panel_MainScreen";
inline const std::string kSettingPanel = kSettingLobby + "/Panel_Main_Setting";
inline const std::string kSettingScreen = "UI Root/UIManager (Main)/UIManager (Main Setting)";
inline const std::string kLanguagePopup = "UI Root/PopUpMainLanguageSetting";
inline const std::string kNoticePopup = "UI Root/PopUpNotice";

// A node of the settings panel, such as "Row_Music/Button_Main_Setting_Music".
inline std::string SettingNode(const std::string& path) {
    return kSettingPanel + "/" + path;
}

class SettingsPanelTest : public testing::Test {
  protected:
    void SetUp() override { Open(); }
    void TearDown() override {
        DB_PlayerGameData::isLoaded = false;
        ServerClientHooks::Reset();
        TD::Release();
    }

    // The lobby on the settings tab, filled as the profile start-up does.
    void Open() {
        DB_PlayerGameData::isLoaded = true;
        ui.find(kSettingLobby).SetActive(true);
        UIManagerMain::Ins()->PressTabButton_Setting();
        settings().Init();
        ui.frames(2);
    }

    UIManagerMainSetting& settings() const { return ui.get<UIManagerMainSetting>(kSettingScreen); }
    DB_PlayerGameData& profile() const { return DB_PlayerGameData::Ins(); }
    std::string text(const std::string& node) const { return ui.plainText(SettingNode(node)); }

    ui_harness::UIHarness ui;
};

}  // namespace testing_support
