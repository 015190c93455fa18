/*
 * Writes the lobby's captions and top-bar figures, and registers the screen's references and
 * button handlers with the component data. LC fills the fixed captions from the text table, while
 * the two UserDataInit forms refresh the changing values: one formats the number it is given, the
 * other reads the player data itself. Neither form watches its source, so a caller has to call
 * again after a change. Label texts go out through lobby_labels::Write, which takes a label
 * together with its shadow copy.
 */
#include "lobby/UIManagerMain.h"

#include <string>

#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "core/TD.h"
#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/data/ComponentClass.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "lobby/UIManagerMainLabels.h"
#include "platform/OS_Support.h"

namespace {

using M = UIManagerMain;

// Every reference binds by the node name of its field; the play screen and the
// notice popup lie outside the lobby's tree and are given by path in the scene.
const auto kUIManagerMainData =
    engine::data::ComponentClass<M>("UIManagerMain")
        .field("Panel_MainScreen", &M::Panel_MainScreen)
        .field("Panel_PlayScreen", &M::Panel_PlayScreen)
        .field("popUpNotice", &M::popUpNotice)
        .field("Panel_Main_Shop", &M::Panel_Main_Shop)
        .field("Panel_Popup_inShop_Gacha", &M::Panel_Popup_inShop_Gacha)
        .field("Panel_Main_Character", &M::Panel_Main_Character)
        .field("Panel_Main_Character_EquipementMix", &M::Panel_Main_Character_EquipementMix)
        .field("Panel_Main_Planet_Select", &M::Panel_Main_Planet_Select)
        .field("Panel_Main_Planet", &M::Panel_Main_Planet)
        .field("Panel_Main_Skill", &M::Panel_Main_Skill)
        .field("Panel_Main_Setting", &M::Panel_Main_Setting)
        .field("Panel_Main_Rate", &M::Panel_Main_Rate)
        .field("Panel_Main_BattlePass", &M::Panel_Main_BattlePass)
        .field("Panel_Main_Tutorial_Reward", &M::Panel_Main_Tutorial_Reward)
        .field("Label_Main_Planet_GPGS_ID", &M::Label_Main_Planet_GPGS_ID)
        .field("Label_Main_Planet_GPGS_ID_Shadow", &M::Label_Main_Planet_GPGS_ID_Shadow)
        .field("Label_Main_Planet_GPGS_Nickname", &M::Label_Main_Planet_GPGS_Nickname)
        .field("Label_Main_Planet_GPGS_Nickname_Shadow", &M::Label_Main_Planet_GPGS_Nickname_Shadow)
        .field("Label_Main_Planet_Start", &M::Label_Main_Planet_Start)
        .field("Label_Main_Planet_Start_Shadow", &M::Label_Main_Planet_Start_Shadow)
        .field("Label_Main_Chapter_Hardcore_Start", &M::Label_Main_Chapter_Hardcore_Start)
        .field("Label_Main_Chapter_Hardcore_Start_Shadow", &M::Label_Main_Chapter_Hardcore_Start_Shadow)
        .field("Label_Main_Chapter_Select", &M::Label_Main_Chapter_Select)
        .field("Sprite_Shop", &M::Sprite_Shop)
        .field("Sprite_Character", &M::Sprite_Character)
        .field("Sprite_Planet", &M::Sprite_Planet)
        .field("Sprite_Talent", &M::Sprite_Talent)
        .field("Sprite_Setting", &M::Sprite_Setting)
        .field("Label_Shop", &M::Label_Shop)
        .field("Label_Character", &M::Label_Character)
        .field("Label_Planet", &M::Label_Planet)
        .field("Label_Talent", &M::Label_Talent)
        .field("Label_Setting", &M::Label_Setting)
        .field("Slider_User_Exp_Gage", &M::Slider_User_Exp_Gage)
        .field("Label_Main_User_Level", &M::Label_Main_User_Level)
        .field("Label_Main_User_ActionPoint", &M::Label_Main_User_ActionPoint)
        .field("Label_Main_User_ActionPoint_Timer", &M::Label_Main_User_ActionPoint_Timer)
        .field("Label_Main_User_Coin", &M::Label_Main_User_Coin)
        .field("Label_Main_User_Gem", &M::Label_Main_User_Gem)
        .field("TabButton_Shop", &M::TabButton_Shop)
        .field("TabButton_Character", &M::TabButton_Character)
        .field("TabButton_Dungeon", &M::TabButton_Dungeon)
        .field("TabButton_Skill", &M::TabButton_Skill)
        .field("TabButton_Setting", &M::TabButton_Setting)
        .field("Button_Need_Client_Update", &M::Button_Need_Client_Update)
        .field("Label_Button_Need_Client_Update", &M::Label_Button_Need_Client_Update)
        .field("Label_Button_Need_Client_Update_Shadow", &M::Label_Button_Need_Client_Update_Shadow)
        .field("Panel_Top_UI", &M::Panel_Top_UI)
        .field("Panel_Bot_UI", &M::Panel_Bot_UI)
        .field("Panel_BattleBot_UI", &M::Panel_BattleBot_UI)
        .field("Panel_SkinBot_UI", &M::Panel_SkinBot_UI)
        .field("Label_Main_Rate_Contents", &M::Label_Main_Rate_Contents)
        .field("Label_Main_Rate_No", &M::Label_Main_Rate_No)
        .field("Label_Main_Rate_Yes", &M::Label_Main_Rate_Yes)
        .field("Label_Planet_Select", &M::Label_Planet_Select)
        .field("Label_Planet_Select_Shadow", &M::Label_Planet_Select_Shadow)
        .field("isShopLock", &M::isShopLock)
        .field("isCharacterLock", &M::isCharacterLock)
        .field("isTalentLock", &M::isTalentLock)
        .handler("PressTabButton_Shop", &M::PressTabButton_Shop)
        .handler("PressBattleBack", &M::PressBattleBack)
        .handler("PressTapButton_Shop_Gacha10", &M::PressTapButton_Shop_Gacha10)
        .handler("PressTapButton_Shop_Gem", &M::PressTapButton_Shop_Gem)
        .handler("PressTapButton_Shop_Coin", &M::PressTapButton_Shop_Coin)
        .handler("PressTabButton_Character", &M::PressTabButton_Character)
        .handler("PressTabButton_Skill", &M::PressTabButton_Skill)
        .handler("PressTabButton_Setting", &M::PressTabButton_Setting)
        .handler("PressTabButton_Main", &M::PressTabButton_Main)
        .handler("PressTabButton_Main_Chapter_Select", &M::PressTabButton_Main_Chapter_Select)
        .handler("PressButtonEquipmentMix", &M::PressButtonEquipmentMix)
        .handler("ShowGameBattlePass", &M::ShowGameBattlePass)
        .handler("Press_Game_Rate", &M::Press_Game_Rate)
        .handler("PressPlayStart", &M::PressPlayStart)
        .handler("PressPlayHardCoreStart", &M::PressPlayHardCoreStart)
        .handler("Press_Supply_Timer_Reward", &M::Press_Supply_Timer_Reward)
        .handler("GoToMarket", &M::GoToMarket);

}  // namespace

// The class keeps no pointer of its own and asks the singleton lookup on each call. Callers have
// to check for null wherever the lobby may not exist yet.
UIManagerMain* UIManagerMain::Ins() {
    return engine::FindSingleton<UIManagerMain>();
}

void UIManagerMain::Start() {
    LC();
}

// Copies the texts as they are at this moment. The labels do not follow the text table, so a
// change of language shows only after another call, which simply rewrites the same labels.
void UIManagerMain::LC() {
    const TD& td = TD::Ins();
    // A caption with a shadow is two labels; passing both in one call keeps their texts from
    // drifting apart.
    lobby_labels::Write({Label_Main_Planet_Start, Label_Main_Planet_Start_Shadow}, td.START_BUTTON);
    lobby_labels::Write({Label_Main_Chapter_Hardcore_Start, Label_Main_Chapter_Hardcore_Start_Shadow},
                        td.START_HARDCORE_MODE);
    lobby_labels::Write({Label_Main_Chapter_Select}, td.MAIN_CHAPTER_SELECT);
    // The "[B]" prefix of the five tab captions is added here and is not part of the text table's
    // entry: a text "Shop" is written as "[B]Shop".
    lobby_labels::Write({Label_Shop}, "[B]" + td.SHOP);
    lobby_labels::Write({Label_Character}, "[B]" + td.CHARACTER);
    lobby_labels::Write({Label_Planet}, "[B]" + td.DUNGEON);
    lobby_labels::Write({Label_Talent}, "[B]" + td.TALENT);
    lobby_labels::Write({Label_Setting}, "[B]" + td.SETTING);
    // Written whether or not the update button is showing, since ShowNeedClientUpdate only
    // activates the object and sets no text.
    lobby_labels::Write({Label_Button_Need_Client_Update, Label_Button_Need_Client_Update_Shadow},
                        td.UPDATE_NEEDED);
    lobby_labels::Write({Label_Main_Rate_Contents}, td.KORVANE_GAME_RATE_CONTENTS_0);
    lobby_labels::Write({Label_Main_Rate_No}, td.KORVANE_GAME_RATE_NO_NOT_REALLY);
    lobby_labels::Write({Label_Main_Rate_Yes}, td.KORVANE_GAME_RATE_YES_ITS_FUN);
    lobby_labels::Write({Label_Planet_Select, Label_Planet_Select_Shadow}, "[B]" + td.SELECT);
}

// Turns one value into the label text of its kind. The value is neither checked nor clamped: a
// negative number keeps its sign, and large ones get no digit grouping, so 1200 coins read
// "[B]1200".
void UIManagerMain::UserDataInit(int32_t userDataType, int32_t value) {
    const std::string number = std::to_string(value);
    switch (userDataType) {
        // MAIN_USER_EXP is 0 as well, so it cannot have a case of its own beside this one; passing
        // it with a value writes the level label. Level 7 gives "[B]LV7".
        case MAIN_USER_LEVEL:
            lobby_labels::Write({Label_Main_User_Level}, "[B]LV" + number);
            break;
        case MAIN_USER_ACTIONPOINT:
            // A count of 5 gives "[B]5/" followed by the maximum from QVConfig. A count above that
            // maximum is shown as it is.
            lobby_labels::Write(
                {Label_Main_User_ActionPoint},
                "[B]" + number + "/" + std::to_string(QVConfig::USER_FIRST_ACCOUNT_ACTIONPOINT_MAX));
            break;
        case MAIN_USER_COIN:
            lobby_labels::Write({Label_Main_User_Coin}, "[B]" + number);
            break;
        case MAIN_USER_GEM:
            lobby_labels::Write({Label_Main_User_Gem}, "[B]" + number);
            break;
        default:
            break;
    }
}

// Takes no value: the progress comes from the player data, which must be updated before this call
// or the gauge shows the old progress. The level label is not touched, so a level-up needs the
// two-value form as well. Because the two constants are equal, MAIN_USER_LEVEL moves the gauge
// too.
void UIManagerMain::UserDataInit(int32_t userDataType) {
    if (userDataType == MAIN_USER_EXP && Slider_User_Exp_Gage)
        Slider_User_Exp_Gage->setValue(DB_PlayerGameData::Ins().USER_NOW_EXP_PERCENT());
}

// Only turns the button on, so repeated calls change nothing more, and nothing here hides it
// again.
void UIManagerMain::ShowNeedClientUpdate() {
    if (Button_Need_Client_Update) Button_Need_Client_Update->SetActive(true);
}

// A plain forwarder to the platform layer; it is a member so that a button can be bound to it by
// name in the handler list above.
void UIManagerMain::GoToMarket() {
    OS_Support::Ins().GoToMarket();
}
