// Given the lobby on its settings tab, when the panel is drawn in English, with
// the language popup open, after switching to Korean and to Japanese, and the
// notice popup with the standard notice and with a server's text, then the
// captions show glyphs on the screen (the pictures stay in the build folder
// for a look).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Fonts.h"
#include "lobby/PopUpNotice.h"
#include "platform/OS_Support.h"
#include "support/ScreenshotLabels.h"
#include "support/SettingsPanelFixture.h"

namespace {

using namespace testing_support;

class SettingsScreenshotsTest : public SettingsPanelTest {
  protected:
    void SetUp() override {
        if (!engine::fonts().provides(U'C')) GTEST_SKIP() << "no font installed";
        // An account id as the server hands them out, the longest the header shows.
        OS_Support::UID = "33edd43e-6a9f-4ff1-9acd-c667790fb2d9";
        SettingsPanelTest::SetUp();
    }
    void TearDown() override {
        SettingsPanelTest::TearDown();
        OS_Support::UID = "null";
    }
    void shoot(const std::string& name, const std::vector<std::string>& labels) {
        ui.seconds(0.5);
        ShootAndExpectGlyphs(ui, name, labels);
    }
    static std::vector<std::string> PanelLabels() {
        std::vector<std::string> out;
        for (const char* node : {
                 "Header/Label_Main_Setting",
                 "Header/Label_Main_Player_Id",
                 "Header/Label_Main_Setting_GameVersion",
                 "Row_Music/Label_Main_Setting_Music",
                 "Row_Music/Button_Main_Setting_Music/Label_Main_Setting_Music_Option",
                 "Row_Vibration/Label_Main_Setting_Vibration",
                 "Row_Vibration/Button_Main_Setting_Vibration/Label_Main_Setting_Vibration_Option",
                 "Row_Notification/Label_Main_Setting_Notification",
                 "Row_Notification/Button_Main_Setting_Notification/Label_Main_Setting_Notification_Option",
                 "Row_Graphic/Label_Main_Setting_Graphic",
                 "Row_Graphic/Button_Main_Setting_Graphic/Label_Main_Setting_Graphic_Option",
                 "Row_Language/Label_Main_Setting_Language",
                 "Row_Language/Button_Main_Setting_Language/Label_Main_Setting_Language_Option",
                 "Row_CloudSave/Label_Main_Setting_CloudSave",
                 "Row_CloudSave/Button_Main_Setting_CloudSave/Label_Main_Setting_CloudSave_Option",
                 "Row_Support/Label_Main_Setting_Support",
                 "Row_Support/Button_Main_Setting_Support/Label_Main_Setting_Support_Option",
                 "Links/Button_Main_Setting_Terms_Service/Label_Main_Setting_Terms_Service",
                 "Links/Button_Main_Setting_Privacy_Statement/Label_Main_Setting_Privacy_Statement",
             })
            out.push_back(SettingNode(node));
        return out;
    }
    void switchTo(const std::string& language) {
        ui.tap(SettingNode("Row_Language/Button_Main_Setting_Language"));
        ui.tap(kLanguagePopup + "/Button_Language_" + language);
        ui.tap(kLanguagePopup + "/Button_Close");
    }
};

TEST_F(SettingsScreenshotsTest, ThePanelInEnglishKoreanAndJapaneseAndTheLanguagePopup) {
    // Vibration off and the volume at 0, so both the gray switch and the cross show.
    ui.tap(SettingNode("Row_Vibration/Button_Main_Setting_Vibration"));
    ui.drag(SettingNode("Row_Music/Slider_MasterVolume"), {-600, 0});
    shoot("settings_panel", PanelLabels());

    ui.tap(SettingNode("Row_Language/Button_Main_Setting_Language"));
    std::vector<std::string> popup = {kLanguagePopup + "/TitleBar/Label_Language"};
    for (const char* language : {"Korean", "English", "Japanese", "Chinese", "Taiwanese"})
        popup.push_back(kLanguagePopup + "/Button_Language_" + language + "/Label_Language_" + language);
    shoot("settings_language_popup", popup);
    ui.tap(kLanguagePopup + "/Button_Close");

    switchTo("Korean");
    shoot("settings_panel_korean", PanelLabels());
    switchTo("Japanese");
    shoot("settings_panel_japanese", PanelLabels());
}

TEST_F(SettingsScreenshotsTest, TheNoticePopupWithTheStandardNoticeAndAServersText) {
    PopUpNotice& notice = ui.get<PopUpNotice>(kNoticePopup);
    const std::vector<std::string> labels = {kNoticePopup + "/TitleBar/Label_Title",
                                             kNoticePopup + "/Label_Text",
                                             kNoticePopup + "/Button_OK/Label_Button_OK",
                                             kNoticePopup + "/Button_Goto_Cafe/Label_Button_Goto_Cafe"};
    notice.Init("");
    notice.Show();
    shoot("notice_popup_standard", labels);
    notice.Init(
        "Season two begins on Friday.\nNew chapters, new equipment and a new boss wait in the Bramblekeep.\n"
        "Thank you for playing!");
    shoot("notice_popup_text", labels);
}

}  // namespace
