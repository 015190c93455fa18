#include "lobby/UIManagerMain.h"

#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "engine/Singleton.h"

UIManagerMain* UIManagerMain::Ins() {
    return engine::FindSingleton<UIManagerMain>();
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
