// Run starts from the lobby and the way back after a run.
#include <cstdint>
#include <string>

#include "core/DB_PlayerGameData.h"
#include "core/GControl.h"
#include "core/QVConfig.h"
#include "core/SCGlobal.h"
#include "core/TD.h"
#include "engine/GameObject.h"
#include "engine/RandomSource.h"
#include "lobby/SC_PopupMessage.h"
#include "lobby/UIManagerMain.h"
#include "lobby/UI_PopUp.h"
#include "platform/QVFirebase.h"
#include "platform/QVManagerBGM.h"
#include "platform/QVManagerSound.h"
#include "server/QVServerAction.h"

namespace {

using Mode = BattleMain::BATTLE_MODE;
using PopupType = SC_PopupMessage::PopupMessageType;

// A new run's play seed: uniform over [-200000000, 200000000).
constexpr int32_t PLAY_SEED_MIN = -200000000;
constexpr int32_t PLAY_SEED_MAX = 200000000;

// Whether a saved run is waiting, noted on the profile for the rest of the game.
bool NoteSavedRun() {
    DB_PlayerGameData& profile = DB_PlayerGameData::Ins();
    profile.isContinueGamePlaying = profile.GetPrefBool(QVConfig::USER_GAME_IS_PLAYING, false);
    return profile.isContinueGamePlaying;
}

// The tip after the play count's new value: tip 0 after the second and third
// runs, tip 2 after the fourth.
void ShowTip(int32_t playCount) {
    const TD& td = TD::Ins();
    size_t tip = 0;
    if (playCount == 2 || playCount == 3) {
        tip = 0;
    } else if (playCount == 4) {
        tip = 2;
    } else {
        return;
    }
    if (tip < td.GAME_TIPS.size()) UI_PopUp::MakePopUp_OK(td.APP_NAME, "[ffff55]" + td.GAME_TIPS[tip]);
}

}  // namespace

bool UIManagerMain::RunIsPaid() {
    // The saved run is deleted only once the new one can start: with too few points
    // the refusal (purchase popup and message) comes first and the saved run stays.
    const int32_t cost = QVConfig::PLAY_CHAPTER_CONSUMER_ACTIONPOINT;
    if (DB_PlayerGameData::Ins().getActionPoint() >= cost) return true;
    SCGlobal::Ins().ActionPointConsome(cost);
    return false;
}

void UIManagerMain::PressPlayStart() {
    iMainMenu_BeforeType = -1;
    if (!NoteSavedRun()) {
        PressPlayStart_Do(0, true, Mode::NORMAL);
        return;
    }
    if (!SC_PopupMessage::Ins) return;
    const TD& td = TD::Ins();
    engine::Ref<UIManagerMain> self(this);
    SC_PopupMessage::Ins->ShowPopup(
        td.CONTINUE, td.GAME_CONTINUE_GAME, PopupType::OK_CANCLE_NEWGAME,
        [self] {
            if (self && self->RunIsPaid()) DB_PlayerGameData::Ins().NewGame();
        },
        [] { DB_PlayerGameData::Ins().ContinueGame(); }, {});
}

void UIManagerMain::PressPlayHardCoreStart() {
    iMainMenu_BeforeType = -1;
    if (!NoteSavedRun()) {
        PressPlayStart_Do(0, true, Mode::HARDCORE);
        return;
    }
    if (!SC_PopupMessage::Ins) return;
    const TD& td = TD::Ins();
    engine::Ref<UIManagerMain> self(this);
    SC_PopupMessage::Ins->ShowPopup(td.HARDCORE_MODE_WARNING_TITLE, td.HARDCORE_MODE_WARNING,
                                    PopupType::OK_CANCLE,
                                    [self] {
                                        if (!self || !self->RunIsPaid()) return;
                                        DB_PlayerGameData::Ins().ClearPlayingData(false);
                                        self->PressPlayStart_Do(0, true, Mode::HARDCORE);
                                    },
                                    {});
}

void UIManagerMain::PressPlayStart_Do(int32_t STAGE_ORDER, bool isConsumeActionPoint, Mode _battleMode) {
    DB_PlayerGameData& profile = DB_PlayerGameData::Ins();
    if (isConsumeActionPoint &&
        !SCGlobal::Ins().ActionPointConsome(QVConfig::PLAY_CHAPTER_CONSUMER_ACTIONPOINT))
        return;
    profile.setPlayRandomSeed(engine::GeneralRandom().nextInt(PLAY_SEED_MIN, PLAY_SEED_MAX));
    profile.setPlayRandomUsingCount(0);
    if (!PlayStart(STAGE_ORDER, false, _battleMode)) {
        // No run came of it: the points paid for it go back, and it is no play.
        if (isConsumeActionPoint) profile.plusActionPoint(QVConfig::PLAY_CHAPTER_CONSUMER_ACTIONPOINT);
        return;
    }

    const int32_t playCount = profile.PlayCnt() + 1;
    profile.PlayCnt(playCount);
    ShowTip(playCount);
    // The server counts normal runs only.
    if (_battleMode == Mode::NORMAL && QVServerAction::TIME_SERVER_STATUS == QVConfig::SERVER_TIME_CONNECTED)
        QVServerAction::Ins().game_start_playing_counter_doing();
    QVFirebase::Ins().LogEvent("START_PLAYING_NORMAL");
}

bool UIManagerMain::PlayStart(int32_t STAGE_ORDER, bool isLoad, Mode _battleMode) {
    DB_PlayerGameData& profile = DB_PlayerGameData::Ins();
    profile.plusUserGamePlayCount(1);
    QVManagerBGM::Ins().PlayBGM(QVManagerBGM::SOUND_BRAMBLEKEEP_BATTLE_BGM_1);
    DismissMainScreen();
    if (Panel_PlayScreen) Panel_PlayScreen->SetActive(true);
    GControl::TimeScalePlay();
    QVManagerSound::Ins().PlaySound(QVManagerSound::SOUND_ID::SOUND_START_BATTLE);
    BattleMain* battle = profile.BM.get();
    if (!battle || battle->BattleStart(isLoad, STAGE_ORDER, _battleMode)) return true;
    // The battle could not lay its rooms out (already logged): rather than leave the
    // player on an empty play screen, the lobby comes back on its Dungeon tab.
    PressPlayEnd();
    PressTabButton_Main();
    return false;
}

void UIManagerMain::DismissMainScreen() {
    if (Panel_MainScreen) Panel_MainScreen->SetActive(false);
    if (Panel_Top_UI) Panel_Top_UI->SetActive(false);
}

void UIManagerMain::PressPlayEnd() {
    QVManagerBGM::Ins().PlayBGM(QVManagerBGM::SOUND_BRAMBLEKEEP_MAIN_TITLE_BGM_1);
    if (Panel_PlayScreen) Panel_PlayScreen->SetActive(false);
    if (Panel_MainScreen) Panel_MainScreen->SetActive(true);
    if (Panel_Top_UI) Panel_Top_UI->SetActive(true);
}
