/*
 * Finds the holder of the in-run screens, opens the pause screen and takes the player from a run
 * back to the lobby. Ins and BM look their object up on demand and keep the reference for later
 * calls. The way back reads the chain's progress first, then switches the lobby's screens, ends
 * the battle, and last decides on the rating prompt and the checkpoint.
 */
#include "run/UIManagerPlay.h"

#include "core/DB_PlayerGameData.h"
#include "core/GControl.h"
#include "core/QVConfig.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/data/ComponentClass.h"
#include "lobby/UIManagerMain.h"
#include "run/BattleMain.h"
#include "run/ChapterController.h"
#include "run/PopUpPlayingPause.h"
#include "run/PopUpPlayingResult.h"
#include "run/PopUpResurrection.h"

static const auto kUIManagerPlayData =
    engine::data::ComponentClass<UIManagerPlay>("UIManagerPlay")
        .sceneInstance(&UIManagerPlay::Ins)  // the pause button of the battle buttons' template
        .field("Obj_DEV_TEST_SKILL_UP_BUTTON", &UIManagerPlay::Obj_DEV_TEST_SKILL_UP_BUTTON)
        .field("popUPPlayingResult", &UIManagerPlay::popUPPlayingResult)
        .field("PopUp_PlayingPauge", &UIManagerPlay::PopUp_PlayingPauge)
        .field("popUpResurrection", &UIManagerPlay::popUpResurrection)
        .field("ObjDropPanel", &UIManagerPlay::ObjDropPanel)
        .handler("ShowPopUp_PlayingPauge", &UIManagerPlay::ShowPopUp_PlayingPauge);

UIManagerPlay* UIManagerPlay::Ins() {
    static engine::Ref<UIManagerPlay> found;
    if (UIManagerPlay* kept = found.get()) return kept;
    engine::GameObject* host = engine::Scene::current().Find(OBJECT_NAME);
    found = host ? host->GetComponent<UIManagerPlay>() : nullptr;
    return found.get();
}

BattleMain* UIManagerPlay::BM() {
    // A lookup that gives null is tried again at the next call, so callers must handle null.
    if (!_BM) _BM = BattleMain::Ins();
    return _BM.get();
}

void UIManagerPlay::Awake() {
    // No test button reaches the player.
    if (engine::GameObject* button = Obj_DEV_TEST_SKILL_UP_BUTTON.get()) scene().Destroy(button);
}

void UIManagerPlay::ShowPopUp_PlayingPauge() {
    PopUpPlayingPause* pause = PopUp_PlayingPauge.get();
    if (pause && !pause->gameObject().activeInHierarchy()) pause->Show(GControl::TIME_SCALE_TYPE::PLAY_PAUSE);
}

void UIManagerPlay::PressButton_GotoMain(bool isContinue) {
    // The chain sets its rooms back to 0 when the battle is switched off below,
    // so the room the run reached is read first.
    BattleMain* battle = BM();
    const ChapterController* chain = battle ? battle->chapterController.get() : nullptr;
    const int32_t clearStage = chain ? chain->clearStage : 0;

    UIManagerMain* lobby = UIManagerMain::Ins();
    if (lobby) {
        lobby->PressPlayEnd();
        lobby->PressTabButton_Main();
    }
    DB_PlayerGameData& profile = DB_PlayerGameData::Ins();
    // The battle to end comes from the profile, not from BM(); when it is null the remaining steps
    // still run.
    if (BattleMain* run = profile.BM.get()) run->BattleEnd();
    // The prompt needs a lobby, enough plays, a room at or past the target and a rate status of 9
    // or less. With no status stored the default 0 passes, while 10 rules the prompt out.
    if (lobby && profile.PlayCnt() >= QVConfig::SHOW_RATE_PANEL_TARGET_PLAY_CNT &&
        clearStage >= QVConfig::SHOW_RATE_PANEL_TARGET_STAGE &&
        profile.GetPrefInt(QVConfig::USER_GAME_RATE_STATUS, 0) <= 9)
        lobby->ShowGameRatePanel();
    if (!isContinue) profile.ClearPlayingData(false);
}
