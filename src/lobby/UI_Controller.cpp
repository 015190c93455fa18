#include "lobby/UI_Controller.h"

#include <string>

#include "engine/DiagnosticLog.h"
#include "engine/Singleton.h"
#include "platform/OS_Support.h"

UI_Controller* UI_Controller::Ins() {
    return engine::FindSingleton<UI_Controller>();
}

void UI_Controller::InitCrossMarketing(int32_t kind) {
    if (OS_Support::LOG_SYSTEM) {
        engine::DiagnosticLog::error(engine::DiagnosticLog::line("UI_Controller", "InitCrossMarketing",
                                                                 "kind : " + std::to_string(kind)));
    }
}

void UI_Controller::ShowProgressBar(float DELAY) {
    ++progressBarShows;
    lastProgressBarDelay = DELAY;
}

void UI_Controller::SetTouchBlock(float DELAY) {
    if (OS_Support::LOG_SYSTEM) {
        engine::DiagnosticLog::error(engine::DiagnosticLog::line("UI_Controller", "SetTouchBlock",
                                                                 "DELAY : " + std::to_string(DELAY)));
    }
    uiTouchBlock.Show(DELAY);
}
