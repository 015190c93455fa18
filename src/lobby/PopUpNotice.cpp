#include "lobby/PopUpNotice.h"

#include "core/TD.h"
#include "engine/DiagnosticLog.h"
#include "engine/GameObject.h"
#include "platform/OS_Support.h"

void PopUpNotice::Init(const std::string& TEXT) {
    if (OS_Support::LOG_UI) {
        engine::DiagnosticLog::error(engine::DiagnosticLog::line("PopUpNotice", "Init", "TEXT : " + TEXT));
    }
    const TD& td = TD::Ins();
    Label_Title = td.EARLY_ACCESS_NOTICE_TITLE;
    Label_Text = TEXT.empty() ? td.EARLY_ACCESS_NOTICE : TEXT;
    Label_Button_OK = td.OK;
    Label_Button_Goto_Cafe = td.GO_TO_CAFE;
}

void PopUpNotice::Show() {
    gameObject().SetActive(true);
}
