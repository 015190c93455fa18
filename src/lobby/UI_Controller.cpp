/*
 * Passes requests from the screens on to the spinner, toast or touch block they concern, and shows
 * nothing when that reference is empty. Awake registers the object that Ins() hands out; a call
 * before that searches the scene instead. Update turns the back key into the exit dialog. The
 * cross-marketing buttons go in two steps: a dialog first, then, on OK, a store link chosen by
 * platform.
 */
#include "lobby/UI_Controller.h"

#include <string>
#include <utility>

#include "core/TD.h"
#include "engine/DiagnosticLog.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/data/ComponentClass.h"
#include "engine/input/InputSystem.h"
#include "lobby/UI_PopUp.h"
#include "lobby/UI_Progressbar.h"
#include "lobby/UI_Toast.h"
#include "lobby/UI_TouchBlock.h"
#include "platform/DeviceServices.h"
#include "platform/OS_Support.h"
#include "platform/PlatformServices.h"
#include "platform/QVADs.h"

namespace {
// The strings are the names by which the layout data finds these members, so renaming a member in
// C++ must leave its string alone. Both cross-marketing steps are registered, so a button can also
// open the link without the dialog.
const auto kUI_ControllerData =
    engine::data::ComponentClass<UI_Controller>("UI_Controller")
        .required("UI_ROOT", &UI_Controller::UI_ROOT)
        .required("uiProgressbar_Normal", &UI_Controller::uiProgressbar_Normal)
        .required("uiProgressbar_Server", &UI_Controller::uiProgressbar_Server)
        .required("uiProgressbar_Payload", &UI_Controller::uiProgressbar_Payload)
        .required("uiToast", &UI_Controller::uiToast)
        .required("uiTouchBlock", &UI_Controller::uiTouchBlock)
        .field("iCrossMarketingType", &UI_Controller::iCrossMarketingType)
        .handler("GotoCrossMarketingGame", &UI_Controller::GotoCrossMarketingGame)
        .handler("OpenCrossMarketingGame", &UI_Controller::OpenCrossMarketingGame)
        .handler("GotoCrossMarketingGame_Quillfang", &UI_Controller::GotoCrossMarketingGame_Quillfang)
        .handler("OpenCrossMarketingGame_Quillfang", &UI_Controller::OpenCrossMarketingGame_Quillfang)
        .handler("ShowTermsOfService", &UI_Controller::ShowTermsOfService)
        .handler("ShowPrivacyPolicy", &UI_Controller::ShowPrivacyPolicy)
        .handler("DEV_Show_ProgressBar_Server", &UI_Controller::DEV_Show_ProgressBar_Server)
        .handler("DEV_Show_ProgressBar_Server_15_Sec", &UI_Controller::DEV_Show_ProgressBar_Server_15_Sec)
        .handler("DEV_Dismiss_ProgressBar_Server", &UI_Controller::DEV_Dismiss_ProgressBar_Server)
        .handler("ShowRewardedAD_GetReward_TEST", &UI_Controller::ShowRewardedAD_GetReward_TEST);

// The callers' number in the dismissals' diagnostic line.
constexpr int32_t CALLER_SERVICES = 1;
constexpr int32_t CALLER_PAYLOAD = 0;

// Writes at the error level although it reports ordinary calls, and only while LOG_SYSTEM is on.
// Callers build the details string either way, so keep it cheap.
void LogSystem(std::string_view action, std::string_view details) {
    if (OS_Support::LOG_SYSTEM)
        engine::DiagnosticLog::error(engine::DiagnosticLog::line("UI_Controller", action, details));
}

// The link of the store the device buys from: the Android store's form on
// Android, the other store's everywhere else.
void OpenStorePage(const std::string& androidUrl, const std::string& otherUrl) {
    DeviceServices& device = PlatformServices::Device();
    device.OpenURL(device.Platform() == RuntimePlatform::Android ? androidUrl : otherUrl);
}

}  // namespace

// A registered object is returned without a search. Otherwise the search result goes into
// _instance, so later calls are quick; an empty result is stored too, and the next call searches
// again. The diagnostic line follows every search, including one that finds the object.
UI_Controller* UI_Controller::Ins() {
    if (UI_Controller* registered = _instance.get()) return registered;
    _instance = engine::Scene::current().FindObjectOfType<UI_Controller>(true);
    if (OS_Support::LOG_SYSTEM)
        engine::DiagnosticLog::error("<Color=Red>[ UI_Controller ] - Non Instance ERROR</Color>\n");
    // Set even when the search found nothing, so the flag alone does not prove that an object
    // exists; callers still have to check the returned pointer.
    isInited = true;
    return _instance.get();
}

void UI_Controller::Awake() {
    // The last object to run Awake wins: it replaces an earlier registration or one found by a
    // search.
    _instance = this;
    isInited = true;
}

void UI_Controller::InitCrossMarketing(int32_t kind) {
    LogSystem("InitCrossMarketing", "kind : " + std::to_string(kind));
}

void UI_Controller::ShowRewardedAD_GetReward_TEST() {
    StartCoroutine(QVADs::Ins().Show_RewardedAd(QVADs::RewardedAd_Reward::Reward_01));
}

// ---- Spinners ------------------------------------------------------------------------

void UI_Controller::ShowProgressBar() {
    if (UI_Progressbar* spinner = uiProgressbar_Normal.get()) spinner->Show(NORMAL_LIMIT_SECONDS);
}

void UI_Controller::ShowProgressBar(float DELAY) {
    if (UI_Progressbar* spinner = uiProgressbar_Normal.get()) spinner->Show(DELAY);
}

void UI_Controller::ShowProgressBar(std::string TEXT) {
    // 6000 s is 100 minutes, so in practice a spinner with a text stays until someone dismisses
    // it.
    if (UI_Progressbar* spinner = uiProgressbar_Normal.get())
        spinner->Show(TEXT_LIMIT_SECONDS, std::move(TEXT));
}

void UI_Controller::ShowProgressBar(float DELAY, std::string TEXT) {
    if (UI_Progressbar* spinner = uiProgressbar_Normal.get()) spinner->Show(DELAY, std::move(TEXT));
}

void UI_Controller::ShowProgressBar(std::string TEXT, UNIT::DELE_ACTION EVENT_DELEGATE) {
    // The callback is moved into the spinner; the controller keeps no copy and takes no part when
    // it runs.
    if (UI_Progressbar* spinner = uiProgressbar_Normal.get())
        spinner->Show(TEXT_LIMIT_SECONDS, std::move(TEXT), std::move(EVENT_DELEGATE), 0);
}

void UI_Controller::DismissProgressBar() {
    if (UI_Progressbar* spinner = uiProgressbar_Normal.get()) spinner->Dismiss(CALLER_SERVICES);
}

void UI_Controller::ShowProgressBar_Server(float DELAY) {
    UI_Progressbar* spinner = uiProgressbar_Server.get();
    if (!spinner) return;
    // Zero and negative values both mean "no limit given": 15 shows the spinner with a limit of 15
    // s, while 0 goes to ShowAfterDelay with 0.5 s.
    if (DELAY > 0)
        spinner->Show(DELAY);
    else
        spinner->ShowAfterDelay(SERVER_APPEARANCE_SECONDS);
}

void UI_Controller::DismissProgressBar_Server() {
    if (UI_Progressbar* spinner = uiProgressbar_Server.get()) spinner->Dismiss(CALLER_SERVICES);
}

void UI_Controller::ShowProgressBar_Payload() {
    if (UI_Progressbar* spinner = uiProgressbar_Payload.get()) spinner->Show(PAYLOAD_LIMIT_SECONDS);
}

void UI_Controller::DismissProgressBar_Payload() {
    if (UI_Progressbar* spinner = uiProgressbar_Payload.get()) spinner->Dismiss(CALLER_PAYLOAD);
}

// ---- Toast ---------------------------------------------------------------------------

void UI_Controller::ShowToast(std::string TEXT) {
    // No duration is passed in this form, so the toast applies its own.
    if (UI_Toast* toast = uiToast.get()) toast->ShowToast(std::move(TEXT));
}

void UI_Controller::ShowToast(std::string TEXT, float DELAY) {
    if (UI_Toast* toast = uiToast.get()) toast->ShowToast(std::move(TEXT), DELAY);
}

// The argument order tells the overloads apart: a number before the text is the position, a number
// after it is the duration.
void UI_Controller::ShowToast(int POS_TYPE, std::string TEXT) {
    if (UI_Toast* toast = uiToast.get()) toast->ShowToast(POS_TYPE, std::move(TEXT));
}

void UI_Controller::ShowToast(int POS_TYPE, std::string TEXT, float DELAY) {
    if (UI_Toast* toast = uiToast.get()) toast->ShowToast(POS_TYPE, std::move(TEXT), DELAY);
}

// ---- Touch block ---------------------------------------------------------------------

void UI_Controller::SetTouchBlock() {
    SetTouchBlock(TOUCH_BLOCK_UNTIL_DISMISSED);
}

void UI_Controller::SetTouchBlock(float DELAY) {
    // Logged before the null check, so a request leaves a trace even when no blocker is set.
    LogSystem("SetTouchBlock", "DELAY : " + std::to_string(DELAY));
    if (UI_TouchBlock* blocker = uiTouchBlock.get()) blocker->Show(DELAY);
}

void UI_Controller::DissmissTouchBlock() {
    if (UI_TouchBlock* blocker = uiTouchBlock.get()) blocker->Dismiss();
}

// ---- The back key --------------------------------------------------------------------

void UI_Controller::MakePopUp_GameExit() {
    // The texts are read when the dialog is made, so it appears in the language loaded at that
    // moment. The OK callback captures nothing and looks OS_Support up when pressed, so it does
    // not depend on this controller still being there.
    const TD& td = TD::Ins();
    UI_PopUp::MakePopUp_OK_CANCEL(td.GAME_EXIT, td.GAME_EXIT_QUESTION,
                                  [] { OS_Support::Ins().GameExit_Tollwick(); });
}

void UI_Controller::Update() {
    // Tested before the key is read: a back press during a touch block is not noted here for
    // later.
    if (UI_TouchBlock::isTouchBlocking) return;
    engine::InputSystem* input = scene().findSystem<engine::InputSystem>();
    if (!input || !input->backPressed()) return;
    if (OS_Support::LOG_SYSTEM) engine::DiagnosticLog::error("Back key was pressed.");
    // The press has already been logged by now, but an open dialog keeps the exit question away.
    // The exit dialog is a UI_PopUp itself, so while it is counted a second press does not stack
    // another one.
    if (UI_PopUp::iPopUpCnt != 0) return;
    MakePopUp_GameExit();
}

// ---- Button handlers -----------------------------------------------------------------

void UI_Controller::GotoCrossMarketingGame() {
    // Only asks; the link opens from the dialog's OK through the member function given here.
    AskCrossMarketing(&UI_Controller::OpenCrossMarketingGame);
}

void UI_Controller::OpenCrossMarketingGame() {
    const OS_SupportSettings& links = OS_Support::Settings();
    // Read when the link opens, not when the dialog appears. The default value 3 takes the last
    // branch, as do 0 and negative numbers.
    switch (iCrossMarketingType) {
        case 1:
            OpenStorePage(links.developerPageAndroidUrl, links.developerPageIosUrl);
            break;
        case 2:
            OpenStorePage(links.firstTitleAndroidUrl, links.firstTitleIosUrl);
            break;
        default:
            OpenStorePage(links.secondTitleAndroidUrl, links.secondTitleIosUrl);
            break;
    }
}

void UI_Controller::GotoCrossMarketingGame_Quillfang() {
    AskCrossMarketing(&UI_Controller::OpenCrossMarketingGame_Quillfang);
}

void UI_Controller::OpenCrossMarketingGame_Quillfang() {
    const OS_SupportSettings& links = OS_Support::Settings();
    // The same pair of links as case 2 above, whatever iCrossMarketingType holds.
    OpenStorePage(links.firstTitleAndroidUrl, links.firstTitleIosUrl);
}

// Both cross-marketing buttons share this dialog and differ only in the member function they pass
// as `open`.
void UI_Controller::AskCrossMarketing(void (UI_Controller::*open)()) {
    const TD& td = TD::Ins();
    UI_PopUp::MakePopUp_OK_CANCEL(td.CROSS_MARKETING, td.CROSS_MARKETING_RECOMMENDATION,
                                  [self = engine::Ref<UI_Controller>(this), open] {
                                      // The dialog can outlive this object, so the callback holds
                                      // a Ref and resolves it at the press. With a captured raw
                                      // pointer, OK could call into a destroyed controller.
                                      if (UI_Controller* ui = self.get()) (ui->*open)();
                                  });
}

void UI_Controller::ShowTermsOfService() {
    const OS_SupportSettings& links = OS_Support::Settings();
    // The language is read at each press, so a change of language takes effect without any
    // refresh. Languages other than KOR share one link.
    PlatformServices::Device().OpenURL(TD::LANGUAGE == TD::LANGUAGE_TYPE::KOR ? links.termsOfServiceKoreanUrl
                                                                              : links.termsOfServiceUrl);
}

void UI_Controller::ShowPrivacyPolicy() {
    const OS_SupportSettings& links = OS_Support::Settings();
    PlatformServices::Device().OpenURL(TD::LANGUAGE == TD::LANGUAGE_TYPE::KOR ? links.privacyPolicyKoreanUrl
                                                                              : links.privacyPolicyUrl);
}
