#include "lobby/UIManagerTitle.h"

#include <string>

#include "core/DB_PlayerGameData.h"
#include "engine/DiagnosticLog.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Singleton.h"
#include "lobby/UIManagerMain.h"

UIManagerTitle* UIManagerTitle::Ins() {
    return engine::FindSingleton<UIManagerTitle>();
}

void UIManagerTitle::StartGame(int32_t caller) {
    engine::DiagnosticLog::step("LOG_LOGIN", "UIManagerTitle", "StartGame()",
                                "CALLER : " + std::to_string(caller));
    StartCoroutine(StartGameDo());
}

engine::Task UIManagerTitle::StartGameDo() {
    DB_PlayerGameData::Ins().Init_Start();
    while (!DB_PlayerGameData::isInited) co_await engine::WaitForSeconds(0.5f);
    if (UIManagerMain* lobby = UIManagerMain::Ins()) {
        if (lobby->Panel_MainScreen) lobby->Panel_MainScreen->SetActive(true);
        lobby->PressTabButton_Main();
    }
    // The title goes once the lobby is open, and with it the sign-in task it runs,
    // which would otherwise keep retrying the games service for good.
    engine::Scene::current().Destroy(&gameObject());
}
