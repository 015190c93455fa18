/*
 * Drives the launch as a chain of coroutines, with flags that keep a second trigger from repeating
 * a step. Awake sets the first picture, Start picks the automatic delay, and Update or the button
 * reaches PressLoginStartGame, which runs GameStart. That coroutine ends by handing over to the
 * sign-in in OS_Support, and control comes back through StartGame. StartGameDo then polls for the
 * profile, opens the lobby and destroys the object the coroutines run on.
 */
#include "lobby/UIManagerTitle.h"

#include <string>

#include "core/DB_PlayerGameData.h"
#include "core/GControl.h"
#include "core/TD.h"
#include "engine/DiagnosticLog.h"
#include "engine/GameObject.h"
#include "engine/PreferencesStore.h"
#include "engine/Scene.h"
#include "engine/Singleton.h"
#include "engine/data/ComponentClass.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "lobby/GameBoot.h"
#include "lobby/UIManagerMain.h"
#include "platform/OS_Support.h"
#include "platform/QVManagerBGM.h"
#include "platform/QVManagerSound.h"

namespace {

using T = UIManagerTitle;
const auto kTitleData = engine::data::ComponentClass<T>("UIManagerTitle")
                            .required("Label_Button_Touch_To_Start", &T::Label_Button_Touch_To_Start)
                            .required("spriteTitleFade", &T::spriteTitleFade)
                            .required("spriteTitle", &T::spriteTitle)
                            .handler("PressLoginStartGame", &T::PressLoginStartGame);

void ShowArt(const engine::Ref<engine::UISprite>& sprite, const char* name) {
    if (engine::UISprite* s = sprite.get()) s->spriteName = name;
}

}  // namespace

UIManagerTitle* UIManagerTitle::Ins() {
    return engine::FindSingleton<UIManagerTitle>();
}

void UIManagerTitle::Awake() {
    sb = "[B]" + TD::Ins().BUTTON_TOUCH_TO_START;
    isGameStart = false;
    ShowArt(spriteTitle, "main_title_01");
    if (engine::UISprite* fade = spriteTitleFade.get()) fade->setAlpha(0);
    if (engine::UILabel* label = Label_Button_Touch_To_Start.get()) label->text = sb;
}

void UIManagerTitle::Start() {
    TEST_DON_T_GO_NEXT_SCREEN = false;
    engine::PreferencesStore& device = DB_PlayerGameData::PlainPreferences();
    iStartCntInDevice = device.getInt(START_COUNT_IN_DEVICE, 1);
    // A device with no stored count reads 1, which is below 2 and gives the 0.1 s delay; 2 is then
    // stored, so the next launch waits 30 s. Counting up before this test would give the first
    // launch the long delay.
    fDelayWaitLoginStart_Limit = iStartCntInDevice < 2 ? FIRST_LAUNCH_DELAY : LATER_LAUNCH_DELAY;
    ++iStartCntInDevice;
    device.setInt(START_COUNT_IN_DEVICE, iStartCntInDevice);
    QVManagerBGM::Ins().PlayBGM(QVManagerBGM::SOUND_BRAMBLEKEEP_TITLE_BGM_1);
}

void UIManagerTitle::Update() {
    // A touch sets isLoginStart, which stops the timer and so cancels the automatic start.
    if (TEST_DON_T_GO_NEXT_SCREEN || isLoginStart) return;
    fDelayWaitLoginStart += GControl::deltaTime_UI();
    if (fDelayWaitLoginStart > fDelayWaitLoginStart_Limit) {
        fDelayWaitLoginStart = -10;
        PressLoginStartGame();
    }
}

void UIManagerTitle::PressLoginStartGame() {
    if (isLoginStart) return;
    isLoginStart = true;
    StartCoroutine(GameStart());
}

engine::Task UIManagerTitle::GameStart() {
    if (isGameStart) {
        co_await engine::NextFrame();
        co_return;
    }
    isGameStart = true;
    co_await engine::WaitForSeconds(0.1f);
    QVManagerSound::Ins().PlaySound(QVManagerSound::SOUND_ID::SOUND_TITLE_OPEN_DOOR_1, 0, 0.5f);
    ShowArt(spriteTitle, "main_title_02");
    co_await engine::WaitForSeconds(0.2f);
    ShowArt(spriteTitle, "main_title_03");
    co_await engine::WaitForSeconds(0.1f);
    ShowArt(spriteTitle, "main_title_04");
    float f = 0;
    // The alpha grows by twice the frame time, so the fade takes about half a second: frames of
    // 0.125 s give 0.25, 0.5, 0.75 and 1. The last value can pass 1 by less than one step.
    do {
        const float step = 2.0f * GControl::deltaTime_UI();
        f = f + step;
        if (engine::UISprite* fade = spriteTitleFade.get()) fade->setAlpha(f);
        co_await engine::NextFrame();
    } while (f < 1);
    const int32_t kind =
        SignInTryState(DB_PlayerGameData::ProfileStore(), DB_PlayerGameData::PlainPreferences());
    StartCoroutine(OS_Support::Ins().StartLoginInit(kind));
}

void UIManagerTitle::StartGame(int32_t CALLER) {
    engine::DiagnosticLog::step("LOG_LOGIN", "UIManagerTitle", "StartGame()",
                                "CALLER : " + std::to_string(CALLER));
    StartCoroutine(StartGameDo());
}

engine::Task UIManagerTitle::StartGameDo() {
    DB_PlayerGameData::Ins().Init_Start();
    // The wait has no time limit, and a finished load may be noticed up to about half a second
    // late.
    while (!DB_PlayerGameData::isInited) {
        engine::DiagnosticLog::step("LOG_DB", "UIManagerTitle", "StartGameDo()", "waiting for the profile");
        co_await engine::WaitForSeconds(0.5f);
    }
    // Two requests poll side by side and may see the profile in the same frame,
    // before the title's removal ends the other: the lobby opens once.
    if (lobbyOpened_) co_return;
    // No co_await stands between the test and this line, so another request's coroutine cannot
    // slip in between them.
    lobbyOpened_ = true;
    if (UIManagerMain* lobby = UIManagerMain::Ins()) {
        // ShowPanel does not touch Panel_MainScreen for the Dungeon type, so the screen has to be
        // switched on here.
        if (engine::GameObject* screen = lobby->Panel_MainScreen.get()) screen->SetActive(true);
        lobby->PressTabButton_Main();
    }
    QVManagerSound::Ins().PlaySound(QVManagerSound::SOUND_ID::SOUND_ACHIEVEMENT_START);
    // The title goes once the lobby is open, and with it the sign-in task it runs,
    // which would otherwise keep retrying the games service for good.
    engine::Scene::current().Destroy(&gameObject());
}
