#pragma once
// The lobby screen: it switches the lobby's panels by a numeric panel code, runs
// the five bottom tabs (with their highlight and the shake of a locked tab),
// keeps the top bar current, refills action points over time, hands the game
// over to a run and takes it back, and holds the rate panel, the battle-pass
// entry, the update button and the shortcuts into the shop.
//
// The lobby lives under Panel_MainScreen, a run under Panel_PlayScreen; the
// switch between them activates one and deactivates the other. The tab panels
// belong to their own screens; this class only shows and hides them, and every
// other screen asks for a panel through the operations here, never directly.
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "lobby/PopUpNotice.h"
#include "run/BattleMain.h"

namespace engine {
class GameObject;
class UILabel;
class UIProgressBar;
class UISprite;
}  // namespace engine

class UIManagerMain : public engine::Component {
  public:
    // ---- Panel codes (ShowPanel); there is no code 7 ------------------------------
    static constexpr int32_t MAIN_MENU_TYPE_SHOP = 1;
    static constexpr int32_t MAIN_TYPE_INSHOP_GACHA = 2;
    static constexpr int32_t MAIN_MENU_TYPE_CHARACTER = 3;
    static constexpr int32_t MAIN_MENU_TYPE_CHARACTER_EQUIPMENT_MIX = 4;
    static constexpr int32_t MAIN_MENU_TYPE_PLANET_SELECT = 5;
    static constexpr int32_t MAIN_MENU_TYPE_DUNGEON = 6;
    static constexpr int32_t MAIN_MENU_TYPE_SKILL = 8;
    static constexpr int32_t MAIN_MENU_TYPE_SETTING = 9;
    static constexpr int32_t MAIN_MENU_TYPE_RATE = 10;
    static constexpr int32_t MAIN_MENU_TYPE_BATTLE_PASS = 11;
    static constexpr int32_t MAIN_MENU_TYPE_TUTORIAL_REWARD = 12;
    static constexpr int32_t MAIN_MENU_TYPE_BATTLE_BACK = 100;
    static constexpr int32_t MAIN_MENU_TYPE_BATTLE_SHOP = 101;

    // Top-bar data kinds. Level and experience share 0: the two-value UserDataInit
    // takes it as the level label, the one-value form as the experience gauge.
    static constexpr int32_t MAIN_USER_LEVEL = 0;
    static constexpr int32_t MAIN_USER_EXP = 0;
    static constexpr int32_t MAIN_USER_ACTIONPOINT = 1;
    static constexpr int32_t MAIN_USER_COIN = 2;
    static constexpr int32_t MAIN_USER_GEM = 3;

    // The rate panel's two buttons: the left (negative) and the right (positive) answer.
    static constexpr int32_t gameRate_No = 0;
    static constexpr int32_t gameRate_Yes_Its_Fun = 1;

    // ---- Scene references (set in the scene; any may be absent) -------------------
    engine::Ref<engine::GameObject> Panel_MainScreen;  // the lobby
    engine::Ref<engine::GameObject> Panel_PlayScreen;  // the battle's screen
    // The server's notice popup; the server client fills and shows it.
    engine::Ref<PopUpNotice> popUpNotice;

    // The lobby panels ShowPanel switches.
    engine::Ref<engine::GameObject> Panel_Main_Shop;
    engine::Ref<engine::GameObject> Panel_Popup_inShop_Gacha;
    engine::Ref<engine::GameObject> Panel_Main_Character;
    engine::Ref<engine::GameObject> Panel_Main_Character_EquipementMix;
    engine::Ref<engine::GameObject> Panel_Main_Planet_Select;
    engine::Ref<engine::GameObject> Panel_Main_Planet;
    engine::Ref<engine::GameObject> Panel_Main_Skill;
    engine::Ref<engine::GameObject> Panel_Main_Setting;
    engine::Ref<engine::GameObject> Panel_Main_Rate;
    engine::Ref<engine::GameObject> Panel_Main_BattlePass;
    engine::Ref<engine::GameObject> Panel_Main_Tutorial_Reward;

    // Sign-in name labels on the dungeon panel; the profile start-up hides them.
    engine::Ref<engine::GameObject> Label_Main_Planet_GPGS_ID;
    engine::Ref<engine::GameObject> Label_Main_Planet_GPGS_ID_Shadow;
    engine::Ref<engine::GameObject> Label_Main_Planet_GPGS_Nickname;
    engine::Ref<engine::GameObject> Label_Main_Planet_GPGS_Nickname_Shadow;

    // Captions of the play, hard-core and chapter-select buttons.
    engine::Ref<engine::UILabel> Label_Main_Planet_Start, Label_Main_Planet_Start_Shadow;
    engine::Ref<engine::UILabel> Label_Main_Chapter_Hardcore_Start, Label_Main_Chapter_Hardcore_Start_Shadow;
    engine::Ref<engine::UILabel> Label_Main_Chapter_Select;

    // The tab icons (the character and talent icons shake while locked) and captions.
    engine::Ref<engine::UISprite> Sprite_Shop, Sprite_Character, Sprite_Planet, Sprite_Talent, Sprite_Setting;
    engine::Ref<engine::UILabel> Label_Shop, Label_Character, Label_Planet, Label_Talent, Label_Setting;

    // The top bar.
    engine::Ref<engine::UIProgressBar> Slider_User_Exp_Gage;  // progress within the account level
    engine::Ref<engine::UILabel> Label_Main_User_Level;
    engine::Ref<engine::UILabel> Label_Main_User_ActionPoint;
    engine::Ref<engine::UILabel> Label_Main_User_ActionPoint_Timer;  // the countdown to the next point
    engine::Ref<engine::UILabel> Label_Main_User_Coin;
    engine::Ref<engine::UILabel> Label_Main_User_Gem;

    // The panel shown last (-1: none, or a play button was pressed since) and the
    // one requested last.
    int32_t iMainMenu_BeforeType = -1;
    int32_t iMainMenu_Type = MAIN_MENU_TYPE_CHARACTER;

    // The five bottom tab buttons, in bar order.
    engine::Ref<engine::GameObject> TabButton_Shop, TabButton_Character, TabButton_Dungeon, TabButton_Skill,
        TabButton_Setting;

    // The update button, hidden until the server asks for a client update, and its caption.
    engine::Ref<engine::GameObject> Button_Need_Client_Update;
    engine::Ref<engine::UILabel> Label_Button_Need_Client_Update, Label_Button_Need_Client_Update_Shadow;

    engine::Ref<engine::GameObject> Panel_Top_UI;        // the top bar
    engine::Ref<engine::GameObject> Panel_Bot_UI;        // the bottom tab bar
    engine::Ref<engine::GameObject> Panel_BattleBot_UI;  // the bottom bar of the shop opened from a run
    engine::Ref<engine::GameObject> Panel_SkinBot_UI;    // the bottom bar of the character tab's skin view

    // The rate panel's question and its two button captions.
    engine::Ref<engine::UILabel> Label_Main_Rate_Contents, Label_Main_Rate_No, Label_Main_Rate_Yes;
    // Caption of the chapter-select confirm button.
    engine::Ref<engine::UILabel> Label_Planet_Select, Label_Planet_Select_Shadow;

    // ---- State ---------------------------------------------------------------------
    bool isBattleShop = false;  // the shop is open from inside a run
    // Locks of the shop, character and skill tabs; the layout sets them.
    bool isShopLock = true;
    bool isCharacterLock = false;
    bool isTalentLock = false;
    bool isTimer = false;          // an action-point refill task is running
    int32_t beforeRateIndex = -1;  // the rate panel's previous press; -1 at its first question

    // The lobby of the scene, or null before the lobby exists.
    static UIManagerMain* Ins();

    void Start() override;  // LC
    // Writes the static captions from the text singleton (also after a language change).
    void LC();

    // ---- Panels and tabs -----------------------------------------------------------
    // Switches the lobby to the panel of the code: the bars and tabs are reset, the
    // eleven panels hidden, then the code's panel, bars and tab highlight shown. An
    // unknown code only resets.
    void ShowPanel(int32_t TYPE);
    // The shop tab: nothing while the shop is locked; over a run (the lobby hidden)
    // or while the battle shop is open, the battle shop.
    void PressTabButton_Shop();
    void PressBattleShop();  // the shop over the run, with the battle bar
    void PressBattleBack();  // back from the battle shop into the run
    // Shortcuts into a shop section: the shop tab (the ten-box shortcut without the
    // lock test), then DelaySetting with the section's item code.
    void PressTapButton_Shop_Gacha10();
    void PressTapButton_Shop_Gem();
    void PressTapButton_Shop_Coin();
    // Waits 0.1 s for the shop panel, then selects the section of buttonType
    // (DB_Item::ITEM_TYPE_GEM, ITEM_TYPE_COIN, ITEM_TYPE_PRIMIUM_10_GACHA_GEM).
    engine::Task DelaySetting(int32_t buttonType);
    // The character and skill tabs shake their icon while locked.
    void PressTabButton_Character();
    void PressTabButton_Skill();
    void PressTabButton_Setting();
    // The Dungeon tab; ignored while the Dungeon panel is the one shown last, so
    // the chapter panel is rebuilt only when the player comes back to it.
    void PressTabButton_Main();
    void PressTabButton_Main_Chapter_Select();
    void PressButtonEquipmentMix();
    void PressButtoninShopGacha();
    // The battle-pass panel while the season runs on the server's clock, else the
    // season-over message.
    void ShowGameBattlePass();
    // The supply button refuses while the server clock is disconnected.
    void Press_Supply_Timer_Reward();

    // ---- Rate panel ----------------------------------------------------------------
    // Shows the rate panel at its first question.
    void ShowGameRatePanel();
    // A press of the left (0) or right (1) button: the first press asks the follow-up
    // question, the second records the answer and returns to the Dungeon tab.
    void Press_Game_Rate(int32_t pressIndex);

    // ---- Runs ----------------------------------------------------------------------
    // The play buttons: with a saved run the scene dialog offers continue, new game
    // (normal) or the hard-core warning; without, a new run starts at once.
    void PressPlayStart();
    void PressPlayHardCoreStart();
    // A new run: pays its action points when asked (stops when short), draws a new
    // play seed, starts the battle, counts the play (tips on the first runs), tells
    // the server's play counter for a normal run while connected, logs the event.
    // A battle that cannot start gives the points back and counts nothing.
    void PressPlayStart_Do(int32_t STAGE_ORDER, bool isConsumeActionPoint,
                           BattleMain::BATTLE_MODE _battleMode);
    // Switches to the battle and starts it; isLoad continues the checkpointed run.
    // False, with the lobby back on its Dungeon tab, when the battle could not start.
    bool PlayStart(int32_t STAGE_ORDER, bool isLoad, BattleMain::BATTLE_MODE _battleMode);
    void DismissMainScreen();  // the lobby and its top bar off
    void PressPlayEnd();       // back from a run: lobby music and screen, the top bar

    // ---- Top bar -------------------------------------------------------------------
    // Rewrites one top-bar label; an unknown kind changes nothing.
    void UserDataInit(int32_t userDataType, int32_t value);
    // MAIN_USER_EXP refreshes the experience gauge; any other kind changes nothing.
    void UserDataInit(int32_t userDataType);

    // Shows the update button: the server said this client must be updated.
    void ShowNeedClientUpdate();
    void GoToMarket();  // the update button: the game's store page

    // The refill task, not started: the profile runs it on itself whenever the count
    // is set. While the count is below the maximum it adds one point each time the
    // recovery time comes, catching up missed periods one after another at once, and
    // counts down in between (every 0.33 s of game time); while the server clock
    // reads disconnected each check notes the time. At the maximum it clears the
    // recovery time and ends. A task started while one runs ends after a frame.
    engine::Task USER_ACTIONPOINTER_TIMER();

  private:
    // The shop tab without its lock test: the shop over a run, else the shop panel.
    void OpenShop();
    // The tab buttons back at rest and the eleven panels off.
    void ResetPanels();
    // A new run with a saved one: false (and the normal refusal shown, the saved run
    // kept) when the points do not pay for the new run.
    bool RunIsPaid();
};
