#include "lobby/UIManagerTitle.h"

#include <string>

#include "engine/DiagnosticLog.h"
#include "engine/Singleton.h"

UIManagerTitle* UIManagerTitle::Ins() {
    return engine::FindSingleton<UIManagerTitle>();
}

void UIManagerTitle::StartGame(int32_t caller) {
    engine::DiagnosticLog::step("LOG_LOGIN", "UIManagerTitle", "StartGame()",
                                "CALLER : " + std::to_string(caller));
}
