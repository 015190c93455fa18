#pragma once
// The one scene-wide UI service object, on the UI root for the application's
// life. Every screen, and the profile, server, sign-in, ad and purchase code,
// reach it through UI_Controller::Ins() for:
//
//   - three independent progress spinners (UI_Progressbar): normal, server
//     (covers the screen all but invisibly at first) and purchase;
//   - a toast (UI_Toast) at the bottom or the top of the screen;
//   - a touch block (UI_TouchBlock) that keeps every touch off the UI for a while;
//   - the back key (Escape in the window): with nothing blocking touches and
//     no generic dialog open, it opens the exit dialog;
//   - the handlers of the cross-marketing, terms-of-service and privacy buttons,
//     which open deployment links (OS_SupportSettings) through the URL opener.
//
// These services do not nest or count: a new show replaces a running spinner,
// toast or block, and one dismissal ends it. All their timers run on real time
// (GControl::deltaTime_UI), so they keep running in a pause. Generic dialogs
// (UI_PopUp) are created under UI_ROOT.
#include <cstdint>
#include <string>

#include "core/UNIT.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}
class UI_Progressbar;
class UI_Toast;
class UI_TouchBlock;

class UI_Controller : public engine::Component {
  public:
    // Seconds of real time.
    static constexpr float NORMAL_LIMIT_SECONDS = 30;         // ShowProgressBar()
    static constexpr float TEXT_LIMIT_SECONDS = 6000;         // the forms with a text and no limit
    static constexpr float SERVER_APPEARANCE_SECONDS = 0.5f;  // the server spinner's delayed circle
    static constexpr float PAYLOAD_LIMIT_SECONDS = 10;        // the purchase spinner
    static constexpr float TOAST_SECONDS = 2.5f;
    static constexpr float TOUCH_BLOCK_UNTIL_DISMISSED = 86400;  // SetTouchBlock()
    static constexpr int TOAST_TOP = 2;                          // the position kind of a top toast

    // The registered object; true once it registered itself or was searched for
    // (the purchase set-up polls it before it creates the store listener).
    inline static engine::Ref<UI_Controller> _instance;
    inline static bool isInited = false;

    engine::Ref<engine::GameObject> UI_ROOT;  // generic dialogs are created under it
    engine::Ref<UI_Progressbar> uiProgressbar_Normal;
    engine::Ref<UI_Progressbar> uiProgressbar_Server;
    engine::Ref<UI_Progressbar> uiProgressbar_Payload;  // the purchase spinner
    engine::Ref<UI_Toast> uiToast;
    engine::Ref<UI_TouchBlock> uiTouchBlock;
    // Which title the cross-marketing link opens: 1 the maker's listing, 2 the
    // first other title, anything else the second.
    int32_t iCrossMarketingType = 3;

    // The registered object; when none is, the scene's (possibly none), with a
    // diagnostic line when the system log is on.
    static UI_Controller* Ins();
    engine::GameObject* GetUI_Root() const { return UI_ROOT.get(); }

    // Takes the cross-marketing kind chosen from the remote settings; nothing
    // beyond a diagnostic line comes of it (the link keeps iCrossMarketingType).
    void InitCrossMarketing(int32_t kind);

    // ---- Spinners -------------------------------------------------------------------
    // The normal spinner, hidden after its limit: 30 s, DELAY, or 6000 s with a text.
    void ShowProgressBar();
    void ShowProgressBar(float DELAY);
    void ShowProgressBar(std::string TEXT);
    void ShowProgressBar(float DELAY, std::string TEXT);
    // With a cancel button that runs EVENT_DELEGATE and hides the spinner.
    void ShowProgressBar(std::string TEXT, UNIT::DELE_ACTION EVENT_DELEGATE);
    void DismissProgressBar();
    // The server spinner: DELAY > 0 shows it with that limit; otherwise it covers
    // the screen at once, all but invisible, shows the circle after 0.5 s and
    // stays until DismissProgressBar_Server.
    void ShowProgressBar_Server() { ShowProgressBar_Server(0); }
    void ShowProgressBar_Server(float DELAY);
    void DismissProgressBar_Server();
    // The purchase spinner, 10 s.
    void ShowProgressBar_Payload();
    void DismissProgressBar_Payload();

    // ---- Toast ----------------------------------------------------------------------
    // At the bottom (the top for POS_TYPE TOAST_TOP), at full opacity for 2.5 s or
    // DELAY, then fading over 0.5 s.
    void ShowToast(std::string TEXT);
    void ShowToast(std::string TEXT, float DELAY);
    void ShowToast(int POS_TYPE, std::string TEXT);
    void ShowToast(int POS_TYPE, std::string TEXT, float DELAY);

    // ---- Touch block ----------------------------------------------------------------
    // Until dismissed (a day), or DELAY seconds; replaces a running block.
    void SetTouchBlock();
    void SetTouchBlock(float DELAY);
    // The block ends at the blocker's next frame.
    void DissmissTouchBlock();

    // ---- The back key ---------------------------------------------------------------
    // "Exit the game?" with OK running OS_Support::GameExit_Tollwick (save, then
    // quit) and CANCEL only closing. The battle controller opens the same dialog.
    static void MakePopUp_GameExit();

    // ---- Button handlers ------------------------------------------------------------
    // The recommendation dialog; OK opens the store page iCrossMarketingType names.
    void GotoCrossMarketingGame();
    void OpenCrossMarketingGame();
    // The same dialog; OK always opens the first other title's page.
    void GotoCrossMarketingGame_Quillfang();
    void OpenCrossMarketingGame_Quillfang();
    // The community article for the player's language (Korean, or every other).
    void ShowTermsOfService();
    void ShowPrivacyPolicy();
    // Developer buttons (the developer part of the layout only).
    void DEV_Show_ProgressBar_Server() { ShowProgressBar_Server(); }
    void DEV_Show_ProgressBar_Server_15_Sec() { ShowProgressBar_Server(15); }
    void DEV_Dismiss_ProgressBar_Server() { DismissProgressBar_Server(); }
    // The rewarded video of the developer purpose (1000 coins), run on this object.
    void ShowRewardedAD_GetReward_TEST();

    void Awake() override;
    // Reads the back key.
    void Update() override;

  private:
    // The recommendation dialog whose OK runs `open`.
    void AskCrossMarketing(void (UI_Controller::*open)());
};
