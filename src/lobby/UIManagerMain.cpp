#include "lobby/UIManagerMain.h"

#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "core/TD.h"
#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/data/ComponentClass.h"
#include "engine/ui/UILabel.h"
#include "lobby/UIManagerMainChapter.h"
#include "lobby/UIManagerMainCharacter.h"
#include "server/QVServerAction.h"

namespace {

using L = UIManagerMain;
const auto kMainData =
    engine::data::ComponentClass<L>("UIManagerMain")
        .field("Panel_MainScreen", &L::Panel_MainScreen)
        .field("Panel_Main_Planet_Select", &L::Panel_Main_Planet_Select)
        .field("Panel_Main_Planet", &L::Panel_Main_Planet)
        .field("Label_Main_Planet_Start", &L::Label_Main_Planet_Start)
        .field("Label_Main_Planet_Start_Shadow", &L::Label_Main_Planet_Start_Shadow)
        .field("Label_Main_Chapter_Hardcore_Start", &L::Label_Main_Chapter_Hardcore_Start)
        .field("Label_Main_Chapter_Hardcore_Start_Shadow", &L::Label_Main_Chapter_Hardcore_Start_Shadow)
        .field("Label_Main_Chapter_Select", &L::Label_Main_Chapter_Select)
        .field("Label_Planet_Select", &L::Label_Planet_Select)
        .field("Label_Planet_Select_Shadow", &L::Label_Planet_Select_Shadow)
        .handler("PressTabButton_Main", &L::PressTabButton_Main)
        .handler("PressTabButton_Main_Chapter_Select", &L::PressTabButton_Main_Chapter_Select)
        .handler("PressPlayStart", &L::PressPlayStart)
        .handler("PressPlayHardCoreStart", &L::PressPlayHardCoreStart);

}  // namespace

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

void UIManagerMain::LC() {
    TD& td = TD::Ins();
    auto set = [](const engine::Ref<engine::UILabel>& label, const std::string& text) {
        if (engine::UILabel* l = label.get()) l->text = text;
    };
    set(Label_Main_Planet_Start, td.START_BUTTON);
    set(Label_Main_Planet_Start_Shadow, td.START_BUTTON);
    set(Label_Main_Chapter_Hardcore_Start, td.START_HARDCORE_MODE);
    set(Label_Main_Chapter_Hardcore_Start_Shadow, td.START_HARDCORE_MODE);
    set(Label_Main_Chapter_Select, td.MAIN_CHAPTER_SELECT);
    set(Label_Planet_Select, "[B]" + td.SELECT);
    set(Label_Planet_Select_Shadow, "[B]" + td.SELECT);
}

void UIManagerMain::ShowPanel(int32_t TYPE) {
    for (const engine::Ref<engine::GameObject>& panel : {Panel_Main_Planet_Select, Panel_Main_Planet})
        if (engine::GameObject* p = panel.get()) p->SetActive(false);
    const engine::Ref<engine::GameObject>* shown = TYPE == MAIN_MENU_TYPE_DUNGEON ? &Panel_Main_Planet
                                                   : TYPE == MAIN_MENU_TYPE_PLANET_SELECT
                                                       ? &Panel_Main_Planet_Select
                                                       : nullptr;
    if (shown && shown->get()) shown->get()->SetActive(true);
    iMainMenu_BeforeType = TYPE;
}

void UIManagerMain::PressTabButton_Main() {
    ++mainTabShows;
    if (iMainMenu_BeforeType == MAIN_MENU_TYPE_DUNGEON) return;
    if (UIManagerMainChapter* chapter = UIManagerMainChapter::Ins()) chapter->Init();
    iMainMenu_Type = MAIN_MENU_TYPE_DUNGEON;
    if (UIManagerMainCharacter* character = UIManagerMainCharacter::Ins()) character->InitLeftButton();
    ShowPanel(MAIN_MENU_TYPE_DUNGEON);
}

void UIManagerMain::PressTabButton_Main_Chapter_Select() {
    if (UIManagerMainChapter* chapter = UIManagerMainChapter::Ins()) chapter->Init();
    iMainMenu_Type = MAIN_MENU_TYPE_PLANET_SELECT;
    if (UIManagerMainCharacter* character = UIManagerMainCharacter::Ins()) character->InitLeftButton();
    ShowPanel(MAIN_MENU_TYPE_PLANET_SELECT);
}

void UIManagerMain::PressPlayStart() {
    iMainMenu_BeforeType = -1;
    PressPlayStart_Do(0, true, BattleMain::BATTLE_MODE::NORMAL);
}

void UIManagerMain::PressPlayHardCoreStart() {
    iMainMenu_BeforeType = -1;
    PressPlayStart_Do(0, true, BattleMain::BATTLE_MODE::HARDCORE);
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
