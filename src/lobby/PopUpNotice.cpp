#include "lobby/PopUpNotice.h"

#include "core/TD.h"
#include "engine/DiagnosticLog.h"
#include "engine/GameObject.h"
#include "engine/data/ComponentClass.h"
#include "engine/ui/UILabel.h"
#include "lobby/UIManagerMainLabels.h"
#include "platform/DeviceServices.h"
#include "platform/OS_Support.h"
#include "platform/PlatformServices.h"

namespace {

const auto kNoticeData = engine::data::ComponentClass<PopUpNotice>("PopUpNotice")
                             .field("Label_Title", &PopUpNotice::Label_Title)
                             .field("Label_Text", &PopUpNotice::Label_Text)
                             .field("Label_Button_OK", &PopUpNotice::Label_Button_OK)
                             .field("Label_Button_Goto_Cafe", &PopUpNotice::Label_Button_Goto_Cafe)
                             .handler("Exit", &PopUpNotice::Exit)
                             .handler("PressButton", &PopUpNotice::PressButton);

}  // namespace

void PopUpNotice::Init(const std::string& TEXT) {
    if (OS_Support::LOG_UI) {
        engine::DiagnosticLog::error(engine::DiagnosticLog::line("PopUpNotice", "Init", "TEXT : " + TEXT));
    }
    const TD& td = TD::Ins();
    lobby_labels::Write({Label_Title}, td.EARLY_ACCESS_NOTICE_TITLE);
    lobby_labels::Write({Label_Text}, TEXT.empty() ? td.EARLY_ACCESS_NOTICE : TEXT);
    lobby_labels::Write({Label_Button_OK}, td.OK);
    lobby_labels::Write({Label_Button_Goto_Cafe}, td.GO_TO_CAFE);
}

void PopUpNotice::Show() {
    gameObject().SetActive(true);
}

void PopUpNotice::Exit() {
    gameObject().SetActive(false);
}

void PopUpNotice::PressButton() {
    PlatformServices::Device().OpenURL(OS_Support::URL_CAFE());
    Exit();
}
