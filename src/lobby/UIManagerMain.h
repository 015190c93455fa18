#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "lobby/PopUpNotice.h"
#include "run/BattleMain.h"

namespace engine {
class GameObject;
class UILabel;
}  // namespace engine

// The lobby screen: tabs, top bar and chapter carousel.
class UIManagerMain : public engine::Component {
  public:
    // Top-bar data kinds. Level and experience share 0: the two-value UserDataInit
    // takes it as the level label, the one-value form as the experience gauge.
    static constexpr int32_t MAIN_USER_LEVEL = 0;
    static constexpr int32_t MAIN_USER_EXP = 0;
    static constexpr int32_t MAIN_USER_ACTIONPOINT = 1;
    static constexpr int32_t MAIN_USER_COIN = 2;
    static constexpr int32_t MAIN_USER_GEM = 3;

    bool isShopLock = false;

    // The top bar's experience gauge, 0 .. 1, and its refresh: MAIN_USER_EXP takes the
    // account's progress within its level; any other kind changes nothing.
    float Progress_Main_User_Exp = 0;
    void UserDataInit(int32_t userDataType);

    // Top-bar label texts.
    std::string Label_Main_User_Level;
    std::string Label_Main_User_ActionPoint;
    std::string Label_Main_User_Coin;
    std::string Label_Main_User_Gem;

    // Sign-in name labels, assigned in the scene; the profile start-up hides them.
    engine::Ref<engine::GameObject> Label_Main_Planet_GPGS_ID;
    engine::Ref<engine::GameObject> Label_Main_Planet_GPGS_ID_Shadow;
    engine::Ref<engine::GameObject> Label_Main_Planet_GPGS_Nickname;
    engine::Ref<engine::GameObject> Label_Main_Planet_GPGS_Nickname_Shadow;

    // The lobby of the scene, or null before the lobby exists.
    static UIManagerMain* Ins();

    // Panel codes of the two chapter panels.
    static constexpr int32_t MAIN_MENU_TYPE_PLANET_SELECT = 5;
    static constexpr int32_t MAIN_MENU_TYPE_DUNGEON = 6;

    // The lobby screen and the chapter panels, assigned in the scene.
    engine::Ref<engine::GameObject> Panel_MainScreen;
    engine::Ref<engine::GameObject> Panel_Main_Planet_Select;
    engine::Ref<engine::GameObject> Panel_Main_Planet;
    int32_t iMainMenu_BeforeType = -1;  // the panel shown last
    int32_t iMainMenu_Type = 3;         // the panel asked for last

    // Shows the panel of a code. Until the other tabs exist only the chapter
    // panels are switched.
    void ShowPanel(int32_t TYPE);
    // The Dungeon tab, rebuilt unless it is the panel shown last (each press is counted).
    void PressTabButton_Main();
    int32_t mainTabShows = 0;
    // The chapter select, rebuilt on every press.
    void PressTabButton_Main_Chapter_Select();
    // Captions of the chapter panels' buttons, assigned in the scene.
    engine::Ref<engine::UILabel> Label_Main_Planet_Start;
    engine::Ref<engine::UILabel> Label_Main_Planet_Start_Shadow;
    engine::Ref<engine::UILabel> Label_Main_Chapter_Hardcore_Start;
    engine::Ref<engine::UILabel> Label_Main_Chapter_Hardcore_Start_Shadow;
    engine::Ref<engine::UILabel> Label_Main_Chapter_Select;
    engine::Ref<engine::UILabel> Label_Planet_Select;
    engine::Ref<engine::UILabel> Label_Planet_Select_Shadow;
    void Start() override { LC(); }
    // Writes the captions in the current language; until the other tabs exist
    // only those of the chapter panels.
    void LC();

    // The play buttons; until the lobby's dialogs exist both start a new run.
    void PressPlayStart();
    void PressPlayHardCoreStart();

    // Run starts from the lobby: a new run (paying its action points when asked), and
    // the switch to the battle (isLoad continues the checkpointed run). Until the
    // battle exists the requests are only recorded. A new normal run tells the
    // server's play counter while the server clock reads connected.
    struct PlayRequest {
        int32_t STAGE_ORDER;
        bool flag;  // isConsumeActionPoint for a new run, isLoad for a start
        BattleMain::BATTLE_MODE mode;
    };
    void PressPlayStart_Do(int32_t STAGE_ORDER, bool isConsumeActionPoint,
                           BattleMain::BATTLE_MODE _battleMode);
    void PlayStart(int32_t STAGE_ORDER, bool isLoad, BattleMain::BATTLE_MODE _battleMode);
    std::vector<PlayRequest> newRunRequests;
    std::vector<PlayRequest> playStarts;

    // Rewrites one top-bar label; an unknown kind changes nothing.
    void UserDataInit(int32_t userDataType, int32_t value);

    // ---- Tabs ---------------------------------------------------------------------
    int32_t shopTabShown = 0;  // how often the shop tab was switched to, until the tabs exist
    // Switches the lobby to the shop tab; does nothing while the shop is locked.
    void PressTabButton_Shop();

    // Shows the update button: the server said this client must be updated.
    bool needClientUpdateShown = false;
    void ShowNeedClientUpdate();

    // The server's notice popup, assigned in the scene; the server client fills and shows it.
    engine::Ref<PopUpNotice> popUpNotice;

    // ---- Action-point timer -------------------------------------------------------
    bool isTimer = false;  // a timer task is running
    // The countdown to the next point beside the top bar's count.
    std::string Label_Main_User_ActionPoint_Timer;
    bool Label_Main_User_ActionPoint_Timer_Active = false;

    // The timer task, not started: the profile runs it on itself whenever the count
    // is set. While the count is below the maximum it adds one point each time the
    // recovery time comes, catching up missed periods one after another at once, and
    // counts down in between (every 0.33 s of game time); while the server clock
    // reads disconnected each check notes the time. At the maximum it clears the
    // recovery time and ends. A task started while one runs ends after a frame.
    engine::Task USER_ACTIONPOINTER_TIMER();
};
