#include "lobby/UIManagerMain.h"

#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "engine/Singleton.h"
#include "server/QVServerAction.h"

UIManagerMain* UIManagerMain::Ins() {
    return engine::FindSingleton<UIManagerMain>();
}

void UIManagerMain::PressPlayStart_Do(int32_t STAGE_ORDER, bool isConsumeActionPoint,
                                      BattleMain::BATTLE_MODE _battleMode) {
    newRunRequests.push_back({STAGE_ORDER, isConsumeActionPoint, _battleMode});
    if (_battleMode == BattleMain::BATTLE_MODE::NORMAL &&
        QVServerAction::TIME_SERVER_STATUS == QVConfig::SERVER_TIME_CONNECTED)
        QVServerAction::Ins().game_start_playing_counter_doing();
}

void UIManagerMain::PlayStart(int32_t STAGE_ORDER, bool isLoad, BattleMain::BATTLE_MODE _battleMode) {
    playStarts.push_back({STAGE_ORDER, isLoad, _battleMode});
}

void UIManagerMain::PressTabButton_Main() {
    ++mainTabShows;
}

void UIManagerMain::UserDataInit(int32_t userDataType, int32_t value) {
    const std::string number = std::to_string(value);
    switch (userDataType) {
        case MAIN_USER_LEVEL:
            Label_Main_User_Level = "[B]LV" + number;
            break;
        case MAIN_USER_ACTIONPOINT:
            Label_Main_User_ActionPoint =
                "[B]" + number + "/" + std::to_string(QVConfig::USER_FIRST_ACCOUNT_ACTIONPOINT_MAX);
            break;
        case MAIN_USER_COIN:
            Label_Main_User_Coin = "[B]" + number;
            break;
        case MAIN_USER_GEM:
            Label_Main_User_Gem = "[B]" + number;
            break;
        default:
            break;
    }
}

void UIManagerMain::UserDataInit(int32_t userDataType) {
    if (userDataType == MAIN_USER_EXP)
        Progress_Main_User_Exp = DB_PlayerGameData::Ins().USER_NOW_EXP_PERCENT();
}
